/*
 * Builds one step of the taskbar-properties question from the caller's layout. The same foot
 * serves steps 2 and 3, with OK going back in the first and leading on in the second.
 */
#include "questions/s05/taskbar_properties.h"

#include "questions/kit/dialog_foot.h"

void BuildTaskbarProperties(CFrame* frame, int n, const TaskbarProperties& dialog)
{
    // The three buttons share one y and stand 81 pixels apart, so a layout only supplies the row's
    // height.
    const DialogFoot foot { { 159, dialog.buttonsY, "btn_ok" }, { 240, dialog.buttonsY, "btn_qx" },
        { 321, dialog.buttonsY, "btn_app" }, dialog.closeBox };
    switch (n) {
    case 1:
        Rules(frame, n, { RightMenuIn(dialog.taskbar, kTaskbarMenu, kMenuAbove, kTaskbarProperties, MethodTo(1, 2)) });
        break;
    case 2: {
        std::vector<Rule> rows;
        for (const OptionBox& option : dialog.boxes) {
            CButtonEx* box = CheckBox(frame, option.rc, { .checked = option.checked });
            // Other boxes are created but get no rule, so changing them leads nowhere; the
            // target's gate tests the state after the change.
            if (option.target)
                rows.push_back({ .on = On::Change,
                    .control = box,
                    .when = { { box, dialog.targetChecked ? Gate::Checked : Gate::Unchecked } },
                    .lead = MethodNext(1) });
        }
        Rules(frame, n, foot.Rows(std::move(rows), 1)); // OK before the option changed goes back too
        break;
    }
    case 3:
        Rules(frame, n,
            {
                foot.BlinkingOk(MethodNext(1)),
                foot.Cancel(ShowStep(1)),
                foot.Apply(MethodNext(1)),
                foot.Close(ShowStep(1)),
                PressIn(dialog.back, ShowStep(2)),
            });
        break;
    }
}

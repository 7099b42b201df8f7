#include "questions/s05/taskbar_properties.h"

void BuildTaskbarProperties(CFrame* frame, int n, const TaskbarProperties& dialog)
{
    const HotSpotAt ok { 159, dialog.buttonsY, "btn_ok" };
    const HotSpotAt cancel { 240, dialog.buttonsY, "btn_qx" };
    const HotSpotAt apply { 321, dialog.buttonsY, "btn_app" };
    switch (n) {
    case 1:
        Rules(frame, n, { RightMenuIn(dialog.taskbar, kTaskbarMenu, kMenuAbove, kTaskbarProperties, MethodTo(1, 2)) });
        break;
    case 2: {
        std::vector<Rule> rows;
        for (const OptionBox& option : dialog.boxes) {
            CButtonEx* box = CheckBox(frame, option.rc, { .checked = option.checked });
            if (option.target)
                rows.push_back({ .on = On::Change,
                    .control = box,
                    .when = { { box, dialog.targetChecked ? Gate::Checked : Gate::Unchecked } },
                    .lead = MethodNext(1) });
        }
        rows.push_back(ClickOn(ok, ShowStep(1))); // OK before the option changed
        rows.push_back(ClickOn(cancel, ShowStep(1)));
        rows.push_back(PressIn(dialog.closeBox, ShowStep(1)));
        Rules(frame, n, std::move(rows));
        break;
    }
    case 3:
        Rules(frame, n,
            {
                ClickOn(Blinking(ok), MethodNext(1)),
                ClickOn(cancel, ShowStep(1)),
                ClickOn(apply, MethodNext(1)),
                PressIn(dialog.closeBox, ShowStep(1)),
                PressIn(dialog.back, ShowStep(2)),
            });
        break;
    }
}

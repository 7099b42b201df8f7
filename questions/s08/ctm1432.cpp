/*
 * Takes the question through five steps, each built on demand: BuildStep gets the step's window
 * from StepFrame, creates the controls that step needs and hands Rules the rows that react to
 * them. Steps 1 to 3 need only clicks and a menu choice, while steps 4 and 5 also read control
 * states through gates. The control pointers are local to their case, so no step reads another
 * step's controls.
 */
#include "questions/kit/dialog_foot.h"
#include "questions/s08/control_panel_rows.h"

namespace ctm1432 {

// Automatic Updates from My Computer's Properties: the first option, every Monday at 9:00, then OK or
// Apply. OK or Apply with another day or hour does nothing; the box's other buttons and its close box go
// back to My Computer's menu.

constexpr DialogFoot kSystemPropertiesFoot { { 240, 537, "btn_ok" }, { 321, 537, "btn_qx" }, { 402, 537, "btn_app" },
    Xy(459, 479, 74, 94) };

class CTM1432 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: // My Computer
            Rules(frame, n, { PressIn(Xy(10, 66, 80, 135), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n,
                { ContextMenu(
                    { Xy(11, 67, 81, 134) }, 187, 32794 /* 打开(O) */, 32894 /* 属性(R) */, MethodTo(1, 3)) });
            break;
        case 3:
            // The closing 2 is the step that the foot's own buttons lead back to, matching the
            // ShowStep(2) written out in step 5.
            Rules(
                frame, n, kSystemPropertiesFoot.Rows(ClickOn(Blinking({ 341, 106, "btn_zidong" }), MethodNext(1)), 2));
            break;
        case 4: {
            CButtonEx* automatic = RadioButton(frame, { 91, 230, 103, 243 });
            // This button and the fourth are created without keeping their pointers, because no
            // gate reads them.
            RadioButton(frame, { 91, 306, 103, 319 });
            CButtonEx* notifyOnly = RadioButton(frame, { 91, 332, 103, 345 }, { .checked = true });
            RadioButton(frame, { 91, 357, 103, 371 });
            // The step opens with notifyOnly checked, so the lead needs both gates to hold:
            // automatic checked and notifyOnly cleared.
            Rules(frame, n,
                kSystemPropertiesFoot.Rows(
                    { .on = On::Change,
                        .control = automatic,
                        .when = { { automatic, Gate::Checked }, { notifyOnly, Gate::Unchecked } },
                        .lead = MethodNext(1) },
                    2));
            break;
        }
        case 5: {
            CComboBox_Ex* day = Combo(frame, { 153, 275, 239, 395 },
                { .items
                    = { "每天", "每星期日", "每星期一", "每星期二", "每星期三", "每星期四", "每星期五", "每星期六" },
                    .selected = 0 });
            CComboBox_Ex* hour = Combo(frame, { 267, 275, 336, 395 },
                { .items = { "0:00", "1:00", "2:00", "3:00", "4:00", "5:00", "6:00", "7:00", "8:00", "9:00", "10:00",
                      "11:00", "12:00" },
                    .selected = 3 });
            // Positions count from 0: 每天 is 0, so 每星期一 is 2, and 0:00 is 0, so 9:00 is 9. The
            // starting selections, 0 and 3, fail both gates. Reordering or extending either list
            // means changing these numbers too.
            const std::vector<Gate> mondayAtNine = { { day, Gate::Selected, 2 }, { hour, Gate::Selected, 9 } };
            Rules(frame, n,
                {
                    kSystemPropertiesFoot.BlinkingOk(MethodNext(1), mondayAtNine),
                    kSystemPropertiesFoot.Apply(MethodNext(1), mondayAtNine),
                    kSystemPropertiesFoot.Cancel(ShowStep(2)),
                    kSystemPropertiesFoot.Close(ShowStep(2)),
                });
            break;
        }
        }
    }
};
STUDIO_QUESTION(1432, CTM1432);

} // namespace ctm1432

#include "questions/s08/control_panel_rows.h"

namespace ctm1426 {

// A printer selected, its properties opened (its menu, or the task at the folder's left), the Advanced
// page, the first option button chosen and the check box ticked, then OK.
class CTM1426 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: // the printer
            Rules(frame, n, { PressIn(Xy(378, 414, 113, 165), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n,
                {
                    PrinterMenu(Xy(379, 414, 114, 166), 32788 /* 属性(&R) */, MethodNext(1)),
                    PressIn(Xy(30, 138, 294, 316), MethodNext(2)),
                });
            break;
        case 3:
            Rules(frame, n, { ClickOn(Blinking({ 221, 124, "btn_gaoji" }), MethodNext(1)) });
            break;
        case 4: {
            CButtonEx* first = RadioButton(frame, { 90, 154, 102, 165 });
            CButtonEx* second = RadioButton(frame, { 90, 173, 102, 186 }, { .checked = true });
            Rules(frame, n,
                { { .on = On::Change,
                    .control = first,
                    .when = { { first, Gate::Checked }, { second, Gate::Unchecked } },
                    .lead = MethodNext(1) } });
            break;
        }
        case 5: { // OK with the box clear does nothing
            CButtonEx* box = CheckBox(frame, { 91, 399, 101, 409 });
            Rules(frame, n,
                { GatedClickOn(Blinking({ 276, 483, "btn_ok" }), { { box, Gate::Checked } }, MethodNext(1)) });
            break;
        }
        }
    }
};
STUDIO_QUESTION(1426, CTM1426);

} // namespace ctm1426

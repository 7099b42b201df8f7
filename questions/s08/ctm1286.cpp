#include "questions/kit/dialog_foot.h"
#include "questions/s08/control_panel_rows.h"

namespace ctm1286 {

// The Add Printer wizard: two clicks open it, its pages are walked with Next, the local printer chosen,
// the printer named 测试, the second option of the next page chosen, then Finish. Cancel goes back to
// the wizard's start on every page; Back goes one page back.

constexpr DialogFoot kWizardFoot { .cancel = { 460, 401, "btn_qx" } };

class CTM1286 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(484, 640, 238, 279), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { PressIn(Xy(293, 381, 304, 320), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n, kWizardFoot.Rows(ClickOn(Blinking({ 375, 401, "btn_next" }), MethodNext(1)), 2));
            break;
        case 4: // Next does nothing here: only the option leads on
            Rules(frame, n,
                {
                    PressIn(Xy(89, 282, 179, 195), MethodNext(1)),
                    ShownOnly({ 375, 401, "btn_next" }),
                    kWizardFoot.Cancel(ShowStep(2)),
                    Back(3),
                });
            break;
        case 5:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 375, 401, "btn_next" }), MethodNext(1)), kWizardFoot.Cancel(ShowStep(2)),
                    Back(3), PressIn(Xy(89, 339, 219, 234), ShowStep(4)), // the other option
                });
            break;
        case 6:
        case 7:
            Rules(frame, n,
                { ClickOn(Blinking({ 375, 401, "btn_next" }), MethodNext(1)), kWizardFoot.Cancel(ShowStep(2)),
                    Back(n - 1) });
            break;
        case 8: {
            CEditEx* name = Edit(frame, { 107, 225, 363, 242 }, { .text = "AGFA-AccuSet v52.3" });
            Rules(frame, n,
                {
                    GatedClickOn(Blinking({ 375, 401, "btn_next" }), { TextGate(name, { "测试" }) }, MethodNext(1)),
                    Otherwise(ClickOn({ 375, 401, "btn_next" }, ShowStep(2))),
                    kWizardFoot.Cancel(ShowStep(2)),
                    Back(7),
                });
            break;
        }
        case 9: {
            RadioButton(frame, { 103, 182, 118, 196 }, { .checked = true });
            CButtonEx* second = RadioButton(frame, { 103, 203, 118, 218 });
            Rules(frame, n,
                {
                    GatedClickOn(Blinking({ 375, 401, "btn_next" }), { { second, Gate::Checked } }, MethodNext(1)),
                    Otherwise(ClickOn({ 375, 401, "btn_next" }, ShowStep(2))),
                    kWizardFoot.Cancel(ShowStep(2)),
                    Back(8),
                });
            break;
        }
        case 10:
            Rules(frame, n,
                { ClickOn(Blinking({ 375, 401, "btn_finish" }), MethodNext(1)), kWizardFoot.Cancel(ShowStep(2)),
                    Back(9) });
            break;
        }
    }

private:
    static Rule Back(int step) { return ClickOn({ 300, 401, "btn_up" }, ShowStep(step)); }
};
STUDIO_QUESTION(1286, CTM1286);

} // namespace ctm1286

#include "questions/kit/dialog_foot.h"
#include "questions/s08/control_panel_rows.h"

// Phone and Modem Options: the Modems page's Add, then the Install New Modem wizard walked with the
// detection turned off, the model and the port chosen, and Finish. Cancel on a wizard page goes back to
// the Modems page; Back goes a page back (from the model's and the port's pages past the page after).

namespace ctm1298 {

// Phone and Modem Options, and the Install New Modem wizard's Cancel.
constexpr DialogFoot kPhoneFoot { { 181, 396, "btn_ok" }, { 262, 396, "btn_qx" }, {}, Xy(400, 420, 34, 54) };
constexpr DialogFoot kWizardFoot { .cancel = { 467, 462, "btn_qx" } };

class CTM1298 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: // the Phone and Modem Options icon
            Rules(frame, n, { DoubleClickIn(Xy(551, 611, 145, 205), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, kPhoneFoot.Rows(ClickOn(Blinking({ 94, 64, "btn_moder" }), MethodNext(1)), 1));
            break;
        case 3:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 167, 358, "btn_add" }), MethodNext(1)),
                    kPhoneFoot.Ok(ShowStep(1)),
                    kPhoneFoot.Cancel(ShowStep(1)),
                });
            break;
        case 4: { // Back does nothing on the first page
            CButtonEx* noDetection = CheckBox(frame, { 216, 359, 227, 370 });
            Rules(frame, n,
                kWizardFoot.Rows(
                    {
                        GatedClickOn(
                            Blinking({ 382, 462, "btn_next" }), { { noDetection, Gate::Checked } }, MethodNext(1)),
                        Otherwise(ClickOn({ 382, 462, "btn_next" }, ShowStep(3))),
                        ShownOnly({ 307, 462, "btn_up" }),
                    },
                    3));
            break;
        }
        case 5:
            Rules(
                frame, n, kWizardFoot.Rows({ ClickOn(Blinking({ 382, 462, "btn_next" }), MethodNext(1)), Back(4) }, 3));
            break;
        case 6: // the model's row leads on; Next does nothing
            Rules(frame, n,
                kWizardFoot.Rows(
                    { PressIn(Xy(245, 415, 353, 365), MethodNext(1)), ShownOnly({ 382, 462, "btn_next" }), Back(5) },
                    3));
            break;
        case 7:
            Rules(frame, n,
                kWizardFoot.Rows(
                    {
                        ClickOn(Blinking({ 382, 462, "btn_next" }), MethodNext(1)),
                        { .on = On::Press,
                            .area = { Xy(242, 521, 302, 369) },
                            .except = Xy(242, 426, 336, 353),
                            .lead = ShowStep(6) },
                        Back(5),
                    },
                    3));
            break;
        case 8: // the port; no Next here
            Rules(frame, n, kWizardFoot.Rows({ PressIn(Xy(228, 254, 327, 336), MethodNext(1)), Back(7) }, 3));
            break;
        case 9:
            Rules(
                frame, n, kWizardFoot.Rows({ ClickOn(Blinking({ 382, 462, "btn_next" }), MethodNext(1)), Back(7) }, 3));
            break;
        case 10:
            Rules(frame, n, { ClickOn(Blinking({ 382, 462, "btn_finish" }), MethodNext(1)) });
            break;
        }
    }

private:
    static Rule Back(int step) { return ClickOn({ 307, 462, "btn_up" }, ShowStep(step)); }
};
STUDIO_QUESTION(1298, CTM1298);

} // namespace ctm1298

#include "questions/s08/control_panel_rows.h"

namespace ctm1418 {

// Power Options' Advanced page: both its check boxes ticked, then OK. OK with a box clear, Cancel and the
// close box go back to the Power Options icon.

constexpr DialogFoot kPowerFoot { { 225, 505, "btn_ok" }, { 306, 505, "btn_qx" }, {}, Xy(443, 464, 92, 112) };

class CTM1418 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(231, 352, 425, 468), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { PressIn(Xy(231, 323, 420, 450), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n, kPowerFoot.Rows(ClickOn(Blinking({ 162, 124, "btn_gaoji" }), MethodNext(1)), 2));
            break;
        case 4: {
            CButtonEx* first = CheckBox(frame, { 99, 214, 110, 224 });
            CButtonEx* second = CheckBox(frame, { 99, 235, 110, 245 });
            Rules(frame, n,
                kPowerFoot.Rows(
                    {
                        kPowerFoot.BlinkingOk(MethodNext(1), { { first, Gate::Checked }, { second, Gate::Checked } }),
                        Otherwise(kPowerFoot.Ok(ShowStep(2))),
                    },
                    2, false));
            break;
        }
        }
    }
};
STUDIO_QUESTION(1418, CTM1418);

} // namespace ctm1418

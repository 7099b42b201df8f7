#include "questions/kit/dialog_foot.h"
#include "questions/s08/control_panel_rows.h"

namespace ctm1460 {

// Power Options' Hibernate page: its check box ticked, then OK; OK with the box clear does nothing.
// Cancel and the close box go back to the Power Options icon. These hot-spots are drawn unclipped.

constexpr DialogFoot kPowerFoot { Unclipped({ 225, 505, "btn_ok" }), Unclipped({ 306, 505, "btn_qx" }), {},
    Xy(444, 464, 92, 112) };

class CTM1460 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(232, 351, 423, 465), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { PressIn(Xy(234, 323, 421, 451), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n,
                kPowerFoot.Rows(ClickOn(Blinking(Unclipped({ 209, 124, "btn_xiumian" })), MethodTo(1, 4)), 2));
            break;
        case 4: {
            CButtonEx* hibernate = CheckBox(frame, { 100, 231, 112, 243 }, { .caption = "" }); // too small for one
            Rules(frame, n,
                kPowerFoot.Rows(kPowerFoot.BlinkingOk(MethodNext(1), { { hibernate, Gate::Checked } }), 2, false));
            break;
        }
        }
    }
};
STUDIO_QUESTION(1460, CTM1460);

} // namespace ctm1460

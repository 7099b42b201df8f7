#include "questions/kit/dialog_foot.h"
#include "questions/s08/control_panel_rows.h"

namespace ctm1421 {

// Date and Time from the Control Panel in two clicks: the page of btn_time, its option switched on, then
// OK or Apply. OK, Cancel, Apply and the close box go back before the option is clicked; a second click on
// the option clears it again.

constexpr DialogFoot kTimePageFoot { { 181, 332, "btn_ok" }, { 262, 332, "btn_qx" }, { 343, 332, "btn_app" },
    Xy(400, 420, 34, 54) };

class CTM1421 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        constexpr Box kOption = Xy(47, 261, 103, 118);
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(471, 695, 298, 346), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { PressIn(Xy(378, 483, 362, 392), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n, kTimePageFoot.Rows(ClickOn(Blinking({ 153, 66, "btn_time" }), MethodNext(1)), 2));
            break;
        case 4:
            Rules(frame, n, kTimePageFoot.RowsWithApply(PressIn(kOption, MethodNext(1)), 2));
            break;
        case 5:
            Rules(frame, n,
                {
                    kTimePageFoot.BlinkingOk(MethodNext(1)),
                    kTimePageFoot.Apply(MethodNext(1)),
                    PressIn(kOption, ShowStep(4)),
                    kTimePageFoot.Cancel(ShowStep(2)),
                    kTimePageFoot.Close(ShowStep(2)),
                });
            break;
        }
    }
};
STUDIO_QUESTION(1421, CTM1421);

} // namespace ctm1421

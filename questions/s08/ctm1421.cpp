#include "questions/s08/control_panel_rows.h"

// Date and Time from the Control Panel in two clicks: the page of btn_time, its option switched on, then
// OK or Apply. OK, Cancel, Apply and the close box go back before the option is clicked; a second click on
// the option clears it again.
class CTM1421 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        constexpr Box kClose = Xy(400, 420, 34, 54);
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
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 153, 66, "btn_time" }), MethodNext(1)),
                    ClickOn({ 181, 332, "btn_ok" }, ShowStep(2)),
                    ClickOn({ 262, 332, "btn_qx" }, ShowStep(2)),
                    PressIn(kClose, ShowStep(2)),
                });
            break;
        case 4:
            Rules(frame, n,
                {
                    PressIn(kOption, MethodNext(1)),
                    ClickOn({ 181, 332, "btn_ok" }, ShowStep(2)),
                    ClickOn({ 262, 332, "btn_qx" }, ShowStep(2)),
                    ClickOn({ 343, 332, "btn_app" }, ShowStep(2)),
                    PressIn(kClose, ShowStep(2)),
                });
            break;
        case 5:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 181, 332, "btn_ok" }), MethodNext(1)),
                    ClickOn({ 343, 332, "btn_app" }, MethodNext(1)),
                    PressIn(kOption, ShowStep(4)),
                    ClickOn({ 262, 332, "btn_qx" }, ShowStep(2)),
                    PressIn(kClose, ShowStep(2)),
                });
            break;
        }
    }
};
STUDIO_QUESTION(1421, CTM1421);

#include "questions/s08/control_panel_rows.h"

// Mouse from the Control Panel in two clicks: the button-swap option ticked, then OK pressed with the right
// button, which is the primary button from then on: on step 4 only the right button acts.
class CTM1279 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        constexpr Box kClose = Xy(400, 421, 34, 54);
        constexpr Box kSwapOption = Xy(56, 211, 118, 133);
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(506, 663, 205, 250), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { PressIn(Xy(324, 388, 457, 485), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n,
                {
                    PressIn(kSwapOption, MethodNext(1)),
                    ClickOn({ 182, 450, "btn_ok" }, ShowStep(2)),
                    ClickOn({ 263, 450, "btn_qx" }, ShowStep(2)),
                    PressIn(kClose, ShowStep(2)),
                });
            break;
        case 4:
            Rules(frame, n,
                {
                    RightButtonOn({ 182, 450, "btn_ok", true }, MethodNext(1)),
                    RightButtonOn({ 263, 450, "btn_qx" }, ShowStep(2)),
                    RightButtonOn({ 344, 450, "btn_app" }, ShowStep(2)), RightPressIn(kClose, ShowStep(2)),
                    RightPressIn(kSwapOption, ShowStep(3)), // the option clicked again
                });
            break;
        }
    }
};
STUDIO_QUESTION(1279, CTM1279);

#include "questions/s08/control_panel_rows.h"

namespace ctm1279 {

// Mouse from the Control Panel in two clicks: the button-swap option ticked, then OK pressed with the right
// button, which is the primary button from then on: on step 4 only the right button acts.

constexpr DialogFoot kMouseFoot { { 182, 450, "btn_ok" }, { 263, 450, "btn_qx" }, { 344, 450, "btn_app" },
    Xy(400, 421, 34, 54) };

class CTM1279 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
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
            Rules(frame, n, kMouseFoot.Rows(PressIn(kSwapOption, MethodNext(1)), 2));
            break;
        case 4:
            Rules(frame, n,
                {
                    RightButtonOn(Blinking(kMouseFoot.ok), MethodNext(1)),
                    RightButtonOn(kMouseFoot.cancel, ShowStep(2)), RightButtonOn(kMouseFoot.apply, ShowStep(2)),
                    RightPressIn(*kMouseFoot.close, ShowStep(2)),
                    RightPressIn(kSwapOption, ShowStep(3)), // the option clicked again
                });
            break;
        }
    }
};
STUDIO_QUESTION(1279, CTM1279);

} // namespace ctm1279

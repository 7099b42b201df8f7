/*
 * Step 1 opens the dialog from item 19; on step 2 Restart records method 1 and starts the step
 * timer, while Cancel stops that timer and returns to step 1.
 */
#include "questions/kit/shut_down_dialog.h"

namespace ctm1001 {

// Turn the computer off and restart it.
class CTM1001 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            ShutDownStart(*this, frame, kTurnOffItem);
            break;
        case 2:
            Rules(frame, n,
                {
                    ShownOnly(kStandBy),
                    ShownOnly(kTurnOff),
                    ClickOn(Blinking(kRestart), MethodThenTimer(1)),
                    ShutDownCancel(),
                });
            break;
        }
    }

    // ShutDownStart assigns this and StartMenuOf reads it from outside the class, so it must stay
    // public under this name.
    CTbXPSMenu* m_pStartMenu { nullptr };
};
STUDIO_QUESTION(1001, CTM1001);

} // namespace ctm1001

/*
 * Step 1 reaches the dialog through item 19; on step 2 Turn Off is the one button that records
 * method 1 and starts the step timer, and Cancel leads back to step 1.
 */
#include "questions/kit/shut_down_dialog.h"

namespace ctm1002 {

// Turn the computer off.
class CTM1002 : public CFrameMgr {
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
                    ClickOn(Blinking(kTurnOff), MethodThenTimer(1)),
                    ShownOnly(kRestart),
                    ShutDownCancel(),
                });
            break;
        }
    }

    // Null until step 1 is built; the hook set by ShutDownStart reads it on each call, so it must
    // keep this name.
    CTbXPSMenu* m_pStartMenu { nullptr };
};
STUDIO_QUESTION(1002, CTM1002);

} // namespace ctm1002

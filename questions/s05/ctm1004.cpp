/*
 * Uses item 18 rather than 19 on step 1, so step 2 offers Switch User and Log Off; Log Off records
 * method 1 and starts the step timer.
 */
#include "questions/kit/shut_down_dialog.h"

namespace ctm1004 {

// Log off.
class CTM1004 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            ShutDownStart(*this, frame, kLogOffItem);
            break;
        case 2:
            Rules(frame, n,
                {
                    ShownOnly(kSwitchUser),
                    ClickOn(Blinking(kLogOff), MethodThenTimer(1)),
                    ShutDownCancel(),
                });
            break;
        }
    }

    // The menu hook returns this pointer while this question is the current one, and null before
    // step 1 is built.
    CTbXPSMenu* m_pStartMenu { nullptr };
};
STUDIO_QUESTION(1004, CTM1004);

} // namespace ctm1004

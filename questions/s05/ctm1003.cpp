/*
 * Item 19 on step 1 leads to the dialog, where Stand By records method 1 and starts the timer that
 * passes the later screens; the other two large buttons only show tooltips.
 */
#include "questions/kit/shut_down_dialog.h"

namespace ctm1003 {

// Put the computer on stand-by.
class CTM1003 : public CFrameMgr {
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
                    ClickOn(Blinking(kStandBy), MethodThenTimer(1)),
                    ShownOnly(kTurnOff),
                    ShownOnly(kRestart),
                    ShutDownCancel(),
                });
            break;
        }
    }

    // Filled by ShutDownStart on step 1 and found again through g_pCurQuestion by the StartMenuOf
    // hook, which needs it public.
    CTbXPSMenu* m_pStartMenu { nullptr };
};
STUDIO_QUESTION(1003, CTM1003);

} // namespace ctm1003

#include "questions/kit/shut_down_dialog.h"

namespace ctm1005 {

// Switch the user, then log on as the other user on the welcome screen.
class CTM1005 : public CFrameMgr {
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
                    ClickOn(Blinking(kSwitchUser), MethodNext(1)),
                    ShownOnly(kLogOff),
                    ShutDownCancel(),
                });
            break;
        case 3: // the welcome screen: the user's tile
            Rules(frame, n, { ClickOn({ 428, 296, "btn_usr.jpg", true }, MethodNext(1)) });
            break;
        }
    }

    CTbXPSMenu* m_pStartMenu { nullptr };
};
STUDIO_QUESTION(1005, CTM1005);

} // namespace ctm1005

// Switch the user from the Start menu's Log Off: the Log Off Windows dialog's Switch User (Log Off only
// shows its tooltip), then a press on the user's tile of the welcome screen.

#include "questions/kit/shut_down_dialog.h"
#include "questions/kit/step_tables.h"

namespace ctm1475 {

class CTM1475 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, StartMenuLaunch(frame, n, kLogOffItem, MethodTo(1, 2)));
            break;
        case 2:
            Rules(frame, n, { ClickOn(Blinking(kSwitchUser), MethodNext(1)), ShownOnly(kLogOff) });
            break;
        case 3:
            Rules(frame, n, { PressIn(Xy(429, 492, 176, 237), MethodNext(1)) });
            break;
        }
    }
};

STUDIO_QUESTION(1475, CTM1475);

} // namespace ctm1475

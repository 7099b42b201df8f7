// Restart from the Start menu's Turn Off Computer, then choose the start-up menu's entry on the screens of
// the restart with F8, Down, Down and Enter.

#include "questions/kit/shut_down_dialog.h"
#include "questions/kit/step_tables.h"

namespace ctm1383 {

class CTM1383 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, StartMenuLaunch(frame, n, kTurnOffItem, MethodNext(1)));
            break;
        case 2:
            Rules(frame, n, RestartDialog(MethodNext(1)));
            break;
        case 3:
            Rules(frame, n, { KeyPress(VK_F8, 0, MethodNext(1)) });
            break;
        case 4: // each of the two Downs needs its own press
            Rules(frame, n, { KeyPress(VK_DOWN, 0, MethodTo(1, 5)) });
            break;
        case 5:
            Rules(frame, n, { KeyPress(VK_DOWN, 0, MethodTo(1, 6)) });
            break;
        case 6:
            Rules(frame, n, { KeyPress(VK_RETURN, 0, MethodNext(1)) });
            break;
        }
    }
};

STUDIO_QUESTION(1383, CTM1383);

} // namespace ctm1383

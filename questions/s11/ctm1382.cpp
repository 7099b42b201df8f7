// Restart from the Start menu's Turn Off Computer, then choose the start-up menu's entry on the screens of
// the restart with F8, Down, Enter and Enter, each key read as held when it comes.

#include "questions/kit/shut_down_dialog.h"
#include "questions/kit/step_tables.h"

namespace ctm1382 {

class CTM1382 : public CFrameMgr {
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
            Rules(frame, n, { KeyPress(VK_F8, kKeyDown, MethodNext(1)) });
            break;
        case 4:
            Rules(frame, n, { KeyPress(VK_DOWN, kKeyDown, MethodNext(1)) });
            break;
        case 5: // each of the two Enters needs its own press
        case 6:
            Rules(frame, n, { KeyPress(VK_RETURN, kKeyDown, MethodNext(1)) });
            break;
        }
    }
};

STUDIO_QUESTION(1382, CTM1382);

} // namespace ctm1382

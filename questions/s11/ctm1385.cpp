// Work a menu with the keyboard alone: Alt+H opens it, Down twice moves to the entry, Enter chooses it.
// Each key after the first is read as held when it comes; Alt must be held with H.

#include "questions/kit/step_tables.h"

namespace ctm1385 {

class CTM1385 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { KeyPress('H', kAlt, MethodNext(1)) });
            break;
        case 2: // each of the two Downs needs its own press
        case 3:
            Rules(frame, n, { KeyPress(VK_DOWN, kKeyDown, MethodNext(1)) });
            break;
        case 4:
            Rules(frame, n, { KeyPress(VK_RETURN, kKeyDown, MethodNext(1)) });
            break;
        }
    }
};

STUDIO_QUESTION(1385, CTM1385);

} // namespace ctm1385

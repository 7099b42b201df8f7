// Work a menu bar with the keyboard alone: Right twice moves to the title, Down to the entry, Enter
// chooses it; each key is read as held when it comes.

#include "questions/kit/step_tables.h"

namespace ctm1404 {

class CTM1404 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: // each of the two Rights needs its own press
        case 2:
            Rules(frame, n, { KeyPress(VK_RIGHT, kKeyDown, MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n, { KeyPress(VK_DOWN, kKeyDown, MethodNext(1)) });
            break;
        case 4:
            Rules(frame, n, { KeyPress(VK_RETURN, kKeyDown, MethodNext(1)) });
            break;
        }
    }
};

STUDIO_QUESTION(1404, CTM1404);

} // namespace ctm1404

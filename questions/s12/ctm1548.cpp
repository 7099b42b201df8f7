// One fixed click a step: a right press, then three left presses.
#include "questions/s12/folder_steps.h"

namespace ctm1548 {

// Leads through four screens with a single rule each: a press inside the step's box moves on. Only
// the first wants the right button.
class CTM1548 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            // Xy takes both x limits before the y limits: x 198 to 218, y 546 to 567.
            Rules(frame, n, { RightPressIn(Xy(198, 218, 546, 567), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { PressIn(Xy(100, 195, 410, 435), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n, { PressIn(Xy(575, 600, 454, 482), MethodNext(1)) });
            break;
        case 4:
            Rules(frame, n, { PressIn(Xy(648, 673, 455, 482), MethodNext(1)) });
            break;
        }
    }
};

STUDIO_QUESTION(1548, CTM1548);

} // namespace ctm1548

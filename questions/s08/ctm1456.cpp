/*
 * Runs five steps in a fixed order, each with a single rule that accepts a press inside one
 * rectangle and leads to the next.
 */
#include "questions/s08/control_panel_rows.h"

namespace ctm1456 {

// A right-click at the bottom-left of the screen, then four clicks at their places.
class CTM1456 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { RightPressIn(Xy(198, 220, 545, 568), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { PressIn(Xy(99, 193, 382, 407), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n, { PressIn(Xy(552, 577, 454, 482), MethodNext(1)) });
            break;
        // This area overlaps the previous one at its edge: a press at x 576, y 460 lies in both.
        case 4:
            Rules(frame, n, { PressIn(Xy(576, 602, 453, 482), MethodNext(1)) });
            break;
        // Nearly the area of step 1, but taken with PressIn instead of RightPressIn.
        case 5:
            Rules(frame, n, { PressIn(Xy(196, 219, 543, 569), MethodNext(1)) });
            break;
        }
    }
};
STUDIO_QUESTION(1456, CTM1456);

} // namespace ctm1456

// One fixed left press a step, twice.
#include "questions/s12/folder_steps.h"

namespace ctm1600 {

// Leads through two screens with a single rule each: a left press inside the step's box moves on,
// and no other input has a rule.
class CTM1600 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(25, 100, 270, 293), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { PressIn(Xy(24, 122, 175, 196), MethodNext(1)) });
            break;
        }
    }
};

STUDIO_QUESTION(1600, CTM1600);

} // namespace ctm1600

// Three places clicked in turn. Step 4 is the finish screen.
#include "questions/kit/accessory_steps.h"

namespace ctm1464 {

// Each step has a single press rule, so the three areas must be pressed in order; a press
// elsewhere matches no rule set here.
class CTM1464 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Span("[470, 606]", "[359, 408]"), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { PressIn(Span("[23, 88]", "[156, 176]"), MethodNext(1)) });
            break;
        // From here MethodNext(1) leads to step 4, for which the switch sets no rules.
        case 3:
            Rules(frame, n, { PressIn(Span("[24, 99]", "[260, 279]"), MethodNext(1)) });
            break;
        }
    }
};

STUDIO_QUESTION(1464, CTM1464);

} // namespace ctm1464

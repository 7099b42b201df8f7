// Automatic Updates set to its second option from the Security Center.

#include "questions/s10/security_center.h"

namespace ctm1351 {

class CTM1351 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        if (n == 1)
            Rules(frame, n, { PressIn(Span("[595,689]", "[213,243]"), MethodNext(1)) });
        else if (n == 2)
            AutomaticUpdatesStep(frame, n, 2, 1, 1);
    }
};

STUDIO_QUESTION(1351, CTM1351);

} // namespace ctm1351

// Click a stretch of the taskbar.

#include "engine/question_rules.h"

namespace ctm1123 {

class CTM1123 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n == 1)
            Rules(StepFrame(n), n,
                { { .on = On::Press, .area = { Span("[190,350]", "[574,593]") }, .lead = MethodNext(1) } });
    }
};
STUDIO_QUESTION(1123, CTM1123);

} // namespace ctm1123

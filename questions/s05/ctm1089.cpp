// One click on the place the task names.
#include "engine/question_rules.h"

namespace ctm1089 {

class CTM1089 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n == 1)
            Rules(StepFrame(n), n, { { .on = On::Press, .area = { { 160, 346, 227, 357 } }, .lead = MethodNext(1) } });
    }
};

STUDIO_QUESTION(1089, CTM1089);

} // namespace ctm1089

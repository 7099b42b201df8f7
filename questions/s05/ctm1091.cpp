// One click on the place the task names.
#include "engine/question_rules.h"

namespace ctm1091 {

class CTM1091 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n == 1)
            Rules(StepFrame(n), n, { { .on = On::Press, .area = { { 156, 407, 228, 417 } }, .lead = MethodNext(1) } });
    }
};

STUDIO_QUESTION(1091, CTM1091);

} // namespace ctm1091

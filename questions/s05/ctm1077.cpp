// Close a window by double-clicking the icon of its title bar.
#include "engine/question_rules.h"

namespace ctm1077 {

class CTM1077 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n == 1)
            Rules(
                StepFrame(n), n, { { .on = On::DoubleClick, .area = { { 36, 25, 52, 39 } }, .lead = MethodNext(1) } });
    }
};

STUDIO_QUESTION(1077, CTM1077);

} // namespace ctm1077

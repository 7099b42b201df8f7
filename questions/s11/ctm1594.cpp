// Go forward in a folder window with its toolbar's Forward button.

#include "questions/kit/step_tables.h"

namespace ctm1594 {

class CTM1594 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n == 1)
            Rules(StepFrame(n), n,
                { ClickOn(
                    { .x = 81, .y = 50, .stem = "btn_qj", .blink = true, .tip = "前进到 桌面" }, MethodTo(1, 2)) });
    }
};

STUDIO_QUESTION(1594, CTM1594);

} // namespace ctm1594

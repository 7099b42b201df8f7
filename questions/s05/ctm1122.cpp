// Click a window's button on the taskbar.

#include "engine/question_rules.h"

namespace ctm1122 {

class CTM1122 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        // The click is recorded, so that the step's hint line counts as done.
        if (n == 1)
            Rules(StepFrame(n), n,
                { { .on = On::Click, .hotSpot = { 350, 574, "btn_micro", true }, .lead = MethodNext(1) } });
    }
};
STUDIO_QUESTION(1122, CTM1122);

} // namespace ctm1122

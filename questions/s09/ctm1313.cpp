// WordPad: choose View 03. Step 2 is the finish screen.
#include "questions/kit/accessory_steps.h"

namespace ctm1313 {

class CTM1313 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n == 1)
            Rules(StepFrame(n), n, WordpadMenuStep(StepFrame(n), n, { 28, 59 }, { Wordpad::View, 3 }, MethodNext(1)));
    }
};

STUDIO_QUESTION(1313, CTM1313);

} // namespace ctm1313

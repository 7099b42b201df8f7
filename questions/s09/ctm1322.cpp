// Notepad: type "~!@#$%". Step 2 is the finish screen.
#include "questions/kit/accessory_steps.h"

namespace ctm1322 {

class CTM1322 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n != 1)
            return;
        CEditEx* text = Edit(StepFrame(n), { 51, 111, 622, 441 });
        Rules(StepFrame(n), n, { TextChangeTo(text, { "~!@#$%" }, Fold::Exact, MethodNext(1)) });
    }
};

STUDIO_QUESTION(1322, CTM1322);

} // namespace ctm1322

// Open Command Prompt from the Start menu (All Programs, Accessories, Command Prompt). Step 2 is the finish
// screen.

#include "questions/kit/accessory_steps.h"

namespace ctm1331 {

class CTM1331 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n == 1)
            Rules(StepFrame(n), n, AccessoriesLaunch(StepFrame(n), n, kCommandPrompt, MethodNext(1)));
    }
};

STUDIO_QUESTION(1331, CTM1331);

} // namespace ctm1331

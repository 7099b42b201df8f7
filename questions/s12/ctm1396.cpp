// The folder window's Up button, pressed on two steps running. The button is drawn without WS_CLIPSIBLINGS.
#include "questions/s12/folder_steps.h"

namespace ctm1396 {

class CTM1396 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n == 1 || n == 2)
            Rules(StepFrame(n), n, { ClickOn(Unclipped(Blinking({ 132, 51, "btn_up" })), MethodNext(1)) });
    }
};

STUDIO_QUESTION(1396, CTM1396);

} // namespace ctm1396

// The folder window's Up button, pressed on two steps running. The button is drawn without WS_CLIPSIBLINGS.
#include "questions/s12/folder_steps.h"

namespace {

class CTM1396 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n == 1 || n == 2)
            Rules(StepFrame(n), n, { ClickOn(Unclipped(Blinking({ 132, 51, "btn_up" })), MethodNext(1)) });
    }
};

} // namespace

STUDIO_QUESTION(1396, CTM1396);

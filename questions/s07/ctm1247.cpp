#include "questions/s07/system_tools_step.h"

namespace ctm1247 {

// Start a disk tool from System Tools, press its button and answer its question with Yes. The button leads
// to the question on step 3: were it to pass over it, the Yes of step 3 could never be done and the
// question never mastered.
class CTM1247 : public CSystemToolsQuestion {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            BuildSystemToolsStep(frame, kDiskToolItem);
            break;
        case 2:
            Rules(frame, n, { ClickOn(Blinking({ 113, 359, "btn_cdisc" }), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n, { ClickOn(Blinking({ 244, 280, "btn_yes" }), MethodNext(1)) });
            break;
        }
    }
};
STUDIO_QUESTION(1247, CTM1247);

} // namespace ctm1247

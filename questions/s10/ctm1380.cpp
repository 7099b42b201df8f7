// Local Security Policy: the minimum password length set to 6 with its field and spin button.

#include "questions/s10/security_policy.h"

namespace ctm1380 {

const PolicyChain kChain {
    .category = Span("[234,350]", "[427,467]"),
    .adminTools = Span("[336,429]", "[423,451]"),
    .consoleIcon = Span("[217,278]", "[116,179]"),
    .treeFolder = Span("[24,95]", "[100,115]"),
    .subFolder = Span("[182,249]", "[101,115]"),
    .policyRow = Span("[182,285]", "[119,133]"),
    .policyRowMenu = Span("[182,287]", "[118,132]"),
};

class CTM1380 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        if (n == 8)
            PolicyValueStep(frame, n, 6, On::Press);
        else
            PolicyChainStep(frame, n, kChain);
    }
};

STUDIO_QUESTION(1380, CTM1380);

} // namespace ctm1380

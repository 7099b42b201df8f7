// Local Security Policy: the maximum password age set to 30 with its field and spin button.

#include "questions/s10/security_policy.h"

namespace ctm1337 {

const PolicyChain kChain {
    .category = Span("[231,355]", "[427,465]"),
    .adminTools = Span("[336,429]", "[422,452]"),
    .consoleIcon = Span("[216,278]", "[118,178]"),
    .treeFolder = Span("[23,91]", "[100,114]"),
    .rightPaneFolder = Span("[183,248]", "[100,116]"),
    .subFolder = Span("[183,248]", "[103,116]"),
    .policyRow = Span("[183,285]", "[136,150]"),
    .policyRowMenu = Span("[182,285]", "[136,150]"),
};

class CTM1337 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        if (n == 8)
            PolicyValueStep(frame, n, 30, On::DoubleClick);
        else
            PolicyChainStep(frame, n, kChain);
    }
};

STUDIO_QUESTION(1337, CTM1337);

} // namespace ctm1337

// Group Policy: the Start-menu policy that removes Log Off set to 已启用 and confirmed.

#include "questions/s10/security_policy.h"

namespace ctm1344 {

const ThreeOptionPolicy kPolicy {
    .treeFolder = Span("[44,112]", "[213,225]"),
    .rightPaneFolder = Span("[418,555]", "[171,187]"),
    .policyRow = Span("[416,650]", "[445,460]"),
    .openedRow = Span("[418,777]", "[446,462]"),
    .closeBox = Span("[584,604]", "[64,84]"),
};

class CTM1344 : public CFrameMgr {
public:
    void BuildStep(int n) override { ThreeOptionStep(StepFrame(n), n, kPolicy); }
};

STUDIO_QUESTION(1344, CTM1344);

} // namespace ctm1344

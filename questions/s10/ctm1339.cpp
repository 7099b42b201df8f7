// Group Policy: the Start-menu policy that removes Run set to 已启用 and confirmed.

#include "questions/s10/security_policy.h"

namespace ctm1339 {

const ThreeOptionPolicy kPolicy {
    .treeFolder = Span("[44,111]", "[214,225]"),
    .rightPaneFolder = Span("[417,555]", "[174,188]"),
    .policyRow = Span("[417,590]", "[461,477]"),
    .openedRow = Span("[417,776]", "[461,478]"),
    .closeBox = Span("[584,604]", "[64,84]"),
};

class CTM1339 : public CFrameMgr {
public:
    void BuildStep(int n) override { ThreeOptionStep(StepFrame(n), n, kPolicy); }
};

STUDIO_QUESTION(1339, CTM1339);

} // namespace ctm1339

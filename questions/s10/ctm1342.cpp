// Group Policy: the desktop policy that removes the My Documents icon set to 已启用 and confirmed.

#include "questions/s10/security_policy.h"

namespace ctm1342 {

const ThreeOptionPolicy kPolicy {
    .treeFolder = Span("[44,113]", "[213,225]"),
    .rightPaneFolder = Span("[417,458]", "[190,203]"),
    .policyRow = Span("[416,605]", "[342,358]"),
    .openedRow = Span("[417,791]", "[343,360]"),
    .closeBox = Span("[584,605]", "[64,84]"),
};

class CTM1342 : public CFrameMgr {
public:
    void BuildStep(int n) override { ThreeOptionStep(StepFrame(n), n, kPolicy); }
};

STUDIO_QUESTION(1342, CTM1342);

} // namespace ctm1342

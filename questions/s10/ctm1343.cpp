// Group Policy: the desktop policy that removes the My Computer icon set to 已启用 and confirmed.

#include "questions/s10/security_policy.h"

namespace ctm1343 {

const ThreeOptionPolicy kPolicy {
    .treeFolder = Span("[45,112]", "[213,226]"),
    .rightPaneFolder = Span("[418,460]", "[190,203]"),
    .policyRow = Span("[418,656]", "[238,254]"),
    .openedRow = Span("[418,792]", "[240,257]"),
    .closeBox = Span("[583,656]", "[64,84]"),
};

class CTM1343 : public CFrameMgr {
public:
    void BuildStep(int n) override { ThreeOptionStep(StepFrame(n), n, kPolicy); }
};

STUDIO_QUESTION(1343, CTM1343);

} // namespace ctm1343

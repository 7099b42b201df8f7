// Group Policy: the desktop policy that hides every desktop item set to 已启用 and confirmed.

#include "questions/s10/security_policy.h"

namespace ctm1341 {

const ThreeOptionPolicy kPolicy {
    .treeFolder = Span("[44,112]", "[212,226]"),
    .rightPaneFolder = Span("[416,463]", "[189,205]"),
    .policyRow = Span("[417,593]", "[292,307]"),
    .openedRow = Span("[416,791]", "[292,308]"),
    .closeBox = Span("[584,604]", "[64,84]"),
};

class CTM1341 : public CFrameMgr {
public:
    void BuildStep(int n) override { ThreeOptionStep(StepFrame(n), n, kPolicy); }
};

STUDIO_QUESTION(1341, CTM1341);

} // namespace ctm1341

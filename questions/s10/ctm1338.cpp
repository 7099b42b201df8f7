// Local Security Policy: the account lockout threshold set to 4, then the suggested changes of the
// dependent policies accepted: the list's entry chosen, then OK.

#include "questions/s10/security_policy.h"

namespace ctm1338 {

const PolicyChain kChain {
    .category = Span("[234,353]", "[428,464]"),
    .adminTools = Span("[339,431]", "[422,451]"),
    .consoleIcon = Span("[215,278]", "[117,176]"),
    .treeFolder = Span("[24,91]", "[99,114]"),
    .rightPaneFolder = Span("[181,248]", "[102,118]"),
    .subFolder = Span("[181,273]", "[119,134]"),
    .policyRow = Span("[181,273]", "[137,151]"),
    .policyRowMenu = Span("[182,273]", "[136,150]"),
};

const Box kEntry = Span("[190,264]", "[301,317]");
// The suggested changes.
const DialogFoot kChangesFoot {
    .ok = { 478, 357, "btn_ok" }, .cancel = { 559, 357, "btn_qx" }, .close = Span("[620,640]", "[185,205]")
};

class CTM1338 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 8:
            PolicyValueStep(frame, n, 4, On::Press);
            return;
        case 9: // the suggested changes: the entry's name chosen
            Rules(frame, n,
                {
                    kChangesFoot.Ok(ShowStep(7)),
                    kChangesFoot.Cancel(ShowStep(7)),
                    PressIn(kEntry, MethodNext(1)),
                    kChangesFoot.Close(ShowStep(7)),
                });
            return;
        case 10: // the entry chosen: OK; a press on the rest of its row moves on without a method. Where
                 // the row and the right edge's band overlap the row alone decides: both together would
                 // finish the question and send it back to the policy list with one press.
            Rules(frame, n,
                {
                    kChangesFoot.BlinkingOk(MethodNext(1)),
                    kChangesFoot.Cancel(ShowStep(7)),
                    { .on = On::Press,
                        .area = { Span("[168,632]", "[301,317]") },
                        .except = Span("[190,264]", "[299,317]"),
                        .lead = ShowNext() },
                    PressIn(Span("[620,640]", "[185,355]"), ShowStep(7)),
                },
                Matching::First);
            return;
        default:
            PolicyChainStep(frame, n, kChain);
        }
    }
};

STUDIO_QUESTION(1338, CTM1338);

} // namespace ctm1338

// Windows Firewall switched on from the Security Center: the upper option, then OK.

#include "questions/kit/step_tables.h"

namespace ctm1353 {

const DialogFoot kFirewallFoot {
    .ok = { 314, 508, "btn_ok" }, .cancel = { 395, 508, "btn_qx" }, .close = Span("[451,472]", "[63,83]")
};

class CTM1353 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { DoubleClickIn(Span("[503,550]", "[175,222]"), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { PressIn(Span("[431,576]", "[212,242]"), MethodNext(1)) });
            break;
        case 3: // off: the upper option
            Rules(frame, n, kFirewallFoot.Rows(PressIn(Span("[108,209]", "[218,235]"), MethodNext(1)), 2));
            break;
        case 4: // on: OK; the lower option takes it back
            Rules(frame, n,
                {
                    kFirewallFoot.BlinkingOk(MethodNext(1)),
                    PressIn(Span("[108,224]", "[377,394]"), ShowStep(3)),
                    kFirewallFoot.Cancel(ShowStep(2)),
                    kFirewallFoot.Close(ShowStep(2)),
                });
            break;
        }
    }
};

STUDIO_QUESTION(1353, CTM1353);

} // namespace ctm1353

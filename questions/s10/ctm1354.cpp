// Windows Firewall switched off from a network connection: its Properties (its menu or the task link),
// the Advanced tab, Settings, the lower option, OK and OK.

#include "questions/kit/step_tables.h"

namespace ctm1354 {

// The connection's properties, whose OK, Cancel and close box go back to the folder, and the firewall
// dialog its Settings opens.
const DialogFoot kConnectionFoot {
    .ok = { 294, 478, "btn_ok" }, .cancel = { 375, 478, "btn_qx" }, .close = Span("[432,452]", "[92,112]")
};
const DialogFoot kFirewallFoot {
    .ok = { 358, 537, "btn_ok" }, .cancel = { 439, 537, "btn_qx" }, .close = Span("[496,516]", "[92,112]")
};

class CTM1354 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                {
                    ContextMenu({ Span("[287,340]", "[203,256]") }, 184, 32912 /* 状态(&U) */, 32918 /* 属性(&R) */,
                        MethodTo(1, 2)),
                    PressIn(Span("[84,199]", "[377,391]"), MethodNext(2)),
                });
            break;
        case 2:
            Rules(frame, n, kConnectionFoot.Rows(ClickOn(Blinking({ 173, 124, "btn_gaoji" }), MethodNext(1)), 1));
            break;
        case 3:
            Rules(frame, n, kConnectionFoot.Rows(ClickOn(Blinking({ 326, 180, "btn_set" }), MethodNext(1)), 1));
            break;
        case 4: // on: the lower option
            Rules(frame, n, kFirewallFoot.Rows(PressIn(Span("[151,267]", "[406,422]"), MethodTo(1, 5)), 3));
            break;
        case 5: // off: OK; the upper option takes it back
            Rules(frame, n,
                {
                    kFirewallFoot.BlinkingOk(MethodNext(1)),
                    PressIn(Span("[151,253]", "[248,263]"), ShowStep(4)),
                    kFirewallFoot.Cancel(ShowStep(3)),
                    kFirewallFoot.Close(ShowStep(3)),
                });
            break;
        case 6:
            Rules(frame, n, kConnectionFoot.Rows(kConnectionFoot.BlinkingOk(MethodNext(1)), 1, false));
            break;
        }
    }
};

STUDIO_QUESTION(1354, CTM1354);

} // namespace ctm1354

// Add a program to the firewall's exceptions: the firewall opened by a double-click, its Exceptions page,
// Add Program and OK, then the firewall's OK. Its OK, Cancel and close box lead back to the desktop.

#include "questions/kit/step_tables.h"

namespace ctm1434 {

// The firewall, and Add Program on top of it.
constexpr DialogFoot kFirewallFoot {
    .ok = { 292, 479, "btn_ok" }, .cancel = { 373, 479, "btn_qx" }, .close = Xy(430, 450, 34, 54)
};
constexpr DialogFoot kAddFoot {
    .ok = { 250, 400, "btn_ok" }, .cancel = { 331, 400, "btn_qx" }, .close = Xy(392, 412, 63, 83)
};

class CTM1434 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { DoubleClickIn(Xy(291, 353, 116, 177), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, kFirewallFoot.Rows(ClickOn(Blinking({ 82, 66, "btn_liwai" }), MethodNext(1)), 1));
            break;
        case 3:
            Rules(frame, n, kFirewallFoot.Rows(ClickOn(Blinking({ 48, 373, "btn_program" }), MethodNext(1)), 1));
            break;
        case 4:
            Rules(frame, n, kAddFoot.Rows(kAddFoot.BlinkingOk(MethodNext(1)), 3, false));
            break;
        case 5:
            Rules(frame, n, kFirewallFoot.Rows(kFirewallFoot.BlinkingOk(MethodNext(1)), 1, false));
            break;
        }
    }
};

STUDIO_QUESTION(1434, CTM1434);

} // namespace ctm1434

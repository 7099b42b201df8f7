// Windows Firewall switched off from a network connection: its Properties (its menu or the task link),
// the Advanced tab, Settings, the lower option, OK and OK.

#include "questions/kit/step_tables.h"

namespace {

constexpr HotSpotAt kOk { 294, 478, "btn_ok" };
constexpr HotSpotAt kCancel { 375, 478, "btn_qx" };
const Box kPropertiesClose = Span("[432,452]", "[92,112]");
constexpr HotSpotAt kFirewallOk { 358, 537, "btn_ok" };
constexpr HotSpotAt kFirewallCancel { 439, 537, "btn_qx" };
const Box kFirewallClose = Span("[496,516]", "[92,112]");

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
            Rules(frame, n, PropertiesRows(ClickOn(Blinking({ 173, 124, "btn_gaoji" }), MethodNext(1))));
            break;
        case 3:
            Rules(frame, n, PropertiesRows(ClickOn(Blinking({ 326, 180, "btn_set" }), MethodNext(1))));
            break;
        case 4: // on: the lower option
            Rules(frame, n,
                {
                    PressIn(Span("[151,267]", "[406,422]"), MethodTo(1, 5)),
                    ClickOn(kFirewallOk, ShowStep(3)),
                    ClickOn(kFirewallCancel, ShowStep(3)),
                    PressIn(kFirewallClose, ShowStep(3)),
                });
            break;
        case 5: // off: OK; the upper option takes it back
            Rules(frame, n,
                {
                    ClickOn(Blinking(kFirewallOk), MethodNext(1)),
                    PressIn(Span("[151,253]", "[248,263]"), ShowStep(4)),
                    ClickOn(kFirewallCancel, ShowStep(3)),
                    PressIn(kFirewallClose, ShowStep(3)),
                });
            break;
        case 6:
            Rules(frame, n,
                { ClickOn(Blinking(kOk), MethodNext(1)), ClickOn(kCancel, ShowStep(1)),
                    PressIn(kPropertiesClose, ShowStep(1)) });
            break;
        }
    }

private:
    // The connection's properties: the way on, then OK, Cancel and the close box back to the folder.
    static std::vector<Rule> PropertiesRows(Rule wayOn)
    {
        return { wayOn, ClickOn(kOk, ShowStep(1)), ClickOn(kCancel, ShowStep(1)),
            PressIn(kPropertiesClose, ShowStep(1)) };
    }
};

} // namespace

STUDIO_QUESTION(1354, CTM1354);

// Add a program to the firewall's exceptions: the firewall opened by a double-click, its Exceptions page,
// Add Program and OK, then the firewall's OK. Its OK, Cancel and close box lead back to the desktop.

#include "questions/kit/step_tables.h"

namespace {

constexpr HotSpotAt kOk { 292, 479, "btn_ok" };
constexpr HotSpotAt kCancel { 373, 479, "btn_qx" };
constexpr Box kFirewallClose = Xy(430, 450, 34, 54);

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
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 82, 66, "btn_liwai" }), MethodNext(1)),
                    ClickOn(kOk, ShowStep(1)),
                    ClickOn(kCancel, ShowStep(1)),
                    PressIn(kFirewallClose, ShowStep(1)),
                });
            break;
        case 3:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 48, 373, "btn_program" }), MethodNext(1)),
                    ClickOn(kOk, ShowStep(1)),
                    ClickOn(kCancel, ShowStep(1)),
                    PressIn(kFirewallClose, ShowStep(1)),
                });
            break;
        case 4:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 250, 400, "btn_ok" }), MethodNext(1)),
                    ClickOn({ 331, 400, "btn_qx" }, ShowStep(3)),
                    PressIn(Xy(392, 412, 63, 83), ShowStep(3)),
                });
            break;
        case 5:
            Rules(frame, n,
                { ClickOn(Blinking(kOk), MethodNext(1)), ClickOn(kCancel, ShowStep(1)),
                    PressIn(kFirewallClose, ShowStep(1)) });
            break;
        }
    }
};

} // namespace

STUDIO_QUESTION(1434, CTM1434);

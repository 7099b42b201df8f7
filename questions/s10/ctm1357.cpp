// Security logging: the Advanced tab's Settings, the dropped packets logged and the log file changed to
// "c:\firewall.log" (any letter case), OK and OK.

#include "questions/s10/firewall_dialog.h"

namespace ctm1357 {

class CTM1357 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { ClickOn(Blinking({ 173, 124, "btn_gaoji" }), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { ClickOn(Blinking({ 377, 315, "btn_set" }), MethodNext(1)) });
            break;
        case 3: {
            CButtonEx* dropped = CheckBox(frame, { 94, 179, 104, 190 });
            CEditEx* file = TableEdit(frame, { 95, 282, 302, 298 }, "C:\\WINDOWS\\pfirewall.log");
            LogSettingsRows(frame, n,
                { { dropped, Gate::Checked }, TextGate(file, { "c:\\firewall.log" }, Fold::Lower) },
                Span("[390,410]", "[121,141]"), 2);
            break;
        }
        case 4:
            Rules(frame, n, { kFirewallFoot.BlinkingOk(MethodNext(1)) });
            break;
        }
    }
};

STUDIO_QUESTION(1357, CTM1357);

} // namespace ctm1357

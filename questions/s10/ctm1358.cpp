// Security logging from the Control Panel: both logging options on and the log's size limit set to 2048
// (typed, or stepped with its arrows), OK and OK.

#include "questions/s10/firewall_dialog.h"

namespace ctm1358 {

class CTM1358 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { DoubleClickIn(Span("[448,495]", "[115,163]"), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { PressIn(Span("[431,578]", "[211,243]"), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n, kLoggingFirewallFoot.Rows(ClickOn(Blinking({ 173, 124, "btn_gaoji" }), MethodNext(1)), 2));
            break;
        case 4:
            Rules(frame, n, kLoggingFirewallFoot.Rows(ClickOn(Blinking({ 377, 315, "btn_set" }), MethodNext(1)), 2));
            break;
        case 5: {
            CButtonEx* dropped = CheckBox(frame, { 94, 179, 104, 190 });
            CButtonEx* connections = CheckBox(frame, { 94, 201, 104, 211 });
            CEditEx* size = TableEdit(frame, { 202, 321, 254, 335 }, "4096");
            // OK reads the spin button's position, which it takes back from the field: 2048 typed there, or
            // reached with the arrows; a text that is no number within the range never matches.
            CSpinButtonCtrlEx* limit = Spin(frame, { 258, 321, 273, 337 }, size,
                { .min = 0, .max = 31940, .pos = 4096, .style = 0x50000082 /* UDS_SETBUDDYINT | UDS_NOTHOUSANDS */ });
            LogSettingsRows(frame, n,
                { { dropped, Gate::Checked }, { connections, Gate::Checked }, { limit, Gate::PosIs, 2048 } },
                Span("[389,409]", "[121,141]"), 4);
            break;
        }
        case 6:
            Rules(frame, n, kLoggingFirewallFoot.Rows(kLoggingFirewallFoot.BlinkingOk(MethodNext(1)), 2, false));
            break;
        }
    }
};

STUDIO_QUESTION(1358, CTM1358);

} // namespace ctm1358

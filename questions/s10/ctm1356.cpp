// A program added to the firewall's exceptions from the Control Panel: the Exceptions tab, Add Program,
// the program's row, OK and OK.

#include "questions/s10/firewall_dialog.h"

namespace ctm1356 {

const DialogFoot kProgramFoot {
    .ok = { 294, 458, "btn_ok" }, .cancel = { 375, 458, "btn_qx" }, .close = Span("[436,456]", "[121,141]")
};

class CTM1356 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { DoubleClickIn(Span("[446,498]", "[117,166]"), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { PressIn(Span("[430,578]", "[213,242]"), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n, kFirewallFoot.Rows(ClickOn(Blinking({ 126, 124, "btn_liwai" }), MethodNext(1)), 2));
            break;
        case 4:
            Rules(frame, n, kFirewallFoot.Rows(ClickOn(Blinking({ 92, 431, "btn_add" }), MethodNext(1)), 2));
            break;
        case 5:
            Rules(frame, n, kProgramFoot.Rows(PressIn(Span("[87,209]", "[308,324]"), MethodNext(1)), 4));
            break;
        case 6: { // the program chosen: OK; a press on another row of the list drops the choice
            std::vector<Rule> rows = kProgramFoot.Rows(ClickOn(Blinking(kProgramFoot.ok), MethodNext(1)), 4, false);
            rows.push_back({ .on = On::Press,
                .area = { Span("[83,430]", "[205,383]") },
                .except = Span("[83,430]", "[307,325]"),
                .lead = ShowStep(5) });
            Rules(frame, n, std::move(rows));
            break;
        }
        case 7:
            Rules(frame, n, kFirewallFoot.Rows(kFirewallFoot.BlinkingOk(MethodNext(1)), 2, false));
            break;
        }
    }
};

STUDIO_QUESTION(1356, CTM1356);

} // namespace ctm1356

// A firewall exception's scope: the firewall through two hot-spots, its Exceptions tab, an exception chosen
// and edited, Change Scope, the custom list with the addresses typed, and three dialogs confirmed.
#include "questions/kit/kit.h"
#include "questions/s13/unclipped_rules.h"

namespace ctm1537 {

class CTM1537 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            UnclippedRules(frame, n, { PressIn(Xy(233, 420, 250, 296), MethodNext(1)) });
            break;
        case 2:
            UnclippedRules(frame, n, { PressIn(Xy(391, 525, 433, 467), MethodNext(1)) });
            break;
        case 3:
            UnclippedRules(frame, n, { ClickOn(Blinking({ 82, 66, "btn_liwai" }), MethodNext(1)) });
            break;
        case 4:
            UnclippedRules(frame, n, { PressIn(Xy(55, 166, 300, 311), MethodNext(1)) });
            break;
        case 5:
            UnclippedRules(frame, n, { ClickOn(Blinking({ 243, 373, "btn_edit" }), MethodNext(1)) });
            break;
        case 6:
            UnclippedRules(frame, n, { ClickOn(Blinking({ 35, 294, "btn_ggfw" }), MethodNext(1)) });
            break;
        case 7: { // one group; only a click on the third option tests them
            CButtonEx* first = RadioButton(frame, { 65, 197, 79, 210 });
            CButtonEx* second = RadioButton(frame, { 65, 227, 79, 240 }, { .checked = true });
            CButtonEx* third = RadioButton(frame, { 65, 257, 79, 270 });
            UnclippedRules(frame, n,
                { { .on = On::Change,
                    .control = third,
                    .when = { { first, Gate::Unchecked }, { second, Gate::Unchecked }, { third, Gate::Checked } },
                    .lead = MethodNext(1) } });
            break;
        }
        case 8: { // the addresses with ASCII commas or the full-width ones an input method types
            CEditEx* scope = Edit(frame, { 87, 285, 407, 301 }, { .style = kEditPlain });
            UnclippedRules(frame, n,
                { GatedClickOn(Blinking({ 292, 333, "btn_ok" }),
                    { TextGate(
                        scope, { "192.168.1.1,192.168.1.2,192.168.1.3", "192.168.1.1，192.168.1.2，192.168.1.3" }) },
                    MethodNext(1)) });
            break;
        }
        case 9:
            UnclippedRules(frame, n, { ClickOn(Blinking({ 208, 294, "btn_ok" }), MethodNext(1)) });
            break;
        case 10:
            UnclippedRules(frame, n, { ClickOn(Blinking({ 292, 479, "btn_ok" }), MethodNext(1)) });
            break;
        }
    }
};

STUDIO_QUESTION(1537, CTM1537);

} // namespace ctm1537

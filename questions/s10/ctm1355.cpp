// A firewall exception's scope narrowed to a custom list: the Exceptions tab, the entry, Edit, Change
// Scope, the third option (which leads on by itself), the two addresses typed exactly, OK and OK.

#include "questions/s10/firewall_dialog.h"

namespace ctm1355 {

const DialogFoot kEditFoot {
    .ok = { 230, 323, "btn_ok" }, .cancel = { 311, 323, "btn_qx" }, .close = Span("[368,388]", "[92,112]")
};
const DialogFoot kScopeFoot {
    .ok = { 314, 362, "btn_ok" }, .cancel = { 395, 362, "btn_qx" }, .close = Span("[452,472]", "[121,141]")
};

class CTM1355 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { ClickOn(Blinking({ 82, 66, "btn_liwai" }), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { PressIn(Span("[77,90]", "[277,290]"), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n, { ClickOn(Blinking({ 265, 402, "btn_edit" }), MethodNext(1)) });
            break;
        case 4:
            Rules(frame, n, kEditFoot.Rows(ClickOn(Blinking({ 57, 323, "btn_change" }), MethodNext(1)), 3));
            break;
        case 5: { // the scope: choosing the custom list leads on at once
            RadioButton(frame, { 88, 226, 101, 239 }, { .checked = true });
            RadioButton(frame, { 88, 256, 101, 269 });
            CButtonEx* custom = RadioButton(frame, { 88, 286, 101, 299 });
            Rules(frame, n, kScopeFoot.Rows(ClickLeavingChecked(custom, MethodNext(1)), 4));
            break;
        }
        case 6: { // the list, typed exactly
            CEditEx* list = TableEdit(frame, { 109, 314, 428, 331 });
            Rules(frame, n,
                kScopeFoot.Rows(GatedClickOn(Blinking({ 314, 363, "btn_ok" }),
                                    { TextGate(list, { "192.168.2.100,192.168.2.103" }) }, MethodNext(1)),
                    4, false));
            break;
        }
        case 7:
            Rules(frame, n, kEditFoot.Rows(kEditFoot.BlinkingOk(MethodNext(1)), 3, false));
            break;
        }
    }
};

STUDIO_QUESTION(1355, CTM1355);

} // namespace ctm1355

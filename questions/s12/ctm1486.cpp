// An entry's properties by a double-click or its context menu, Add, the name "USER" typed in any case, then
// OK or Apply.
#include "questions/s12/folder_steps.h"

namespace ctm1486 {

// Leads from the opening clicks to an entry's properties, through the dialog that Add opens, and
// back to the properties to confirm. Steps 7 and 9 share this foot because the same dialog is on
// screen before and after the name is typed. Both name step 6, where the properties are opened, as
// the step to go back to.
constexpr DialogFoot kPropertiesFoot { { 357, 474, "btn_ok" }, { 438, 474, "btn_qx" }, { 519, 474, "btn_app" },
    Xy(576, 596, 73, 93) };
// The dialog Add opens, where the name is typed.
constexpr DialogFoot kAddFoot { { 494, 316, "btn_ok1" }, { 575, 316, "btn_qx1" }, {}, Xy(637, 657, 103, 123) };

class CTM1486 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(337, 429, 433, 467), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { DoubleClickIn(Xy(215, 343, 128, 179), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n,
                { { .on = On::Press,
                    .area = { Xy(22, 95, 113, 132), Xy(180, 250, 118, 135) },
                    .lead = MethodNext(1) } });
            break;
        case 4:
            Rules(frame, n, { DoubleClickIn(Xy(180, 469, 118, 136), MethodNext(1)) });
            break;
        case 5:
            Rules(frame, n, { PressIn(Xy(179, 506, 456, 474), MethodNext(1)) });
            break;
        case 6:
            // The double-click leads to step 7 as way 1, the context menu's command 32788 as way
            // 2.
            Rules(frame, n,
                {
                    DoubleClickIn(Xy(180, 503, 456, 478), MethodNext(1)),
                    RightClickIn(Xy(180, 503, 454, 478), MenuChoice { 273, { 32788 /* 属性(&R) */ } }, MethodNext(2)),
                });
            break;
        case 7:
            Rules(frame, n, kPropertiesFoot.Rows(ClickOn(Blinking({ 223, 368, "btn_add" }), MethodNext(1)), 6));
            break;
        case 8: {
            CEditEx* name = Edit(frame, { 219, 255, 549, 304 }, { .style = kEditMultiLine });
            // Fold::Upper lets "user" or "User" match, so the literal has to stay in capitals. OK
            // has no Otherwise row here, so with another name no row of this list leads on.
            Rules(frame, n,
                kAddFoot.Rows(kAddFoot.BlinkingOk(MethodNext(1), { Reads(name, "USER", Fold::Upper) }), 7, false));
            break;
        }
        case 9:
            Rules(frame, n, OkAndApplyConfirm(kPropertiesFoot, 6));
            break;
        }
    }
};

STUDIO_QUESTION(1486, CTM1486);

} // namespace ctm1486

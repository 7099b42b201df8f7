// An entry's properties by a double-click or its context menu, Add, the name "USER" typed in any case, then
// OK or Apply.
#include "questions/s12/folder_steps.h"

namespace {

constexpr Box kPropertiesClose = Xy(576, 596, 73, 93);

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
            Rules(frame, n,
                {
                    DoubleClickIn(Xy(180, 503, 456, 478), MethodNext(1)),
                    RightClickIn(Xy(180, 503, 454, 478), MenuChoice { 273, { 32788 /* 属性(&R) */ } }, MethodNext(2)),
                });
            break;
        case 7:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 223, 368, "btn_add" }), MethodNext(1)),
                    ClickOn({ 357, 474, "btn_ok" }, ShowStep(6)),
                    ClickOn({ 438, 474, "btn_qx" }, ShowStep(6)),
                    PressIn(kPropertiesClose, ShowStep(6)),
                });
            break;
        case 8: {
            CEditEx* name = Edit(frame, { 219, 255, 549, 304 }, { .style = kEditMultiLine });
            Rules(frame, n,
                {
                    GatedClickOn(
                        Blinking({ 494, 316, "btn_ok1" }), { Reads(name, "USER", Fold::Upper) }, MethodNext(1)),
                    ClickOn({ 575, 316, "btn_qx1" }, ShowStep(7)),
                    PressIn(Xy(637, 657, 103, 123), ShowStep(7)),
                });
            break;
        }
        case 9: {
            std::vector<Rule> rows = OkCancelApply(357, 474, 6);
            rows.push_back(PressIn(kPropertiesClose, ShowStep(6)));
            Rules(frame, n, std::move(rows));
            break;
        }
        }
    }
};

} // namespace

STUDIO_QUESTION(1486, CTM1486);

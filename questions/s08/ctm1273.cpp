#include "questions/s08/regional_options.h"

// Regional and Language Options: Customize, the currency tab, the symbol $, the positive format 1.1￥ and
// the negative format ￥-1.1 confirmed with OK (any other choice goes back), then OK or Apply. Steps 5 and
// 6 are jumped over.
class CTM1273 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        constexpr Box kClose = Xy(467, 487, 121, 141); // the close box of steps 3 and 7
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { OpenRegionalOptions() });
            break;
        case 2:
            Rules(frame, n, CustomizeOnRegionalOptions(Xy(423, 444, 63, 83)));
            break;
        case 3:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 134, 153, "btn_money" }), MethodNext(1)),
                    ClickOn({ 233, 537, "btn_ok" }, ShowStep(2)),
                    ClickOn({ 314, 537, "btn_qx" }, ShowStep(2)),
                    ClickOn({ 395, 537, "btn_app" }, ShowStep(2)),
                    PressIn(kClose, ShowStep(2)),
                });
            break;
        case 4: {
            CComboBox_Ex* symbol
                = Combo(frame, { 323, 261, 472, 370 }, { .items = { "￥", "$", "￡" }, .selected = 0 });
            CComboBox_Ex* positive = Combo(
                frame, { 323, 286, 473, 395 }, { .items = { "￥1.1", "1.1￥", "￥ 1.1", "1.1 ￥" }, .selected = 0 });
            CComboBox_Ex* negative = Combo(frame, { 323, 312, 472, 520 },
                { .items = { "(￥1.1)", "-1.1￥", "￥-1.1", "￥1.1-", "(1.1￥)", "-1.1￥", "1.1-￥", "1.1￥-",
                      "-1.1 ￥", "-￥ 1.1", "￥ -1.1", "1.1 ￥-", "(￥ 1.1)", "(1.1 ￥)" },
                    .selected = 0 });
            Rules(frame, n,
                {
                    GatedClickOn(Blinking({ 277, 537, "btn_ok" }),
                        { { symbol, Gate::Selected, 1 }, { positive, Gate::Selected, 1 },
                            { negative, Gate::Selected, 2 } },
                        MethodTo(1, 7)),
                    Otherwise(ClickOn({ 277, 537, "btn_ok" }, ShowStep(2))),
                    ClickOn({ 358, 537, "btn_qx" }, ShowStep(2)),
                    PressIn(Xy(496, 516, 121, 141), ShowStep(2)),
                });
            break;
        }
        case 7:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 248, 537, "btn_ok" }), MethodNext(1)),
                    ClickOn({ 329, 537, "btn_qx" }, ShowStep(1)),
                    ClickOn({ 410, 537, "btn_app" }, MethodNext(1)),
                    PressIn(kClose, ShowStep(1)),
                });
            break;
        }
    }
};
STUDIO_QUESTION(1273, CTM1273);

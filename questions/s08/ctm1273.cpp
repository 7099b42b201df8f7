#include "questions/s08/regional_options.h"

// Regional and Language Options: Customize, the currency tab, the symbol $, the positive format 1.1￥ and
// the negative format ￥-1.1 confirmed with OK (any other choice goes back), then OK or Apply. Steps 5 and
// 6 are jumped over.
namespace ctm1273 {

// Customize's tabs, its currency tab, and Regional and Language Options again.
const DialogFoot kCustomizeFoot { .ok = { 233, 537, "btn_ok" },
    .cancel = { 314, 537, "btn_qx" },
    .apply = { 395, 537, "btn_app" },
    .close = Xy(467, 487, 121, 141) };
const DialogFoot kCurrencyFoot {
    .ok = { 277, 537, "btn_ok" }, .cancel = { 358, 537, "btn_qx" }, .close = Xy(496, 516, 121, 141)
};
const DialogFoot kRegionalFoot { .ok = { 248, 537, "btn_ok" },
    .cancel = { 329, 537, "btn_qx" },
    .apply = { 410, 537, "btn_app" },
    .close = Xy(467, 487, 121, 141) };

class CTM1273 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { OpenRegionalOptions() });
            break;
        case 2:
            Rules(frame, n, CustomizeOnRegionalOptions(Xy(423, 444, 63, 83)));
            break;
        case 3:
            Rules(
                frame, n, kCustomizeFoot.RowsWithApply(ClickOn(Blinking({ 134, 153, "btn_money" }), MethodNext(1)), 2));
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
                kCurrencyFoot.Rows(
                    {
                        kCurrencyFoot.BlinkingOk(MethodTo(1, 7),
                            { { symbol, Gate::Selected, 1 }, { positive, Gate::Selected, 1 },
                                { negative, Gate::Selected, 2 } }),
                        Otherwise(kCurrencyFoot.Ok(ShowStep(2))),
                    },
                    2, false));
            break;
        }
        case 7:
            Rules(frame, n, ConfirmRows(kRegionalFoot, ApplyRow::AfterCancel));
            break;
        }
    }
};
STUDIO_QUESTION(1273, CTM1273);

} // namespace ctm1273

#include "questions/s08/regional_options.h"

// Regional and Language Options: Customize, the date tab, the short date format yy-MM-dd confirmed with
// OK or Apply (a wrong format does nothing), then OK or Apply. No close box acts; step 5 is jumped over.
namespace ctm1272 {

// Customize's tabs, its date tab, and Regional and Language Options again.
constexpr DialogFoot kCustomizeFoot { { 233, 537, "btn_ok" }, { 314, 537, "btn_qx" }, { 395, 537, "btn_app" } };
constexpr DialogFoot kDateFoot { { 210, 521, "btn_ok" }, { 291, 521, "btn_qx" }, { 372, 521, "btn_app" } };
constexpr DialogFoot kRegionalFoot { { 181, 449, "btn_ok" }, { 262, 449, "btn_qx" }, { 343, 449, "btn_app" } };

class CTM1272 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { OpenRegionalOptions() });
            break;
        case 2: // no close box acts
            Rules(frame, n, CustomizeOnRegionalOptions(std::nullopt));
            break;
        case 3:
            Rules(
                frame, n, kCustomizeFoot.RowsWithApply(ClickOn(Blinking({ 229, 153, "btn_time" }), MethodNext(1)), 2));
            break;
        case 4: {
            CComboBox_Ex* format = Combo(frame, { 186, 350, 427, 470 },
                { .items = { "yyyy-M-d", "yy-M-d", "yy-MM-dd", "yyyy-MM-dd" }, .selected = 1 });
            const Gate shortYear { format, Gate::Selected, 2 };
            Rules(frame, n,
                {
                    kDateFoot.BlinkingOk(MethodTo(1, 6), { shortYear }),
                    kDateFoot.Cancel(ShowStep(2)),
                    kDateFoot.Apply(MethodTo(1, 6), { shortYear }),
                });
            break;
        }
        case 6:
            Rules(frame, n,
                {
                    kRegionalFoot.BlinkingOk(MethodNext(1)),
                    kRegionalFoot.Cancel(ShowStep(1)),
                    kRegionalFoot.Apply(MethodNext(1)),
                });
            break;
        }
    }
};
STUDIO_QUESTION(1272, CTM1272);

} // namespace ctm1272

#include "questions/s08/regional_options.h"

// Regional and Language Options: Customize, the digit 2 picked in the number format's list, OK or Apply
// there (a wrong digit goes back), then OK or Apply in the dialog. Step 4 is jumped over.

namespace ctm1269 {

// Customize Regional Options, and Regional and Language Options once it is closed.
constexpr DialogFoot kCustomizeFoot { { 233, 537, "btn_ok" }, { 314, 537, "btn_qx" }, { 395, 537, "btn_app" },
    Xy(452, 472, 121, 141) };
constexpr DialogFoot kRegionalFoot { { 204, 479, "btn_ok" }, { 285, 479, "btn_qx" }, { 366, 479, "btn_app" },
    Xy(423, 443, 63, 83) };

class CTM1269 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { OpenRegionalOptions() });
            break;
        case 2:
            Rules(frame, n, CustomizeOnRegionalOptions(kRegionalFoot.close));
            break;
        case 3: {
            CComboBox_Ex* digits = Combo(frame, { 279, 285, 427, 460 },
                { .items = { "0", "1", "2", "3", "4", "5", "6", "7", "8", "9" }, .selected = 1 });
            const Gate two { digits, Gate::Selected, 2 };
            Rules(frame, n,
                {
                    kCustomizeFoot.BlinkingOk(MethodTo(1, 5), { two }),
                    Otherwise(kCustomizeFoot.Ok(ShowStep(2))),
                    kCustomizeFoot.Cancel(ShowStep(2)),
                    kCustomizeFoot.Apply(MethodTo(1, 5), { two }),
                    Otherwise(kCustomizeFoot.Apply(ShowStep(2))),
                    kCustomizeFoot.Close(ShowStep(2)),
                });
            break;
        }
        case 5:
            Rules(frame, n, ConfirmRows(kRegionalFoot, ApplyRow::AfterCancel));
            break;
        }
    }
};
STUDIO_QUESTION(1269, CTM1269);

} // namespace ctm1269

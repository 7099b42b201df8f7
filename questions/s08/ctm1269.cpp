#include "questions/s08/regional_options.h"

// Regional and Language Options: Customize, the digit 2 picked in the number format's list, OK or Apply
// there (a wrong digit goes back), then OK or Apply in the dialog. Step 4 is jumped over.
class CTM1269 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        constexpr Box kClose = Xy(423, 443, 63, 83); // Regional and Language Options
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { OpenRegionalOptions() });
            break;
        case 2:
            Rules(frame, n, CustomizeOnRegionalOptions(kClose));
            break;
        case 3: {
            CComboBox_Ex* digits = Combo(frame, { 279, 285, 427, 460 },
                { .items = { "0", "1", "2", "3", "4", "5", "6", "7", "8", "9" }, .selected = 1 });
            const Gate two { digits, Gate::Selected, 2 };
            Rules(frame, n,
                {
                    GatedClickOn(Blinking({ 233, 537, "btn_ok" }), { two }, MethodTo(1, 5)),
                    Otherwise(ClickOn({ 233, 537, "btn_ok" }, ShowStep(2))),
                    ClickOn({ 314, 537, "btn_qx" }, ShowStep(2)),
                    GatedClickOn({ 395, 537, "btn_app" }, { two }, MethodTo(1, 5)),
                    Otherwise(ClickOn({ 395, 537, "btn_app" }, ShowStep(2))),
                    PressIn(Xy(452, 472, 121, 141), ShowStep(2)),
                });
            break;
        }
        case 5:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 204, 479, "btn_ok" }), MethodNext(1)),
                    ClickOn({ 285, 479, "btn_qx" }, ShowStep(1)),
                    ClickOn({ 366, 479, "btn_app" }, MethodNext(1)),
                    PressIn(kClose, ShowStep(1)),
                });
            break;
        }
    }
};
STUDIO_QUESTION(1269, CTM1269);

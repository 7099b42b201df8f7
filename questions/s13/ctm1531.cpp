// Display settings: the colour quality "最高 (32 位)", then Advanced: the DPI setting "大尺寸(120 DPI)" on its
// General tab, the refresh rate "60 赫兹" on its Monitor tab, and both dialogs confirmed.
#include "questions/s13/display_properties.h"
#include "questions/s13/unclipped_rules.h"

namespace ctm1531 {

// Takes the user through five steps across two dialogs, where a choice in a list opens the way on.
// Steps 2 to 4 each create a combo box that starts on a wrong entry and gate the control leading
// on by the index selected; leaving the inner dialog early, in step 3 or 4, shows step 2 again.
// Step 5 confirms the outer dialog.
class CTM1531 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            UnclippedRules(frame, n, { ClickOn(kSettingsTab, MethodNext(1)) });
            break;
        case 2: {
            CComboBox_Ex* colours
                = Combo(frame, { 237, 328, 388, 385 }, { .items = { "中 (16 位)", "最高 (32 位)" }, .selected = 0 });
            // The list starts at index 0, so the button leads on only after the second entry,
            // index 1, has been picked.
            UnclippedRules(frame, n,
                { GatedClickOn(
                    Blinking({ 317, 385, "btn_gaoji" }), { { colours, Gate::Selected, 1 } }, MethodNext(1)) });
            break;
        }
        case 3: {
            CComboBox_Ex* dpi = Combo(frame, { 73, 204, 295, 280 },
                { .items = { "正常尺寸(96 DPI)", "大尺寸(120 DPI)", "自定义设置..." }, .selected = 0 });
            // The tab, not OK, reads the DPI choice here: OK goes back to step 2 even when index 1
            // is selected.
            UnclippedRules(frame, n,
                {
                    GatedClickOn(kMonitorTab, { { dpi, Gate::Selected, 1 } }, MethodNext(1)),
                    kAdvancedFoot.Ok(ShowStep(2)),
                    kAdvancedFoot.Cancel(ShowStep(2)),
                    PressIn(kAdvancedClose, ShowStep(2)),
                });
            break;
        }
        case 4: {
            CComboBox_Ex* refresh
                = Combo(frame, { 84, 230, 404, 290 }, { .items = { "60 赫兹", "85 赫兹" }, .selected = 1 });
            // Index 0 is the first entry, "60 赫兹", while the list starts on index 1. One gate
            // serves both OK and Apply, either of which leads to step 5.
            const Gate sixty { refresh, Gate::Selected, 0 };
            UnclippedRules(frame, n,
                {
                    kAdvancedFoot.BlinkingOk(MethodNext(1), { sixty }),
                    kAdvancedFoot.Apply(MethodNext(1), { sixty }),
                    kAdvancedFoot.Cancel(ShowStep(2)),
                    PressIn(kAdvancedClose, ShowStep(2)),
                });
            break;
        }
        case 5:
            UnclippedRules(frame, n, { kPropertiesFoot.BlinkingOk(MethodNext(1)) });
            break;
        }
    }
};

STUDIO_QUESTION(1531, CTM1531);

} // namespace ctm1531

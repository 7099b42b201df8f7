// Display Properties from a desktop entry: the Desktop tab, an entry of its list, the Appearance tab, the
// colour scheme "橄榄绿" and the font size "大字体", then the Themes tab's Save As and the theme saved as
// "desktop" (or "desktop.theme", any case).
#include "questions/s13/settings_dialogs.h"
#include "questions/s13/unclipped_rules.h"

namespace ctm1519 {

constexpr DialogFoot kDisplayFoot { { 249, 537, "btn_ok" }, { 330, 537, "btn_qx" }, { 411, 537, "btn_app" },
    Xy(468, 488, 119, 139) };
constexpr Box kChosenEntry = Xy(119, 171, 378, 395);
// The theme's Save As dialog, Save in OK's place.
constexpr DialogFoot kSaveFoot { { 570, 501, "btn_save" }, { 570, 528, "btn_qx1" }, {}, Xy(627, 647, 149, 169) };

// A step of the dialog: onward, then its buttons (Apply from step 5 on) and close box going back to step 2.
std::vector<Rule> DisplayStep(bool apply, std::vector<Rule> rows)
{
    return apply ? kDisplayFoot.RowsWithApply(std::move(rows), 2) : kDisplayFoot.Rows(std::move(rows), 2);
}

class CTM1519 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            UnclippedRules(frame, n, { PressIn(Xy(233, 354, 178, 228), MethodNext(1)) });
            break;
        case 2:
            UnclippedRules(frame, n, { PressIn(Xy(232, 299, 442, 489), MethodNext(1)) });
            break;
        case 3:
            UnclippedRules(
                frame, n, DisplayStep(false, { ClickOn(Blinking({ 148, 151, "btn_desktop" }), MethodNext(1)) }));
            break;
        case 4:
            UnclippedRules(frame, n, DisplayStep(false, { PressIn(kChosenEntry, MethodNext(1)) }));
            break;
        case 5: // another entry of the list goes back to it
            UnclippedRules(frame, n,
                DisplayStep(true,
                    {
                        ClickOn(Blinking({ 279, 151, "btn_waiguan" }), MethodNext(1)),
                        PressOffBand(Xy(112, 365, 362, 465), kChosenEntry, 4),
                    }));
            break;
        case 6: {
            CComboBox_Ex* scheme
                = Combo(frame, { 113, 424, 308, 490 }, { .items = { "橄榄绿", "默认(蓝)", "银色" }, .selected = 1 });
            UnclippedRules(frame, n, DisplayStep(true, { SelectionTo(scheme, 0, MethodNext(1)) }));
            break;
        }
        case 7: {
            CComboBox_Ex* size
                = Combo(frame, { 113, 467, 307, 540 }, { .items = { "正常", "大字体", "特大字体" }, .selected = 0 });
            UnclippedRules(frame, n, DisplayStep(true, { SelectionTo(size, 1, MethodNext(1)) }));
            break;
        }
        case 8:
            UnclippedRules(frame, n, DisplayStep(true, { ClickOn(Blinking({ 99, 151, "btn_theme" }), MethodNext(1)) }));
            break;
        case 9:
            UnclippedRules(frame, n, DisplayStep(true, { ClickOn(Blinking({ 308, 236, "btn_lcw" }), MethodNext(1)) }));
            break;
        case 10: { // Save with another name goes back to the Themes tab
            CEditEx* name = Edit(frame, { 293, 503, 516, 518 }, { .text = "我喜爱的主题.theme", .style = kEditPlain });
            UnclippedRules(frame, n,
                {
                    kSaveFoot.BlinkingOk(
                        MethodNext(1), { TextGate(name, { "desktop.theme", "desktop" }, Fold::Lower) }),
                    Otherwise(kSaveFoot.Ok(ShowStep(8))),
                    kSaveFoot.Cancel(ShowStep(9)),
                    kSaveFoot.Close(ShowStep(9)),
                });
            break;
        }
        }
    }
};

STUDIO_QUESTION(1519, CTM1519);

} // namespace ctm1519

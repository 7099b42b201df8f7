// Regional and Language Options opened by a double-click: the language "瑞典语(芬兰)", Customize, the Time
// tab with the format "H:mm:ss", the separator ":" and the day halves "上午" and "下午", and both dialogs
// confirmed.
#include "questions/s13/regional_options.h"
#include "questions/s13/settings_dialogs.h"
#include "questions/s13/unclipped_rules.h"

namespace ctm1521 {

// Regional and Language Options and Customize with their close boxes, where the steps give them.
constexpr DialogFoot kRegional { kRegionalFoot.ok, kRegionalFoot.cancel, kRegionalFoot.apply, Xy(400, 420, 34, 54) };
constexpr DialogFoot kCustomize { kCustomizeFoot.ok, kCustomizeFoot.cancel, kCustomizeFoot.apply,
    Xy(429, 449, 106, 126) };

class CTM1521 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            UnclippedRules(frame, n, { DoubleClickIn(Xy(366, 427, 204, 264), MethodNext(1)) });
            break;
        case 2: {
            CComboBox_Ex* language
                = Combo(frame, { 58, 168, 305, 530 }, { .items = RegionalLanguages("瑞典语(芬兰)"), .selected = 45 });
            UnclippedRules(frame, n, kRegional.Rows({ SelectionTo(language, 34, MethodNext(1)) }, 1));
            break;
        }
        case 3:
            UnclippedRules(frame, n,
                kRegionalFoot.RowsWithApply({ ClickOn(Blinking({ 312, 167, "btn_zdy" }), MethodNext(1)) }, 1));
            break;
        case 4:
            UnclippedRules(
                frame, n, kCustomize.Rows({ ClickOn(Blinking({ 158, 138, "btn_time" }), MethodNext(1)) }, 3));
            break;
        case 5: { // OK reads the four lists: each at its first item, or back to Customize
            CComboBox_Ex* format = Combo(frame, { 188, 233, 311, 315 },
                { .items = { "H:mm:ss", "HH:mm:ss", "tt h:mm:ss", "tt hh:mm:ss" }, .selected = 1 });
            CComboBox_Ex* morning = Combo(frame, { 188, 284, 311, 345 }, { .items = { "上午", "AM" }, .selected = 1 });
            CComboBox_Ex* evening = Combo(frame, { 188, 310, 311, 375 }, { .items = { "下午", "PM" }, .selected = 1 });
            CComboBox_Ex* separator = Combo(frame, { 188, 258, 311, 320 }, { .items = { ":" }, .selected = 0 });
            UnclippedRules(frame, n,
                {
                    kCustomizeFoot.BlinkingOk(MethodNext(1),
                        { { format, Gate::Selected, 0 }, { morning, Gate::Selected, 0 }, { evening, Gate::Selected, 0 },
                            { separator, Gate::Selected, 0 } }),
                    Otherwise(kCustomizeFoot.Ok(ShowStep(3))),
                    kCustomizeFoot.Cancel(ShowStep(3)),
                    kRegional.Close(ShowStep(1)),
                });
            break;
        }
        case 6: // OK and Apply confirm, Cancel starts again, as in every other dialog of the question
            UnclippedRules(frame, n, Confirming(kRegionalFoot, 1));
            break;
        }
    }
};

STUDIO_QUESTION(1521, CTM1521);

} // namespace ctm1521

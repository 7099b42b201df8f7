#include "questions/s05/start_menu_dialogs.h"

namespace ctm1030 {

// Clear an option on the Advanced tab, confirm both dialogs and click Start. C-OK with the option clear
// goes straight on to the properties dialog of step 6 (step 5 is never shown), with it still ticked back
// to the properties dialog of step 2: the first row that matches decides.
class CTM1030 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PropertiesFromStartButton(MethodNext(1)) }, Matching::First);
            break;
        case 2:
            Rules(frame, n, kUnclippedPropertiesFoot.Rows(ClickOn(Tipless(Blinking(kPCustomize)), MethodNext(1)), 1));
            break;
        case 3:
            Rules(frame, n, kUnclippedCustomizeFoot.Rows(ClickOn(Tipless(Blinking(kCAdvanced)), MethodNext(1)), 2));
            break;
        case 4: {
            CButtonEx* option = CheckBox(frame, { 59, 324, 71, 336 }, { .checked = true });
            m_pCheck = option;
            Rules(frame, n,
                {
                    { .on = On::Click,
                        .hotSpot = Tipless(Blinking(kCOk)),
                        .when = { { option, Gate::Unchecked } },
                        .lead = MethodTo(1, 6) },
                    ClickOn(kCOk, ShowStep(2)), // the option still ticked
                    ClickOn(Tipless(kCGeneral), ShowStep(3)),
                    kUnclippedCustomizeFoot.Cancel(ShowStep(2)),
                    kUnclippedCustomizeFoot.Close(ShowStep(2)),
                });
            break;
        }
        case 6:
            Rules(frame, n, PropertiesAfterCustomize(Tipless(Blinking(kPOk)), ApplyRow::AfterOk));
            break;
        case 7:
            Rules(frame, n, { ClickOn(Blinking(kStart), MethodNext(1)) });
            break;
        }
    }

    CButtonEx* m_pCheck { nullptr };
};
STUDIO_QUESTION(1030, CTM1030);

} // namespace ctm1030

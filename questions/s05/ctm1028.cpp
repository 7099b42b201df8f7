#include "questions/s05/start_menu_dialogs.h"

namespace ctm1028 {

// Show My Recent Documents on the Start menu (an Advanced-tab option), confirm, open the Start menu and
// point at the item: a click or the pointer resting on it. The first row that matches decides, so that
// C-OK with the option clear goes back.
class CTM1028 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PropertiesFromStartButton(MethodTo(1, 2)) }, Matching::First);
            break;
        case 2:
            Rules(frame, n, kUnclippedPropertiesFoot.Rows(ClickOn(Blinking(kPCustomize), MethodNext(1)), 1));
            break;
        case 3:
            Rules(frame, n, kUnclippedCustomizeFoot.Rows(ClickOn(Blinking(kCAdvanced), MethodNext(1)), 2));
            break;
        case 4:
            m_pOptionCheck = CheckBox(frame, { 63, 478, 75, 490 });
            Rules(frame, n,
                {
                    { .on = On::Click,
                        .hotSpot = Blinking(kCOk),
                        .when = { { m_pOptionCheck, Gate::Checked } },
                        .lead = MethodNext(1) },
                    ClickOn(kCOk, ShowStep(2)), // the option still clear
                    ClickOn(kCGeneral, ShowStep(3)),
                    kUnclippedCustomizeFoot.Cancel(ShowStep(2)),
                    kUnclippedCustomizeFoot.Close(ShowStep(2)),
                });
            break;
        case 5:
            Rules(frame, n, PropertiesAfterCustomize(Blinking(kPOk), ApplyRow::AfterCancel));
            break;
        case 6:
            Rules(frame, n, { ClickOn(Blinking(kStart), MethodNext(1)) });
            break;
        case 7: {
            const HotSpotAt recent {
                .x = 192, .y = 111, .stem = "Menu_SMenu\\btn_smenu_09", .blink = true, .id = 1006
            };
            Rules(frame, n, { ClickOn(recent, MethodNext(1)), HoverOn(recent, MethodNext(1)) });
            break;
        }
        }
    }

    CButtonEx* m_pOptionCheck { nullptr };
};
STUDIO_QUESTION(1028, CTM1028);

} // namespace ctm1028

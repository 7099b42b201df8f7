#include "questions/s05/start_menu_properties.h"

// Show My Recent Documents on the Start menu (an Advanced-tab option), confirm, open the Start menu and
// point at the item: a click or the pointer resting on it. The first row that matches decides, so that
// C-OK with the option clear goes back.
class CTM1028 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        const Box close = Xy(406, 426, 151, 172);
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PropertiesFromStartButton(To(1, 2)) }, Matching::First);
            break;
        case 2:
            Rules(frame, n,
                {
                    ClickOn(Blinking(kPCustomize), Next(1)),
                    ClickOn(Unclipped(kPOk), Back(1)),
                    ClickOn(Unclipped(kPCancel), Back(1)),
                    PressIn(kPropertiesClose, Back(1)),
                });
            break;
        case 3:
            Rules(frame, n,
                {
                    ClickOn(Blinking(kCAdvanced), Next(1)),
                    ClickOn(Unclipped(kCOk), Back(2)),
                    ClickOn(Unclipped(kCCancel), Back(2)),
                    PressIn(close, Back(2)),
                });
            break;
        case 4:
            m_pOptionCheck = CheckBox(frame, { 63, 478, 75, 490 });
            Rules(frame, n,
                {
                    { .on = On::Click,
                        .hotSpot = Blinking(kCOk),
                        .when = { { m_pOptionCheck, Gate::Checked } },
                        .lead = Next(1) },
                    ClickOn(kCOk, Back(2)), // the option still clear
                    ClickOn(kCGeneral, Back(3)),
                    ClickOn(Unclipped(kCCancel), Back(2)),
                    PressIn(close, Back(2)),
                });
            break;
        case 5:
            Rules(frame, n,
                {
                    ClickOn(Blinking(kPOk), Next(1)),
                    ClickOn(Unclipped(kPCustomize), Back(3)),
                    ClickOn(Unclipped(kPCancel), Back(1)),
                    ClickOn(Unclipped(kPApply), Next(1)),
                    PressIn(Xy(377, 398, 121, 141), Back(1)),
                });
            break;
        case 6:
            Rules(frame, n, { ClickOn(Blinking(kStart), Next(1)) });
            break;
        case 7: {
            const HotSpotAt recent {
                .x = 192, .y = 111, .stem = "Menu_SMenu\\btn_smenu_09", .blink = true, .id = 1006
            };
            Rules(frame, n, { ClickOn(recent, Next(1)), HoverOn(recent, Next(1)) });
            break;
        }
        }
    }

    CButtonEx* m_pOptionCheck { nullptr };
};
STUDIO_QUESTION(1028, CTM1028);

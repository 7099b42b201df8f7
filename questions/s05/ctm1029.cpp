#include "questions/s05/start_menu_properties.h"

// Clear the list of recent documents on the Advanced tab, confirm both dialogs, open the Start menu and
// point at My Recent Documents: a click or the pointer resting on it.
class CTM1029 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        const Box close = Xy(406, 426, 151, 172);
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PropertiesFromStartButton(To(1, 2)) });
            break;
        case 2:
            Rules(frame, n,
                {
                    ClickOn(Tipless(Blinking(kPCustomize)), Next(1)),
                    ClickOn(Unclipped(kPOk), Back(1)),
                    ClickOn(Unclipped(kPCancel), Back(1)),
                    PressIn(kPropertiesClose, Back(1)),
                });
            break;
        case 3:
            Rules(frame, n,
                {
                    ClickOn(Tipless(Blinking(kCAdvanced)), Next(1)),
                    ClickOn(Unclipped(kCOk), Back(2)),
                    ClickOn(Unclipped(kCCancel), Back(2)),
                    PressIn(close, Back(2)),
                });
            break;
        case 4:
            Rules(frame, n,
                {
                    ClickOn(Tipless(Blinking(kClearList)), Next(1)),
                    ClickOn(Tipless(kCGeneral), Back(3)),
                    ClickOn(Unclipped(kCOk), Back(2)),
                    ClickOn(Unclipped(kCCancel), Back(2)),
                    PressIn(close, Back(2)),
                });
            break;
        case 5:
            Rules(frame, n,
                {
                    ClickOn(Tipless(Blinking(kCOk)), Next(1)),
                    ClickOn(Tipless(kCGeneral), Back(3)),
                    ClickOn(Unclipped(kCCancel), Back(2)),
                    PressIn(close, Back(2)),
                });
            break;
        case 6:
            Rules(frame, n,
                {
                    ClickOn(Blinking(kPOk), Next(1)),
                    ClickOn(Unclipped(kPApply), Next(1)),
                    ClickOn(Unclipped(kPCustomize), Back(3)),
                    ClickOn(Unclipped(kPCancel), Back(1)),
                    PressIn(Xy(377, 398, 121, 141), Back(1)),
                });
            break;
        case 7:
            Rules(frame, n, { ClickOn(Blinking(kStart), Next(1)) });
            break;
        case 8: {
            const HotSpotAt recent {
                .x = 193, .y = 113, .stem = "Menu_SMenu\\btn_smenu_09", .blink = true, .id = 1006
            };
            Rules(frame, n, { ClickOn(recent, Next(1)), HoverOn(recent, Next(1)) });
            break;
        }
        }
    }
};
STUDIO_QUESTION(1029, CTM1029);

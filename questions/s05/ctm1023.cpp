#include "questions/s05/start_menu_properties.h"

// Change an option on the General tab of Customize Start Menu, confirm both dialogs, open the Start menu.
class CTM1023 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PropertiesFromStartButton(To(1, 2)) });
            break;
        case 2:
            Rules(frame, n,
                {
                    ClickOn(Blinking(kPCustomize), Next(1)),
                    ClickOn(kPCancelAlt, Back(1)),
                    ClickOn(kPOk, Back(1)),
                    PressIn(kPropertiesClose, Back(1)),
                });
            break;
        case 3:
            Rules(frame, n,
                {
                    ClickOn(kCCancelAlt, Back(2)),
                    ClickOn(kCOk, Back(2)),
                    PressIn(Xy(62, 151, 459, 475), To(1, 4)), // the option to choose
                    PressIn(kCustomizeClose, Back(2)),
                });
            break;
        case 4:
            Rules(frame, n,
                {
                    ClickOn(Blinking(kCOk), Next(1)),
                    ClickOn(kCCancelAlt, Back(2)),
                    PressIn(Xy(62, 145, 432, 448), Back(3)), // the option chosen before
                    PressIn(kCustomizeClose, Back(2)),
                });
            break;
        case 5:
            Rules(frame, n,
                {
                    ClickOn(Blinking(kPOk), Next(1)),
                    ClickOn(kPCancelAlt, Back(1)),
                    ClickOn(kPApply, Next(1)),
                    ClickOn(kPCustomize, Back(3)),
                    PressIn(Xy(378, 398, 121, 142), Back(2)),
                });
            break;
        case 6:
            Rules(frame, n, { ClickOn(Blinking(kStart), Next(1)) });
            break;
        }
    }
};
STUDIO_QUESTION(1023, CTM1023);

#include "questions/kit/start_menu_properties.h"

// Change an option on the General tab of Customize Start Menu, confirm both dialogs, open the Start menu.
class CTM1023 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PropertiesFromStartButton(MethodTo(1, 2)) });
            break;
        case 2:
            Rules(frame, n,
                {
                    ClickOn(Blinking(kPCustomize), MethodNext(1)),
                    ClickOn(kPCancelAlt, ShowStep(1)),
                    ClickOn(kPOk, ShowStep(1)),
                    PressIn(kPropertiesClose, ShowStep(1)),
                });
            break;
        case 3:
            Rules(frame, n,
                {
                    ClickOn(kCCancelAlt, ShowStep(2)),
                    ClickOn(kCOk, ShowStep(2)),
                    PressIn(Xy(62, 151, 459, 475), MethodTo(1, 4)), // the option to choose
                    PressIn(kCustomizeClose, ShowStep(2)),
                });
            break;
        case 4:
            Rules(frame, n,
                {
                    ClickOn(Blinking(kCOk), MethodNext(1)),
                    ClickOn(kCCancelAlt, ShowStep(2)),
                    PressIn(Xy(62, 145, 432, 448), ShowStep(3)), // the option chosen before
                    PressIn(kCustomizeClose, ShowStep(2)),
                });
            break;
        case 5:
            Rules(frame, n,
                {
                    ClickOn(Blinking(kPOk), MethodNext(1)),
                    ClickOn(kPCancelAlt, ShowStep(1)),
                    ClickOn(kPApply, MethodNext(1)),
                    ClickOn(kPCustomize, ShowStep(3)),
                    PressIn(Xy(378, 398, 121, 142), ShowStep(2)),
                });
            break;
        case 6:
            Rules(frame, n, { ClickOn(Blinking(kStart), MethodNext(1)) });
            break;
        }
    }
};
STUDIO_QUESTION(1023, CTM1023);

#include "questions/s05/start_menu_properties.h"

// Choose the other Start-menu style, confirm, and open the Start menu.
class CTM1021 : public CFrameMgr {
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
                    PressIn(Xy(24, 154, 457, 473), To(1, 3)), // the style option
                    PressIn(kPropertiesClose, Back(1)),
                    ClickOn(kPCancel, Back(1)),
                    ClickOn(kPOk, Back(1)),
                });
            break;
        case 3:
            Rules(frame, n,
                {
                    PressIn(Xy(23, 130, 391, 407), Back(2)), // the first style option again
                    PressIn(kPropertiesClose, Back(1)),
                    ClickOn(Blinking(kPOk), Next(1)),
                    ClickOn(kPCancel, Back(1)),
                    ClickOn(kPApply, Next(1)),
                });
            break;
        case 4:
            Rules(frame, n, { ClickOn(Blinking(kStart), Next(1)) });
            break;
        }
    }
};
STUDIO_QUESTION(1021, CTM1021);

#include "questions/s05/start_menu_dialogs.h"

namespace ctm1023 {

// Change an option on the General tab of Customize Start Menu, confirm both dialogs, open the Start menu.

// Taskbar and Start Menu Properties as it opens and as it stands again after Customize Start Menu, and
// Customize Start Menu, their Cancel drawn with the other pictures.
constexpr DialogFoot kTaskbarPropertiesFoot { kPOk, kPCancelAlt, kPApply, kPropertiesClose };
constexpr DialogFoot kConfirmFoot { kPOk, kPCancelAlt, kPApply, Xy(378, 398, 121, 142) };
constexpr DialogFoot kCustomizeFoot { kCOk, kCCancelAlt, {}, kCustomizeClose };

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
            Rules(frame, n, CustomizeFromProperties(kTaskbarPropertiesFoot));
            break;
        case 3:
            Rules(frame, n,
                {
                    kCustomizeFoot.Cancel(ShowStep(2)),
                    kCustomizeFoot.Ok(ShowStep(2)),
                    PressIn(Xy(62, 151, 459, 475), MethodTo(1, 4)), // the option to choose
                    kCustomizeFoot.Close(ShowStep(2)),
                });
            break;
        case 4:
            Rules(frame, n,
                {
                    kCustomizeFoot.BlinkingOk(MethodNext(1)),
                    kCustomizeFoot.Cancel(ShowStep(2)),
                    PressIn(Xy(62, 145, 432, 448), ShowStep(3)), // the option chosen before
                    kCustomizeFoot.Close(ShowStep(2)),
                });
            break;
        case 5:
            Rules(frame, n,
                {
                    kConfirmFoot.BlinkingOk(MethodNext(1)),
                    kConfirmFoot.Cancel(ShowStep(1)),
                    kConfirmFoot.Apply(MethodNext(1)),
                    ClickOn(kPCustomize, ShowStep(3)),
                    kConfirmFoot.Close(ShowStep(2)),
                });
            break;
        case 6:
            Rules(frame, n, { ClickOn(Blinking(kStart), MethodNext(1)) });
            break;
        }
    }
};
STUDIO_QUESTION(1023, CTM1023);

} // namespace ctm1023

#include "questions/kit/dialog_foot.h"
#include "questions/kit/start_menu_properties.h"

namespace ctm1025 {

// Tick an option on the Advanced tab of Customize Start Menu and confirm. C-OK with the option ticked goes
// straight on to the properties dialog of step 6; step 5 is never shown. The first row that matches
// decides, so that C-OK with the option clear goes back.

// Taskbar and Start Menu Properties as it opens and as it stands again after Customize Start Menu, and
// Customize Start Menu, their Cancel drawn with the other pictures.
constexpr DialogFoot kTaskbarPropertiesFoot { kPOk, kPCancelAlt, kPApply, kPropertiesClose };
constexpr DialogFoot kConfirmFoot { kPOk, kPCancelAlt, kPApply, Xy(377, 398, 121, 141) };
constexpr DialogFoot kCustomizeFoot { kCOk, kCCancelAlt, {}, Xy(405, 426, 152, 172) };

class CTM1025 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(231, 402, 394, 427), MethodNext(1)) }, Matching::First);
            break;
        case 2:
            Rules(frame, n, kTaskbarPropertiesFoot.Rows(ClickOn(Blinking(kPCustomize), MethodNext(1)), 1));
            break;
        case 3:
            Rules(frame, n, kCustomizeFoot.Rows(ClickOn(Blinking(kCAdvanced), MethodNext(1)), 2));
            break;
        case 4:
            m_pOptionCheck = CheckBox(frame, { 59, 341, 70, 352 });
            CheckBox(frame, { 59, 308, 70, 319 }, { .checked = true });
            CheckBox(frame, { 59, 324, 70, 335 }, { .checked = true });
            Rules(frame, n,
                {
                    kCustomizeFoot.BlinkingOk(MethodTo(1, 6), { { m_pOptionCheck, Gate::Checked } }),
                    kCustomizeFoot.Ok(ShowStep(2)), // the option still clear
                    ClickOn(kCGeneral, ShowStep(3)),
                    kCustomizeFoot.Cancel(ShowStep(2)),
                    kCustomizeFoot.Close(ShowStep(2)),
                });
            break;
        case 6:
            Rules(frame, n,
                {
                    kConfirmFoot.BlinkingOk(MethodNext(1)),
                    ClickOn(kPCustomize, ShowStep(2)),
                    kConfirmFoot.Cancel(ShowStep(1)),
                    kConfirmFoot.Apply(MethodNext(1)),
                    kConfirmFoot.Close(ShowStep(1)),
                });
            break;
        }
    }

    CButtonEx* m_pOptionCheck { nullptr };
};
STUDIO_QUESTION(1025, CTM1025);

} // namespace ctm1025

#include "questions/kit/dialog_foot.h"
#include "questions/kit/start_menu_properties.h"

namespace ctm1024 {

// From two left clicks on the screenshot to the Start-menu tab, Customize, the Advanced tab: tick an
// option and confirm both dialogs. The ways back lead to step 2, never to step 1. The first row that
// matches decides, so that C-OK with the option clear goes back.

// Taskbar and Start Menu Properties on its taskbar tab (OK and Cancel a pixel further right), on its
// Start-menu tab, and as it stands again after Customize Start Menu; Customize Start Menu. Their Cancel is
// drawn with the other pictures.
constexpr DialogFoot kTaskbarTabFoot { Moved(kPOk, 1, 0), Moved(kPCancelAlt, 1, 0), {}, kPropertiesClose };
constexpr DialogFoot kStartMenuTabFoot { kPOk, kPCancelAlt, kPApply, kPropertiesClose };
constexpr DialogFoot kConfirmFoot { kPOk, kPCancelAlt, kPApply, Xy(377, 398, 120, 142) };
constexpr DialogFoot kCustomizeFoot { kCOk, kCCancelAlt, {}, Xy(405, 426, 152, 173) };

class CTM1024 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(232, 352, 181, 226), MethodNext(1)) }, Matching::First);
            break;
        case 2:
            Rules(frame, n, { PressIn(Xy(230, 400, 392, 427), MethodNext(1)) });
            break;
        case 3: // the dialog opens on its taskbar tab; OK and Cancel stand a pixel further right
            Rules(frame, n,
                {
                    ClickOn(Blinking(kTStartMenu), MethodNext(1)),
                    kTaskbarTabFoot.Ok(ShowStep(2)),
                    kTaskbarTabFoot.Cancel(ShowStep(2)),
                    kTaskbarTabFoot.Close(ShowStep(2)),
                });
            break;
        case 4:
            Rules(frame, n,
                {
                    ClickOn(Blinking(kPCustomize), MethodNext(1)),
                    kStartMenuTabFoot.Ok(ShowStep(2)),
                    kStartMenuTabFoot.Cancel(ShowStep(2)),
                    ClickOn(kTTaskbar, ShowStep(3)),
                    kStartMenuTabFoot.Close(ShowStep(2)),
                });
            break;
        case 5:
            Rules(frame, n,
                {
                    ClickOn(Blinking(kCAdvanced), MethodNext(1)),
                    kCustomizeFoot.Ok(ShowStep(4)),
                    kCustomizeFoot.Cancel(ShowStep(4)),
                    kCustomizeFoot.Close(ShowStep(4)),
                });
            break;
        case 6:
            m_pOptionCheck = CheckBox(frame, { 63, 262, 74, 274 });
            CheckBox(frame, { 63, 240, 74, 251 }, { .checked = true });
            Rules(frame, n,
                {
                    kCustomizeFoot.BlinkingOk(MethodNext(1), { { m_pOptionCheck, Gate::Checked } }),
                    kCustomizeFoot.Ok(ShowStep(4)), // the option still clear
                    ClickOn(kCGeneral, ShowStep(5)),
                    kCustomizeFoot.Cancel(ShowStep(4)),
                    kCustomizeFoot.Close(ShowStep(4)),
                });
            break;
        case 7:
            Rules(frame, n,
                {
                    kConfirmFoot.BlinkingOk(MethodNext(1)),
                    ClickOn(kPCustomize, ShowStep(5)),
                    kConfirmFoot.Cancel(ShowStep(2)),
                    kConfirmFoot.Apply(MethodNext(1)),
                    kConfirmFoot.Close(ShowStep(2)),
                });
            break;
        }
    }

    CButtonEx* m_pOptionCheck { nullptr };
};
STUDIO_QUESTION(1024, CTM1024);

} // namespace ctm1024

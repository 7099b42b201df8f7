#include "questions/kit/start_menu_properties.h"

// From two left clicks on the screenshot to the Start-menu tab, Customize, the Advanced tab: tick an
// option and confirm both dialogs. The ways back lead to step 2, never to step 1. The first row that
// matches decides, so that C-OK with the option clear goes back.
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
                    ClickOn(Moved(kPOk, 1, 0), ShowStep(2)),
                    ClickOn(Moved(kPCancelAlt, 1, 0), ShowStep(2)),
                    PressIn(kPropertiesClose, ShowStep(2)),
                });
            break;
        case 4:
            Rules(frame, n,
                {
                    ClickOn(Blinking(kPCustomize), MethodNext(1)),
                    ClickOn(kPOk, ShowStep(2)),
                    ClickOn(kPCancelAlt, ShowStep(2)),
                    ClickOn(kTTaskbar, ShowStep(3)),
                    PressIn(kPropertiesClose, ShowStep(2)),
                });
            break;
        case 5:
            Rules(frame, n,
                {
                    ClickOn(Blinking(kCAdvanced), MethodNext(1)),
                    ClickOn(kCOk, ShowStep(4)),
                    ClickOn(kCCancelAlt, ShowStep(4)),
                    PressIn(Xy(405, 426, 152, 173), ShowStep(4)),
                });
            break;
        case 6:
            m_pOptionCheck = CheckBox(frame, { 63, 262, 74, 274 });
            CheckBox(frame, { 63, 240, 74, 251 }, { .checked = true });
            Rules(frame, n,
                {
                    { .on = On::Click,
                        .hotSpot = Blinking(kCOk),
                        .when = { { m_pOptionCheck, Gate::Checked } },
                        .lead = MethodNext(1) },
                    ClickOn(kCOk, ShowStep(4)), // the option still clear
                    ClickOn(kCGeneral, ShowStep(5)),
                    ClickOn(kCCancelAlt, ShowStep(4)),
                    PressIn(Xy(405, 426, 152, 173), ShowStep(4)),
                });
            break;
        case 7:
            Rules(frame, n,
                {
                    ClickOn(Blinking(kPOk), MethodNext(1)),
                    ClickOn(kPCustomize, ShowStep(5)),
                    ClickOn(kPCancelAlt, ShowStep(2)),
                    ClickOn(kPApply, MethodNext(1)),
                    PressIn(Xy(377, 398, 120, 142), ShowStep(2)),
                });
            break;
        }
    }

    CButtonEx* m_pOptionCheck { nullptr };
};
STUDIO_QUESTION(1024, CTM1024);

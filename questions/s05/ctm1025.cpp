#include "questions/kit/start_menu_properties.h"

// Tick an option on the Advanced tab of Customize Start Menu and confirm. C-OK with the option ticked goes
// straight on to the properties dialog of step 6; step 5 is never shown. The first row that matches
// decides, so that C-OK with the option clear goes back.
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
            Rules(frame, n,
                {
                    ClickOn(Blinking(kPCustomize), MethodNext(1)),
                    ClickOn(kPOk, ShowStep(1)),
                    ClickOn(kPCancelAlt, ShowStep(1)),
                    PressIn(kPropertiesClose, ShowStep(1)),
                });
            break;
        case 3:
            Rules(frame, n,
                {
                    ClickOn(Blinking(kCAdvanced), MethodNext(1)),
                    ClickOn(kCOk, ShowStep(2)),
                    ClickOn(kCCancelAlt, ShowStep(2)),
                    PressIn(Xy(405, 426, 152, 172), ShowStep(2)),
                });
            break;
        case 4:
            m_pOptionCheck = CheckBox(frame, { 59, 341, 70, 352 });
            CheckBox(frame, { 59, 308, 70, 319 }, { .checked = true });
            CheckBox(frame, { 59, 324, 70, 335 }, { .checked = true });
            Rules(frame, n,
                {
                    { .on = On::Click,
                        .hotSpot = Blinking(kCOk),
                        .when = { { m_pOptionCheck, Gate::Checked } },
                        .lead = MethodTo(1, 6) },
                    ClickOn(kCOk, ShowStep(2)), // the option still clear
                    ClickOn(kCGeneral, ShowStep(3)),
                    ClickOn(kCCancelAlt, ShowStep(2)),
                    PressIn(Xy(405, 426, 152, 172), ShowStep(2)),
                });
            break;
        case 6:
            Rules(frame, n,
                {
                    ClickOn(Blinking(kPOk), MethodNext(1)),
                    ClickOn(kPCustomize, ShowStep(2)),
                    ClickOn(kPCancelAlt, ShowStep(1)),
                    ClickOn(kPApply, MethodNext(1)),
                    PressIn(Xy(377, 398, 121, 141), ShowStep(1)),
                });
            break;
        }
    }

    CButtonEx* m_pOptionCheck { nullptr };
};
STUDIO_QUESTION(1025, CTM1025);

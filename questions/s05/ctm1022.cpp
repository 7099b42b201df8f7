#include "questions/kit/start_menu_properties.h"

// Set the number of programs on the Start menu to 8 in Customize Start Menu. The first row that matches
// decides, so that C-OK with another count goes back.
class CTM1022 : public CFrameMgr {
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
                    ClickOn(kPCancel, ShowStep(1)),
                    ClickOn(kPOk, ShowStep(1)),
                    PressIn(kPropertiesClose, ShowStep(1)),
                });
            break;
        case 3:
            m_pCountEdit = Edit(frame, { 243, 341, 264, 358 }, { .style = kEditPlain });
            m_pCountSpin = Spin(frame, { 266, 342, 281, 357 }, m_pCountEdit, { .min = 0, .max = 60, .pos = 6 });
            Rules(frame, n,
                {
                    { .on = On::Click,
                        .hotSpot = Blinking(kCOk),
                        .when = { { m_pCountSpin, Gate::PosIs, 8 } },
                        .lead = MethodNext(1) },
                    ClickOn(kCOk, ShowStep(2)), // any other count: back to the dialog, nothing recorded
                    ClickOn(kCCancel, ShowStep(2)),
                    PressIn(Xy(406, 426, 152, 173), ShowStep(2)),
                },
                Matching::First);
            break;
        case 4:
            Rules(frame, n,
                {
                    ClickOn(Blinking(kPOk), MethodNext(1)),
                    ClickOn(kPCustomize, ShowStep(3)),
                    ClickOn(kPCancel, ShowStep(1)),
                    ClickOn(kPApply, ShowNext()),
                    PressIn(Xy(377, 398, 121, 141), ShowStep(1)),
                });
            break;
        }
    }

    CEditEx* m_pCountEdit { nullptr };
    CSpinButtonCtrlEx* m_pCountSpin { nullptr };
};
STUDIO_QUESTION(1022, CTM1022);

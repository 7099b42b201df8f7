#include "questions/s05/start_menu_dialogs.h"

namespace ctm1022 {

// Set the number of programs on the Start menu to 8 in Customize Start Menu. The first row that matches
// decides, so that C-OK with another count goes back.

// Taskbar and Start Menu Properties as it opens and as it stands again after Customize Start Menu.
constexpr DialogFoot kTaskbarPropertiesFoot { kPOk, kPCancel, kPApply, kPropertiesClose };
constexpr DialogFoot kConfirmFoot { kPOk, kPCancel, kPApply, Xy(377, 398, 121, 141) };
constexpr DialogFoot kCustomizeFoot { kCOk, kCCancel, {}, Xy(406, 426, 152, 173) };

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
            Rules(frame, n, CustomizeFromProperties(kTaskbarPropertiesFoot));
            break;
        case 3:
            m_pCountEdit = Edit(frame, { 243, 341, 264, 358 }, { .style = kEditPlain });
            m_pCountSpin = Spin(frame, { 266, 342, 281, 357 }, m_pCountEdit, { .min = 0, .max = 60, .pos = 6 });
            Rules(frame, n,
                {
                    kCustomizeFoot.BlinkingOk(MethodNext(1), { { m_pCountSpin, Gate::PosIs, 8 } }),
                    kCustomizeFoot.Ok(ShowStep(2)), // any other count: back to the dialog, nothing recorded
                    kCustomizeFoot.Cancel(ShowStep(2)),
                    kCustomizeFoot.Close(ShowStep(2)),
                },
                Matching::First);
            break;
        case 4:
            Rules(frame, n,
                {
                    kConfirmFoot.BlinkingOk(MethodNext(1)),
                    ClickOn(kPCustomize, ShowStep(3)),
                    kConfirmFoot.Cancel(ShowStep(1)),
                    kConfirmFoot.Apply(ShowNext()),
                    kConfirmFoot.Close(ShowStep(1)),
                });
            break;
        }
    }

    CEditEx* m_pCountEdit { nullptr };
    CSpinButtonCtrlEx* m_pCountSpin { nullptr };
};
STUDIO_QUESTION(1022, CTM1022);

} // namespace ctm1022

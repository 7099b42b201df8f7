#include "questions/s07/properties_steps.h"

namespace ctm1205 {

// Open Properties, tick the attribute, OK, then in the confirmation choose the second option and its OK.
// OK with the box clear, Cancel and the close box go back to step 1; in the confirmation, OK without the
// second option, a click on the first option, Cancel and the close box go back to step 2.

constexpr DialogFoot kFilePropertiesFoot { { 454, 537, "btn_ok" }, { 535, 537, "btn_qx" }, {},
    Rect(671, 120, 693, 141) };
constexpr DialogFoot kConfirmFoot { { 552, 355, "btn_ok1" }, { 633, 355, "btn_qx1" }, {}, Rect(693, 149, 715, 170) };

class CTM1205 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PropertiesMenu(Rect(318, 485, 345, 528), kMenuBelow, MethodTo(1, 2)) });
            break;
        case 2:
            m_pAttribute = CheckBox(frame, { 429, 401, 441, 413 });
            Rules(frame, n,
                {
                    kFilePropertiesFoot.BlinkingOk(MethodNext(1), { Ticked(m_pAttribute) }),
                    kFilePropertiesFoot.BlinkingOk(ShowStep(1), { Clear(m_pAttribute) }),
                    kFilePropertiesFoot.Cancel(ShowStep(1)),
                    kFilePropertiesFoot.Close(ShowStep(1)),
                });
            break;
        case 3:
            m_pFirstOption = RadioButton(frame, { 383, 291, 398, 303 }, { .checked = true, .group = true });
            m_pSecondOption = RadioButton(frame, { 383, 312, 398, 324 });
            Rules(frame, n,
                {
                    kConfirmFoot.BlinkingOk(MethodNext(1), { Ticked(m_pSecondOption) }),
                    kConfirmFoot.BlinkingOk(ShowStep(2), { Clear(m_pSecondOption) }),
                    // Clicking the first option selects it and so clears the second: always back.
                    { .on = On::Change, .control = m_pFirstOption, .lead = ShowStep(2) },
                    kConfirmFoot.Cancel(ShowStep(2)),
                    kConfirmFoot.Close(ShowStep(2)),
                });
            break;
        }
    }

    CButtonEx* m_pAttribute { nullptr };
    CButtonEx* m_pFirstOption { nullptr };
    CButtonEx* m_pSecondOption { nullptr };
};
STUDIO_QUESTION(1205, CTM1205);

} // namespace ctm1205

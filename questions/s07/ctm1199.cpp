#include "questions/s07/properties_steps.h"

namespace ctm1199 {

// Select the file, open Properties (File menu or context menu), tick the attribute and press OK; OK with
// the box clear, Cancel and the close box go back to step 2.

constexpr DialogFoot kFilePropertiesFoot { { 556, 537, "btn_ok" }, { 637, 537, "btn_qx" }, {},
    Rect(774, 98, 795, 119) };

class CTM1199 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Rect(453, 333, 507, 391), MethodNext(1)) });
            break;
        case 2:
            m_pMenuBar = MakeMenuBar(frame, 93, 88, MenuBarOf<CTM1199>);
            Rules(frame, n, PropertiesTwoWaysRows(m_pMenuBar, Rect(455, 336, 504, 387)));
            break;
        case 3:
            m_pAttribute = CheckBox(frame, { 531, 438, 543, 449 });
            Rules(frame, n,
                {
                    kFilePropertiesFoot.BlinkingOk(MethodNext(1), { Ticked(m_pAttribute) }),
                    kFilePropertiesFoot.BlinkingOk(ShowStep(2), { Clear(m_pAttribute) }),
                    kFilePropertiesFoot.Cancel(ShowStep(2)),
                    kFilePropertiesFoot.Close(ShowStep(2)),
                });
            break;
        }
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
    CButtonEx* m_pAttribute { nullptr };
};
STUDIO_QUESTION(1199, CTM1199);

} // namespace ctm1199

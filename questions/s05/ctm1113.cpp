// Create a desktop shortcut to a program on drive D, named "在线升级".

#include "questions/s05/shortcut_wizard_step.h"

namespace ctm1113 {

class CTM1113 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        static const TypedShortcut shortcut {
            .target = "d:\\liveupdate360.exe",
            .next = { 364, 390 },
            .nameEdit = { 244, 173, 520, 189 },
            .proposed = "liveupdate360.exe",
            .finish = { 362, 387 },
            .name = "在线升级",
        };
        BuildTypedShortcutStep(StepFrame(n), n, shortcut, m_pTargetEdit, m_pNameEdit);
    }

    CEditEx* m_pTargetEdit { nullptr };
    CEditEx* m_pNameEdit { nullptr };
};
STUDIO_QUESTION(1113, CTM1113);

} // namespace ctm1113

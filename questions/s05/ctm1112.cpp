// Create a desktop shortcut by typing the target path, named "安全卫士".

#include "questions/s05/shortcut_wizard_step.h"

namespace ctm1112 {

// Describes one typed-shortcut task as data and leaves the building of its steps to a shared
// helper, which also receives the two edit members.
class CTM1112 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        // Being static, the description is set up on the first call and reused for later steps.
        static const TypedShortcut shortcut {
            .target = "c:\\program files\\360\\360safe.exe",
            .next = { 298, 303 },
            .nameEdit = { 178, 87, 454, 102 },
            .proposed = "360safe.exe",
            .finish = { 298, 301 },
            .name = "安全卫士",
        };
        BuildTypedShortcutStep(StepFrame(n), n, shortcut, m_pTargetEdit, m_pNameEdit);
    }

    CEditEx* m_pTargetEdit { nullptr };
    CEditEx* m_pNameEdit { nullptr };
};
STUDIO_QUESTION(1112, CTM1112);

} // namespace ctm1112

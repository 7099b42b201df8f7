/*
 * Leaves the steps to BuildNameSearchStep. The wanted name must stay in lower case, because
 * Fold::Lower lets the typed text match in any letter case.
 */
#include "questions/s07/search_steps.h"

namespace ctm1178 {

// Search for every ".wav" file.
class CTM1178 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        BuildNameSearchStep(*this, n,
            { .searchButton = { 263, 112 },
                .nameField = { 111, 276, 239, 291 },
                .name = "*.wav",
                .fold = Fold::Lower });
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
    CEditEx* m_pNameEdit { nullptr };
};
STUDIO_QUESTION(1178, CTM1178);

} // namespace ctm1178

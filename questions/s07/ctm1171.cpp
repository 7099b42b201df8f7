/*
 * Passes each step number straight to BuildNameSearchStep with one fixed description, so this
 * class sets only the positions, the wanted name and how strictly it is compared.
 */
#include "questions/s07/search_steps.h"

namespace ctm1171 {

// Search for "考试大纲" by name, typed exactly.
class CTM1171 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        BuildNameSearchStep(*this, n,
            { .searchButton = { 266, 112 },
                .nameField = { 111, 276, 238, 291 },
                .name = "考试大纲",
                .fold = Fold::Exact });
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
    CEditEx* m_pNameEdit { nullptr };
};
STUDIO_QUESTION(1171, CTM1171);

} // namespace ctm1171

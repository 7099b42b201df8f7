#include "questions/s07/search_steps.h"

namespace ctm1176 {

// Search for the names beginning with "ks"; the search shows the results step after next. Enter counts
// only while the key state reports it down.
class CTM1176 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        BuildNameSearchStep(*this, n,
            { .searchButton = { 265, 112 },
                .nameField = { 112, 277, 239, 291 },
                .name = "ks*",
                .fold = Fold::Lower,
                .target = 4,
                .enterTestsKeyState = true });
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
    CEditEx* m_pNameEdit { nullptr };
};
STUDIO_QUESTION(1176, CTM1176);

} // namespace ctm1176

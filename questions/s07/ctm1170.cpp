#include "questions/s07/search_steps.h"

namespace ctm1170 {

// Search for every ".dll" file: a click in the window first, then the search pane.
class CTM1170 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        BuildNameSearchStep(*this, n,
            { .clickBefore = Rect(160, 371, 231, 382),
                .searchButton = { 264, 113 },
                .nameField = { 111, 276, 238, 291 },
                .name = "*.dll",
                .fold = Fold::Lower });
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
    CEditEx* m_pNameEdit { nullptr };
};
STUDIO_QUESTION(1170, CTM1170);

} // namespace ctm1170

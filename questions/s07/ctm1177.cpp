#include "questions/s07/search_steps.h"

namespace ctm1177 {

// Search for every ".txt" file after two clicks in the pane.
class CTM1177 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        BuildNameSearchStep(*this, n,
            { .searchButton = { 263, 112 },
                .clicksAfter = { Rect(224, 374, 240, 390), Rect(121, 295, 212, 306) },
                .nameField = { 111, 276, 239, 291 },
                .name = "*.txt",
                .fold = Fold::Lower });
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
    CEditEx* m_pNameEdit { nullptr };
};
STUDIO_QUESTION(1177, CTM1177);

} // namespace ctm1177

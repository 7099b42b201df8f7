#include "questions/s07/search_steps.h"

namespace ctm1180 {

// Search for "考试大纲.doc", the extension in any letter case.
class CTM1180 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        BuildNameSearchStep(*this, n,
            { .searchButton = { 263, 112 },
                .nameField = { 111, 276, 239, 291 },
                .name = "考试大纲.doc",
                .fold = Fold::Lower });
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
    CEditEx* m_pNameEdit { nullptr };
};
STUDIO_QUESTION(1180, CTM1180);

} // namespace ctm1180

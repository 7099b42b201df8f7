#include "questions/s07/search_steps.h"

namespace ctm1182 {

// Search for "学习计划.doc", the extension in any letter case.
class CTM1182 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        BuildNameSearchStep(*this, n,
            { .searchButton = { 263, 112 },
                .nameField = { 112, 278, 240, 290 },
                .name = "学习计划.doc",
                .fold = Fold::Lower });
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
    CEditEx* m_pNameEdit { nullptr };
};
STUDIO_QUESTION(1182, CTM1182);

} // namespace ctm1182

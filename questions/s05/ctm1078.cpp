// Close a folder window from its File menu.
#include "questions/kit/menu_bar_rows.h"

namespace ctm1078 {

// Builds step 1 alone, where choosing one File menu item leads onward.
class CTM1078 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n != 1)
            return;
        CFrame* frame = StepFrame(n);
        m_pMenuBar = MakeMenuBar(frame, 37, 49, MenuBarOf<CTM1078>);
        m_pMenuBar->BuildFileMenu();
        // Both pointers are read from the bar here, so the bar and its File menu are made first.
        Rules(frame, n,
            { MenuBarItem(m_pMenuBar, m_pMenuBar->m_pItemFile06, { m_pMenuBar->m_pTitleFile }, MethodNext(1)),
                MenuBarClosesOnPress(m_pMenuBar) });
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
};

STUDIO_QUESTION(1078, CTM1078);

} // namespace ctm1078

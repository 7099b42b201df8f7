// Close a folder window from its File menu.
#include "questions/s05/folder_window_step.h"

namespace {

class CTM1078 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n != 1)
            return;
        CFrame* frame = StepFrame(n);
        m_pMenuBar = MakeFolderBar(frame, 37, 49, FolderBarOf<CTM1078>);
        m_pMenuBar->BuildFileMenu();
        Rules(frame, n,
            { FolderBarItem(frame, m_pMenuBar->m_pTitleFile, m_pMenuBar->m_pItemFile06, Next(1)),
                FolderBarClosesOnPress() });
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
};

} // namespace

STUDIO_QUESTION(1078, CTM1078);

// One click on the place the task names, then the fourth item of the folder window's View menu.
#include "questions/s05/folder_window_step.h"

namespace {

class CTM1090 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { { .on = On::Press, .area = { { 159, 367, 229, 377 } }, .lead = Next(1) } });
            break;
        case 2:
            m_pMenuBar = MakeFolderBar(frame, 89, 60, FolderBarOf<CTM1090>);
            m_pMenuBar->BuildViewMenu();
            Rules(frame, n,
                { FolderBarItem(frame, m_pMenuBar->m_pTitleView, m_pMenuBar->m_pItemView04, Next(1)),
                    FolderBarClosesOnPress() });
            break;
        }
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
};

} // namespace

STUDIO_QUESTION(1090, CTM1090);

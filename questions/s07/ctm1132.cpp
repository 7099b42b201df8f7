// Open Explorer from the context menu of My Computer, then choose three entries of its View menu in turn,
// each step on a menu bar of its own.
#include "questions/kit/folder_question.h"

namespace ctm1132 {

class CTM1132 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { ExplorerFromMyComputer(Rect(13, 86, 62, 129), MethodTo(1, 2)) });
            break;
        case 2: {
            CMenu_FolderMain* bar = WithViewMenu(StepMenuBar<CMenu_FolderMain>(frame, n, 108, 68));
            Rules(frame, n,
                { MenuBarItem(bar, bar->m_pItemView02, { bar->m_pTitleView }, MethodNext(1)),
                    MenuBarClosesOnPress(bar) });
            break;
        }
        case 3:
        case 4: {
            CMenu_FolderMain* bar = WithViewMenu(StepMenuBar<CMenu_FolderMain>(frame, n, 108, 68));
            bar->BuildView01Submenu();
            CButtonST* item = n == 3 ? bar->m_pItemView01_01 : bar->m_pItemView01_02;
            Rules(frame, n,
                { MenuBarItem(bar, item, { bar->m_pTitleView, bar->m_pItemView01 }, MethodNext(1)),
                    MenuBarClosesOnPress(bar) });
            break;
        }
        }
    }
};

STUDIO_QUESTION(1132, CTM1132);

} // namespace ctm1132

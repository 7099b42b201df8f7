// Open Explorer from the context menu of My Computer, then choose the second entry of its View menu,
// shown with this question's own pictures.
#include "questions/kit/folder_question.h"

namespace ctm1133 {

class CTM1133 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { ExplorerFromMyComputer(Rect(13, 86, 62, 129), MethodTo(1, 2)) });
            break;
        case 2:
            m_pMenuBar = WithViewMenu(MakeMenuBar(frame, 108, 68, MenuBarOf<CTM1133>));
            ShowItemAs(m_pMenuBar->m_pItemView02, "menu_FolderMain\\btn_view_02_ztl");
            Rules(frame, n,
                { MenuBarItem(m_pMenuBar, m_pMenuBar->m_pItemView02, { m_pMenuBar->m_pTitleView }, MethodNext(1)),
                    MenuBarClosesOnPress(m_pMenuBar) });
            break;
        }
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
};

STUDIO_QUESTION(1133, CTM1133);

} // namespace ctm1133

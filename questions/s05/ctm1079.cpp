// Choose the second item of a folder window's View menu, shown with the pictures of its ticked state.
#include "questions/kit/menu_bar_rows.h"

namespace ctm1079 {

class CTM1079 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n != 1)
            return;
        CFrame* frame = StepFrame(n);
        m_pMenuBar = MakeMenuBar(frame, 37, 49, MenuBarOf<CTM1079>);
        m_pMenuBar->BuildViewMenu();
        m_pMenuBar->m_pItemView02->SetBitmaps(SharedImage("menu_foldermain\\btn_view_02_ztl_in.jpg"), 0,
            SharedImage("menu_foldermain\\btn_view_02_ztl_out.jpg"), 0);
        Rules(frame, n,
            { MenuBarItem(m_pMenuBar, m_pMenuBar->m_pItemView02, { m_pMenuBar->m_pTitleView }, MethodNext(1)),
                MenuBarClosesOnPress(m_pMenuBar) });
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
};

STUDIO_QUESTION(1079, CTM1079);

} // namespace ctm1079

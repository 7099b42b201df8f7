// Switch a picture folder to the filmstrip view: with the View menu, whose fourth entry this folder names
// "幻灯片", or the context menu of its background.
#include "questions/kit/folder_question.h"

namespace ctm1149 {

class CTM1149 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n != 1)
            return;
        CFrame* frame = StepFrame(n);
        m_pMenuBar = WithViewMenu(MakeMenuBar(frame, 104, 82, MenuBarOf<CTM1149>));
        ShowItemAs(m_pMenuBar->m_pItemView04, "menu_foldermain\\bk_view_04_ck");
        Rules(frame, n,
            {
                MenuBarItem(m_pMenuBar, m_pMenuBar->m_pItemView04, { m_pMenuBar->m_pTitleView }, MethodNext(1)),
                RightClickIn(Rect(307, 173, 720, 528), FolderBackgroundMenu(33603 /* 幻灯片(&P) */), MethodNext(2)),
                MenuBarClosesOnPress(m_pMenuBar),
            });
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
};

STUDIO_QUESTION(1149, CTM1149);

} // namespace ctm1149

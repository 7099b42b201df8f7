// Make a new briefcase: File > New > Briefcase of the folder window, or New > Briefcase of the folder's
// context menu.

#include "questions/kit/context_menus.h"
#include "questions/kit/menu_bar_rows.h"

namespace ctm1094 {

class CTM1094 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n != 1)
            return;
        CFrame* frame = StepFrame(n);
        m_pMenuBar = MakeMenuBar(frame, 89, 60, MenuBarOf<CTM1094>);
        m_pMenuBar->BuildFileMenu();
        m_pMenuBar->BuildFile01Submenu();
        Rules(frame, n,
            {
                MenuBarItem(m_pMenuBar, m_pMenuBar->m_pItemFile01_03,
                    { m_pMenuBar->m_pTitleFile, m_pMenuBar->m_pItemFile01 }, MethodNext(1)),
                MenuBarClosesOnPress(m_pMenuBar),
                { .on = On::RightPress,
                    .area = { Span("[300,710]", "[260,500]") },
                    .menu = FolderAreaMenu(32827), // 公文包
                    .lead = MethodNext(2) },
            });
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
};
STUDIO_QUESTION(1094, CTM1094);

} // namespace ctm1094

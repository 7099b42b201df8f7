// Arrange the icons by type: select and open the folder icon, then View > Arrange Icons By > Type, or the
// same entry of the folder's context menu.

#include "questions/kit/context_menus.h"
#include "questions/kit/menu_bar_rows.h"
#include "questions/s05/open_icon_step.h"

namespace ctm1096 {

class CTM1096 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        const Box icon = Span("[12,64]", "[0,49]");
        if (BuildOpenIconStep(frame, n, icon, Span("[12,70]", "[1,54]"), { 261, { 33600 } }))
            return;
        switch (n) {
        case 3:
            m_pMenuBar = MakeMenuBar(frame, 89, 59, MenuBarOf<CTM1096>);
            m_pMenuBar->BuildViewMenu();
            m_pMenuBar->BuildView09Submenu();
            Rules(frame, n,
                {
                    MenuBarItem(m_pMenuBar, m_pMenuBar->m_pItemView09_03,
                        { m_pMenuBar->m_pTitleView, m_pMenuBar->m_pItemView09 }, MethodNext(1)),
                    MenuBarClosesOnPress(m_pMenuBar),
                    { .on = On::RightPress,
                        .area = { Span("[300,710]", "[260,500]") },
                        .menu = FolderAreaMenu(32816), // 类型(&T)
                        .lead = MethodNext(2) },
                });
            break;
        }
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
};
STUDIO_QUESTION(1096, CTM1096);

} // namespace ctm1096

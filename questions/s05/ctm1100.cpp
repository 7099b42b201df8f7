// Show the Favorites bar: View > Explorer Bar > Favorites, or Ctrl+I.

#include "questions/kit/menu_bar_rows.h"

namespace ctm1100 {

class CTM1100 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n != 1)
            return;
        CFrame* frame = StepFrame(n);
        m_pMenuBar = MakeMenuBar(frame, 55, 74, MenuBarOf<CTM1100>);
        // The menu and its submenu are built before the rules, which read their item pointers from
        // the bar.
        m_pMenuBar->BuildViewMenu();
        m_pMenuBar->BuildView03Submenu();
        Rules(frame, n,
            {
                MenuBarItem(m_pMenuBar, m_pMenuBar->m_pItemView03_02,
                    { m_pMenuBar->m_pTitleView, m_pMenuBar->m_pItemView03 }, MethodNext(1)),
                MenuBarClosesOnPress(m_pMenuBar),
                { .on = On::Key, .key = 'I', .mods = kCtrl, .lead = MethodNext(2) },
            });
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
};
STUDIO_QUESTION(1100, CTM1100);

} // namespace ctm1100

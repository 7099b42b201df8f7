// One click on the place the task names, then the fourth item of the folder window's View menu.
#include "questions/kit/menu_bar_rows.h"

namespace ctm1090 {

class CTM1090 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { { .on = On::Press, .area = { { 159, 367, 229, 377 } }, .lead = MethodNext(1) } });
            break;
        case 2:
            m_pMenuBar = MakeMenuBar(frame, 89, 60, MenuBarOf<CTM1090>);
            m_pMenuBar->BuildViewMenu();
            Rules(frame, n,
                { MenuBarItem(m_pMenuBar, m_pMenuBar->m_pItemView04, { m_pMenuBar->m_pTitleView }, MethodNext(1)),
                    MenuBarClosesOnPress(m_pMenuBar) });
            break;
        }
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
};

STUDIO_QUESTION(1090, CTM1090);

} // namespace ctm1090

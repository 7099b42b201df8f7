// Switch a folder window to the tiles view: with the View menu of its menu bar, the View button of its
// toolbar or the context menu of its background.
#include "questions/s07/view_button.h"

namespace ctm1146 {

class CTM1146 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n != 1)
            return;
        CFrame* frame = StepFrame(n);
        m_pMenuBar = WithViewMenu(MakeMenuBar(frame, 108, 68, MenuBarOf<CTM1146>));
        Rules(frame, n,
            {
                MenuBarItem(m_pMenuBar, m_pMenuBar->m_pItemView05, { m_pMenuBar->m_pTitleView }, MethodNext(1)),
                ViewButton({ .at = { 424, 91 },
                               .live = Rect(423, 91, 462, 126),
                               .menuAt = { 424, 132 },
                               .ticked = 32918 /* 图标(N) */,
                               .command = 32917 /* 平铺(H) */ },
                    MethodTo(2, 2)),
                RightClickIn(Rect(309, 156, 709, 506), FolderBackgroundMenu(33180 /* 平铺(&S) */), MethodNext(3)),
                MenuBarClosesOnPress(m_pMenuBar),
            });
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
};

STUDIO_QUESTION(1146, CTM1146);

} // namespace ctm1146

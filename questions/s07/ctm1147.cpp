// Switch a folder window to the icons view: with the View menu of its menu bar, the View button of its
// toolbar or the context menu of its background.
#include "questions/s07/view_button.h"

namespace ctm1147 {

class CTM1147 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n != 1)
            return;
        CFrame* frame = StepFrame(n);
        m_pMenuBar = WithViewMenu(MakeMenuBar(frame, 108, 68, MenuBarOf<CTM1147>));
        Rules(frame, n,
            {
                MenuBarItem(m_pMenuBar, m_pMenuBar->m_pItemView06, { m_pMenuBar->m_pTitleView }, MethodNext(1)),
                ViewButton({ .at = { 424, 91 },
                               .live = Rect(423, 91, 462, 126),
                               .menuAt = { 424, 132 },
                               .ticked = 32917 /* 平铺(H) */,
                               .command = 32918 /* 图标(N) */ },
                    MethodNext(2)),
                RightClickIn(Rect(309, 156, 709, 506), FolderBackgroundMenu(33601 /* 图标(&N) */), MethodNext(3)),
                MenuBarClosesOnPress(m_pMenuBar),
            });
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
};

STUDIO_QUESTION(1147, CTM1147);

} // namespace ctm1147

// Switch a folder window to the details view: with the View menu of its menu bar, the View button of its
// toolbar or the context menu of its background.
#include "questions/s07/view_button.h"

namespace ctm1144 {

class CTM1144 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n != 1)
            return;
        CFrame* frame = StepFrame(n);
        m_pMenuBar = WithViewMenu(MakeMenuBar(frame, 2, 28, MenuBarOf<CTM1144>));
        Rules(frame, n,
            {
                MenuBarItem(m_pMenuBar, m_pMenuBar->m_pItemView08, { m_pMenuBar->m_pTitleView }, MethodNext(1)),
                ViewButton({ .at = { 318, 50 },
                               .live = Rect(316, 49, 352, 87),
                               .menuAt = { 317, 91 },
                               .ticked = 32918 /* 图标(N) */,
                               .command = 32920 /* 详细信息(D) */ },
                    MethodNext(2)),
                RightClickIn(Rect(210, 112, 779, 565), FolderBackgroundMenu(33183 /* 详细信息(&D) */), MethodNext(3)),
                MenuBarClosesOnPress(m_pMenuBar),
            });
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
};

STUDIO_QUESTION(1144, CTM1144);

} // namespace ctm1144

// Switch a folder window to the thumbnails view: with the View menu of its menu bar, the View button of its
// toolbar or the context menu of its background.
#include "questions/s07/view_button.h"

namespace ctm1145 {

class CTM1145 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n != 1)
            return;
        CFrame* frame = StepFrame(n);
        m_pMenuBar = WithViewMenu(MakeMenuBar(frame, 2, 27, MenuBarOf<CTM1145>));
        Rules(frame, n,
            {
                MenuBarItem(m_pMenuBar, m_pMenuBar->m_pItemView04, { m_pMenuBar->m_pTitleView }, MethodNext(1)),
                ViewButton({ .at = { 318, 50 },
                               .live = Rect(315, 49, 353, 88),
                               .menuAt = { 317, 91 },
                               .ticked = 32918 /* 图标(N) */,
                               .command = 32916 /* 缩略图(H) */ },
                    MethodNext(3)),
                RightClickIn(Rect(210, 148, 796, 544), FolderBackgroundMenu(33179 /* 缩略图(&H) */), MethodNext(2)),
                MenuBarClosesOnPress(m_pMenuBar),
            });
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
};

STUDIO_QUESTION(1145, CTM1145);

} // namespace ctm1145

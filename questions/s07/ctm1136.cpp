// Open Explorer from the context menu of My Computer, then arrange its icons by size: View > Arrange
// Icons By on the menu bar, or the context menu of the window's background.
#include "questions/s07/arrange_icons.h"

namespace ctm1136 {

class CTM1136 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { ExplorerFromMyComputer(Rect(13, 86, 62, 129), MethodTo(1, 2)) });
            break;
        case 2:
            m_pMenuBar = WithViewMenu(MakeMenuBar(frame, 108, 68, MenuBarOf<CTM1136>));
            Rules(frame, n,
                ArrangeIcons(m_pMenuBar,
                    { .item = 2,
                        .background = Rect(305, 176, 719, 506),
                        .command = 33185 /* 大小(&S) */,
                        .byMenu = MethodTo(2, 3) }));
            break;
        }
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
};

STUDIO_QUESTION(1136, CTM1136);

} // namespace ctm1136

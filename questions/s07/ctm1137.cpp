// Open Explorer from the context menu of My Computer, then arrange its icons by type or modified time: View > Arrange
// Icons By on the menu bar, or the context menu of the window's background.
#include "questions/s07/arrange_icons.h"

namespace ctm1137 {

class CTM1137 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { ExplorerFromMyComputer(Rect(13, 86, 62, 129), MethodNext(1)) });
            break;
        case 2:
            m_pMenuBar = WithViewMenu(MakeMenuBar(frame, 108, 68, MenuBarOf<CTM1137>));
            Rules(frame, n,
                ArrangeIcons(m_pMenuBar,
                    { .item = 3,
                        .background = Rect(305, 176, 719, 506),
                        .command = 33187 /* 类型(&T) and 修改时间(&M) */,
                        .byMenu = MethodNext(2) }));
            break;
        }
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
};

STUDIO_QUESTION(1137, CTM1137);

} // namespace ctm1137

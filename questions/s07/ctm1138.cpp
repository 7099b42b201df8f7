// Arrange the icons of an open folder window by type or modified time: View > Arrange Icons By on the menu bar, or
// the context menu of the window's background.
#include "questions/s07/arrange_icons.h"

namespace ctm1138 {

class CTM1138 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n != 1)
            return;
        CFrame* frame = StepFrame(n);
        m_pMenuBar = WithViewMenu(MakeMenuBar(frame, 108, 68, MenuBarOf<CTM1138>));
        Rules(frame, n,
            ArrangeIcons(m_pMenuBar,
                { .item = 4,
                    .background = Rect(306, 158, 705, 500),
                    .command = 33187 /* 类型(&T) and 修改时间(&M) */,
                    .byMenu = MethodNext(2) }));
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
};

STUDIO_QUESTION(1138, CTM1138);

} // namespace ctm1138

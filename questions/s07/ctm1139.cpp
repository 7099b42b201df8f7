// Arrange the icons of an open folder window by groups: View > Arrange Icons By on the menu bar, or
// the context menu of the window's background.
#include "questions/s07/arrange_icons.h"

namespace ctm1139 {

class CTM1139 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n != 1)
            return;
        CFrame* frame = StepFrame(n);
        m_pMenuBar = WithViewMenu(MakeMenuBar(frame, 108, 68, MenuBarOf<CTM1139>));
        Rules(frame, n,
            ArrangeIcons(m_pMenuBar,
                { .item = 5,
                    .background = Rect(306, 158, 705, 500),
                    .command = 33188 /* 按组排列(&G) */,
                    .byMenu = MethodNext(2) }));
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
};

STUDIO_QUESTION(1139, CTM1139);

} // namespace ctm1139

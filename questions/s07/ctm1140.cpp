// Arrange the icons of an open folder window by name: View > Arrange Icons By on the menu bar, or
// the context menu of the window's background.
#include "questions/s07/arrange_icons.h"

namespace ctm1140 {

class CTM1140 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n != 1)
            return;
        CFrame* frame = StepFrame(n);
        m_pMenuBar = WithViewMenu(MakeMenuBar(frame, 108, 68, MenuBarOf<CTM1140>));
        Rules(frame, n, ArrangeIcons(m_pMenuBar, kByName));
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
};

STUDIO_QUESTION(1140, CTM1140);

} // namespace ctm1140

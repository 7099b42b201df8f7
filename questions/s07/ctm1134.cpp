// Open Explorer from the context menu of My Computer, then arrange its icons by name: View > Arrange
// Icons By on the menu bar, or the context menu of the window's background.
#include "questions/s07/arrange_icons.h"

namespace ctm1134 {

class CTM1134 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { ExplorerFromMyComputer(Rect(13, 86, 62, 129), MethodTo(1, 2)) });
            break;
        case 2:
            m_pMenuBar = WithViewMenu(MakeMenuBar(frame, 108, 68, MenuBarOf<CTM1134>));
            Rules(frame, n, ArrangeIcons(m_pMenuBar, kByName));
            break;
        }
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
};

STUDIO_QUESTION(1134, CTM1134);

} // namespace ctm1134

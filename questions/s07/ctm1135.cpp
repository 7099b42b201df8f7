// Open Explorer from the context menu of My Computer, then arrange its icons by name: View > Arrange
// Icons By on the menu bar, or the context menu of the window's background.
#include "questions/s07/arrange_icons.h"

namespace ctm1135 {

class CTM1135 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { ExplorerFromMyComputer(Rect(13, 86, 62, 129), MethodNext(1)) });
            break;
        case 2:
            m_pMenuBar = WithViewMenu(MakeMenuBar(frame, 108, 68, MenuBarOf<CTM1135>));
            Rules(frame, n, ArrangeIcons(m_pMenuBar, kByName));
            break;
        }
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
};

STUDIO_QUESTION(1135, CTM1135);

} // namespace ctm1135

// The folder's items shown as details (View > Details, or the context menu's 详细信息) and arranged by name
// (View > Arrange Icons By > Name, or the context menu's 名称), then one click on the first item.
#include "questions/s13/folder_window.h"

namespace ctm1535 {

const Box kFolderArea = Xy(215, 795, 399, 568);

class CTM1535 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: {
            auto* bar = FolderMenuBar(frame, n);
            bar->BuildViewMenu();
            Rules(frame, n,
                {
                    MenuBarItem(bar, bar->m_pItemView08, { bar->m_pTitleView }, MethodNext(1)),
                    RightMenuIn(kFolderArea, 220, kMenuBelow, 33183 /* 详细信息(&D) */, MethodNext(2)),
                    MenuBarClosesOnPress(bar),
                });
            break;
        }
        case 2: {
            auto* bar = FolderMenuBar(frame, n);
            bar->BuildViewMenu();
            bar->BuildView09Submenu();
            Rules(frame, n,
                {
                    MenuBarItem(bar, bar->m_pItemView09_01, { bar->m_pTitleView, bar->m_pItemView09 }, MethodNext(1)),
                    RightMenuIn(kFolderArea, 220, kMenuBelow, 33184 /* 名称(&N) */, MethodNext(2)),
                    MenuBarClosesOnPress(bar),
                });
            break;
        }
        case 3:
            Rules(frame, n, { PressIn(Xy(210, 389, 124, 144), MethodNext(1)) });
            break;
        }
    }
};

STUDIO_QUESTION(1535, CTM1535);

} // namespace ctm1535

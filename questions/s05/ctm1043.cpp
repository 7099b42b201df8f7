#include "questions/kit/dialog_foot.h"
#include "questions/kit/menu_bar_rows.h"
#include "questions/s05/desktop_menu.h"

namespace ctm1043 {

// Folder Options: OK, Cancel and its close box.
constexpr DialogFoot kFolderOptionsFoot { { 153, 453, "btn_ok" }, { 234, 453, "btn_cancel" }, {},
    Xy(371, 393, 17, 38) };

// What's This in Folder Options: open My Computer, Tools > Folder Options on its menu bar, the dialog's
// question-mark button, then an option of the dialog.
class CTM1043 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: // the My Computer icon
            Rules(frame, n, { PressIn(Xy(12, 63, 83, 133), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, OpenIconThreeWays(Xy(12, 63, 83, 133)));
            break;
        case 3:
            m_pMenuBar = MakeMenuBar(frame, 8, 27, MenuBarOf<CTM1043>);
            m_pMenuBar->BuildToolsMenu();
            Rules(frame, n,
                {
                    MenuBarItem(m_pMenuBar, m_pMenuBar->m_pItemTools04, { m_pMenuBar->m_pTitleTools },
                        MethodNext(1)), // Folder Options
                    MenuBarClosesOnPress(m_pMenuBar),
                });
            break;
        case 4:
            Rules(frame, n,
                {
                    PressIn(Xy(349, 370, 17, 38), MethodNext(1)), // the question-mark button
                    kFolderOptionsFoot.Ok(ShowStep(3)),
                    kFolderOptionsFoot.Cancel(ShowStep(3)),
                });
            break;
        case 5:
            Rules(frame, n,
                {
                    PressIn(Xy(102, 276, 170, 185), MethodNext(1)), // an option of the dialog
                    kFolderOptionsFoot.Close(ShowStep(3)),
                });
            break;
        }
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
};
STUDIO_QUESTION(1043, CTM1043);

} // namespace ctm1043

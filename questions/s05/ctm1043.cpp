#include "questions/s05/desktop_menu.h"
#include "shell/menu_folder_main.h"

// What's This in Folder Options: open My Computer, Tools > Folder Options on its menu bar, the dialog's
// question-mark button, then an option of the dialog.
class CTM1043 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: // the My Computer icon
            Rules(frame, n, { PressIn(Xy(12, 63, 83, 133), Next(1)) });
            break;
        case 2:
            Rules(frame, n, OpenIconThreeWays(Xy(12, 63, 83, 133)));
            break;
        case 3:
            m_pMenuBar = new CMenu_FolderMain(frame, 8, 27);
            g_pfnGetMenu_FolderMain = GetMenuBar;
            m_pMenuBar->BuildToolsMenu();
            frame->m_blinkCtrls.push_back(m_pMenuBar->m_pItemTools04);
            frame->m_blinkCtrls.push_back(m_pMenuBar->m_pTitleTools);
            Rules(frame, n,
                {
                    { .on = On::Click, // Folder Options
                        .control = m_pMenuBar->m_pItemTools04,
                        .through = { m_pMenuBar->m_pTitleTools },
                        .closes = CloseMenuBar,
                        .lead = Next(1) },
                    { .on = On::Press, .closes = CloseMenuBar }, // a press elsewhere only closes the bar
                });
            break;
        case 4:
            Rules(frame, n,
                {
                    PressIn(Xy(349, 370, 17, 38), Next(1)), // the question-mark button
                    ClickOn({ 153, 453, "btn_ok" }, Back(3)),
                    ClickOn({ 234, 453, "btn_cancel" }, Back(3)),
                });
            break;
        case 5:
            Rules(frame, n,
                {
                    PressIn(Xy(102, 276, 170, 185), Next(1)), // an option of the dialog
                    PressIn(Xy(371, 393, 17, 38), Back(3)), // the close box
                });
            break;
        }
    }

    static CMenu_FolderMain* GetMenuBar()
    {
        auto* question = dynamic_cast<CTM1043*>(g_pCurQuestion);
        return question ? question->m_pMenuBar : nullptr;
    }
    static int CloseMenuBar(CWnd*)
    {
        if (CMenu_FolderMain* bar = GetMenuBar()) {
            bar->m_bOpen = FALSE;
            bar->CloseAll();
        }
        return 0;
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
};
STUDIO_QUESTION(1043, CTM1043);

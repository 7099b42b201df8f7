#include "questions/kit/menu_bar_rows.h"
#include "questions/kit/step_menus.h"
#include "questions/s08/control_panel_rows.h"
#include "shell/menu_folder_main.h"

// A printer's properties from the folder's File menu (or the printer's menu), the Advanced page, an option
// chosen, then OK or Apply. Cancel, the close box and the buttons before the option go back to the folder.
class CTM1291 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        const Box closeBox = Xy(452, 472, 34, 54);
        switch (n) {
        case 1: {
            auto* bar = StepMenuBar<CMenu_FolderMain>(frame, n, 102, 58);
            bar->BuildFileMenu();
            Rules(frame, n,
                {
                    MenuBarItem(bar, bar->m_pItemFile05, { bar->m_pTitleFile }, MethodNext(1)), // 属性(R)
                    PrinterMenu(Xy(312, 370, 149, 246), 32788 /* 属性(&R) */, MethodTo(2, 2)),
                    MenuBarClosesOnPress(bar),
                });
            break;
        }
        case 2:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 178, 66, "btn_gaoji" }), MethodNext(1)),
                    ClickOn({ 233, 425, "btn_ok" }, ShowStep(1)),
                    ClickOn({ 314, 425, "btn_qx" }, ShowStep(1)),
                    PressIn(closeBox, ShowStep(1)),
                });
            break;
        case 3: // the Advanced page
            Rules(frame, n,
                {
                    PressIn(Xy(44, 295, 205, 221), MethodNext(1)),
                    ClickOn({ 232, 424, "btn_ok" }, ShowStep(1)),
                    ClickOn({ 313, 424, "btn_qx" }, ShowStep(1)),
                    ClickOn({ 394, 424, "btn_app" }, ShowStep(1)),
                    PressIn(closeBox, ShowStep(1)),
                });
            break;
        case 4:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 233, 425, "btn_ok" }), MethodNext(1)),
                    ClickOn({ 394, 425, "btn_app" }, MethodNext(1)), ClickOn({ 314, 425, "btn_qx" }, ShowStep(1)),
                    PressIn(closeBox, ShowStep(1)),
                    PressIn(Xy(44, 175, 269, 286), ShowStep(3)), // the option chosen before
                });
            break;
        }
    }
};
STUDIO_QUESTION(1291, CTM1291);

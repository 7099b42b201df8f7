#include "questions/kit/menu_bar_rows.h"
#include "questions/kit/step_menus.h"
#include "questions/s08/control_panel_rows.h"
#include "shell/menu_folder_main.h"

namespace ctm1291 {

// A printer's properties from the folder's File menu (or the printer's menu), the Advanced page, an option
// chosen, then OK or Apply. Cancel, the close box and the buttons before the option go back to the folder.

// The printer's Properties, its buttons a pixel higher and to the left on the Advanced page's first screen.
constexpr DialogFoot kPrinterFoot { { 233, 425, "btn_ok" }, { 314, 425, "btn_qx" }, { 394, 425, "btn_app" },
    Xy(452, 472, 34, 54) };
constexpr DialogFoot kAdvancedFoot { { 232, 424, "btn_ok" }, { 313, 424, "btn_qx" }, { 394, 424, "btn_app" },
    kPrinterFoot.close };

class CTM1291 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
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
            Rules(frame, n, kPrinterFoot.Rows(ClickOn(Blinking({ 178, 66, "btn_gaoji" }), MethodNext(1)), 1));
            break;
        case 3: // the Advanced page
            Rules(frame, n, kAdvancedFoot.RowsWithApply(PressIn(Xy(44, 295, 205, 221), MethodNext(1)), 1));
            break;
        case 4:
            Rules(frame, n,
                {
                    kPrinterFoot.BlinkingOk(MethodNext(1)), kPrinterFoot.Apply(MethodNext(1)),
                    kPrinterFoot.Cancel(ShowStep(1)), kPrinterFoot.Close(ShowStep(1)),
                    PressIn(Xy(44, 175, 269, 286), ShowStep(3)), // the option chosen before
                });
            break;
        }
    }
};
STUDIO_QUESTION(1291, CTM1291);

} // namespace ctm1291

#include "questions/kit/start_menu_rows.h"
#include "questions/kit/step_menus.h"
#include "questions/s08/control_panel_rows.h"

namespace ctm1287 {

// Printers and Faxes from the Start menu, a printer made the default with its menu.
class CTM1287 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: {
            CTbXPSMenu* menu = StepStartMenu(frame, n);
            Rules(frame, n,
                {
                    StartMenuItem(frame, menu, 14, MethodNext(1)), // 打印机和传真
                    StartMenuClosesOnPress(),
                });
            break;
        }
        case 2: // the printer
            Rules(frame, n, { PrinterMenu(Xy(313, 366, 151, 244), 33053 /* 设为默认打印机(&F) */, MethodTo(1, 3)) });
            break;
        }
    }
};
STUDIO_QUESTION(1287, CTM1287);

} // namespace ctm1287

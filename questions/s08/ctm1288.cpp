#include "questions/kit/start_menu_rows.h"
#include "questions/kit/step_menus.h"
#include "questions/s08/control_panel_rows.h"

namespace ctm1288 {

// The Control Panel from the Start menu, on to a printer through two clicks, the printer deleted with its
// menu and the deletion confirmed; No goes back to the printer.
class CTM1288 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: {
            CTbXPSMenu* menu = StepStartMenu(frame, n);
            Rules(frame, n,
                {
                    StartMenuItem(frame, menu, 12, MethodNext(1)), // 控制面板
                    StartMenuClosesOnPress(),
                });
            break;
        }
        case 2:
            Rules(frame, n, { PressIn(Xy(507, 660, 205, 245), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n, { PressIn(Xy(323, 440, 361, 391), MethodNext(1)) });
            break;
        case 4: // the printer
            Rules(frame, n, { PrinterMenu(Xy(399, 431, 149, 194), 32930 /* 删除(&D) */, MethodTo(1, 5)) });
            break;
        case 5: // the confirm: Yes, No
            Rules(frame, n,
                {
                    PressIn(Xy(351, 425, 346, 367), MethodNext(1)),
                    PressIn(Xy(432, 507, 346, 367), ShowStep(4)),
                });
            break;
        }
    }
};
STUDIO_QUESTION(1288, CTM1288);

} // namespace ctm1288

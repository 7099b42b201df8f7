#include "questions/kit/start_menu_rows.h"
#include "questions/kit/step_menus.h"
#include "questions/s08/control_panel_rows.h"

namespace ctm1253 {

// The Control Panel from the Start menu, then its switch to classic view.
class CTM1253 : public CFrameMgr {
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
            Rules(frame, n, { ClickOn(Blinking({ 50, 168, "btn_qiehuan" }), MethodNext(1)) });
            break;
        }
    }
};
STUDIO_QUESTION(1253, CTM1253);

} // namespace ctm1253

#include "questions/kit/start_menu_properties.h"

namespace ctm1032 {

// Attach a program to the Start menu from its icon's context menu (148), then click Start.
class CTM1032 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { ClickOn({ 10, 411, "btn_cuteftp.jpg", true }, MethodNext(1)) });
            break;
        case 2: // the icon
            Rules(frame, n,
                { RightMenuIn(
                    Xy(10, 71, 411, 461), 148, kMenuAbove, 32802 /* 附件到[开始]菜单(&I) */, MethodTo(1, 3)) });
            break;
        case 3:
            Rules(frame, n, { ClickOn({ 0, 570, "Menu_SMenu\\btn_start", true, "单击这里开始" }, MethodNext(1)) });
            break;
        }
    }
};
STUDIO_QUESTION(1032, CTM1032);

} // namespace ctm1032

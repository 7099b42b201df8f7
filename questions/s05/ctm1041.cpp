#include "questions/s05/desktop_menu.h"

namespace ctm1041 {

// Show the desktop icons: 排列图标(&I) > 显示桌面图标(&D) of the desktop's menu, shown without a tick.
class CTM1041 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n == 1)
            Rules(
                StepFrame(n), n, { RightMenuIn(Xy(0, 800, 0, 570), kDesktopMenu, kMenuBelow, 32842, MethodTo(1, 2)) });
    }
};
STUDIO_QUESTION(1041, CTM1041);

} // namespace ctm1041

#include "questions/s05/desktop_menu.h"

namespace ctm1042 {

// Hide the desktop icons: 排列图标(&I) > 显示桌面图标(&D), shown ticked; the icon column left of x 65 does
// not open the menu.
class CTM1042 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n == 1)
            Rules(StepFrame(n), n,
                { RightMenuIn(Xy(65, 800, 0, 570), kDesktopMenu, kMenuBelow, 32842, MethodTo(1, 2),
                    { { MenuEdit::Check, 32842 } }) });
    }
};
STUDIO_QUESTION(1042, CTM1042);

} // namespace ctm1042

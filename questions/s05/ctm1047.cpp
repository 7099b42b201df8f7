#include "questions/s05/desktop_menu.h"

namespace ctm1047 {

// Arrange the desktop icons by modification time; the paste items are greyed. The step records method 1,
// so that its hint can be done.
class CTM1047 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n == 1)
            Rules(StepFrame(n), n,
                { RightMenuIn(Xy(531, 670, 154, 479), kDesktopMenu, kMenuBelow, 32817 /* 修改时间(&M) */,
                    MethodTo(1, 2), { { MenuEdit::Grey, 32822 }, { MenuEdit::Grey, 32774 } }) });
    }
};
STUDIO_QUESTION(1047, CTM1047);

} // namespace ctm1047

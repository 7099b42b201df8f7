#include "questions/s05/taskbar_properties.h"

namespace ctm1016 {

// Show the Links toolbar, then its title (shown ticked) and its texts from the toolbar's menu (277).
class CTM1016 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                { RightMenuIn(Xy(171, 658, 571, 598), kTaskbarMenu, kMenuAbove, 32777 /* 链接(L) */, MethodTo(1, 2)) });
            break;
        case 2: // the new toolbar
            Rules(frame, n,
                { RightMenuIn(Xy(681, 728, 569, 595), 277, kMenuAboveLeft, 33746 /* 显示标题 (&W) */, MethodTo(1, 3),
                    { { MenuEdit::Check, 33746 } }) });
            break;
        case 3:
            Rules(frame, n,
                { RightMenuIn(Xy(636, 730, 570, 595), 277, kMenuAboveLeft, 33748 /* 显示文字 (&X) */, MethodNext(1)) });
            break;
        }
    }
};
STUDIO_QUESTION(1016, CTM1016);

} // namespace ctm1016

// Send a file to the desktop as a shortcut from its context menu, minimise the window (its taskbar button,
// its minimise button or the taskbar button's menu), then select the new shortcut and open it with Enter.

#include "questions/kit/step_tables.h"

namespace ctm1592 {

class CTM1592 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { DoubleClickIn(Xy(217, 319, 134, 176), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { PressIn(Xy(214, 387, 130, 176), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n,
                { RightMenuIn(Xy(213, 395, 127, 181), 148, kMenuBelow, 32804 /* 桌面快捷方式 */, MethodTo(1, 4)) });
            break;
        case 4:
            Rules(frame, n,
                {
                    PressIn(Xy(153, 172, 573, 596), MethodNext(1)),
                    PressIn(Xy(731, 752, 2, 22), MethodNext(2)),
                    RightMenuIn(Xy(180, 340, 572, 597), 226, kMenuBelow, 33421 /* 最小化(&N) */, MethodNext(3)),
                });
            break;
        case 5:
            Rules(frame, n, { PressIn(Xy(3, 78, 407, 468), MethodNext(1)) });
            break;
        case 6:
            Rules(frame, n, { KeyPress(VK_RETURN, 0, MethodNext(1)) });
            break;
        }
    }
};

STUDIO_QUESTION(1592, CTM1592);

} // namespace ctm1592

#include "questions/s05/taskbar_properties.h"

namespace ctm1015 {

// Large icons on a toolbar of the taskbar (menu 277), then lock the taskbar, whose item shows unticked.
class CTM1015 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                { RightMenuIn(Xy(632, 729, 567, 598), 277, kMenuAboveLeft, 33747 /* 大图标 (&G) */, MethodTo(1, 2)) });
            break;
        case 2:
            Rules(frame, n,
                { RightMenuIn(Xy(315, 551, 554, 593), kTaskbarMenu, kMenuAbove, 32787 /* 锁定任务栏(L) */,
                    MethodNext(1), { { MenuEdit::Uncheck, 32787 } }) });
            break;
        }
    }
};
STUDIO_QUESTION(1015, CTM1015);

} // namespace ctm1015

// Switch the user from the Task Manager: the taskbar's menu opens the Task Manager, whose Shut Down title
// (a hot-spot taken only with the pointer in its inner box) drops its menu down at a fixed place; then a
// press on the user's tile of the welcome screen.

#include "questions/kit/step_tables.h"

namespace ctm1384 {

class CTM1384 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                { RightMenuIn(Xy(294, 713, 570, 598), 137, kMenuAbove, 32786 /* 任务管理器(K) */, MethodTo(1, 2)) });
            break;
        case 2:
            Rules(frame, n,
                {
                    MenuBelowHotSpot(Blinking({ 227, 41, "btn_close" }), Xy(226, 281, 41, 58), 285, { 225, 62 },
                        33809 /* 切换用户 (&S)   WinKey+L */, MethodTo(1, 3)),
                    PressIn(Xy(385, 409, 16, 38), ShowStep(1)),
                });
            break;
        case 3:
            Rules(frame, n, { PressIn(Xy(430, 585, 300, 357), MethodNext(1)) });
            break;
        }
    }
};

STUDIO_QUESTION(1384, CTM1384);

} // namespace ctm1384

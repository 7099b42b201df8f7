// End a task in the Task Manager opened from the taskbar's context menu.

#include "questions/kit/context_menus.h"

namespace ctm1125 {

class CTM1125 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                { { .on = On::RightPress,
                    .area = { Span("[350,672]", "[572,597]") },
                    .menu = TaskbarMenu(32786), // 任务管理器(K)
                    .lead = MethodTo(1, 2) } });
            break;
        case 2:
            Rules(frame, n, { { .on = On::Click, .hotSpot = { 143, 368, "btn_end", true }, .lead = MethodNext(1) } });
            break;
        }
    }
};
STUDIO_QUESTION(1125, CTM1125);

} // namespace ctm1125

// Task Manager opened from the taskbar's menu, then its Networking and Performance tabs.

#include "questions/kit/step_tables.h"

namespace ctm1398 {

// Walks three steps with one rule each: a right press within the given area brings up the taskbar
// menu, whose item 32786 leads to step 2, and then two blinking buttons are clicked in turn.
class CTM1398 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        // A step number without a case gets its frame but no rules.
        switch (n) {
        case 1:
            Rules(frame, n,
                { { .on = On::RightPress,
                    .area = { Span("[463,654]", "[570,597]") },
                    .menu = TaskbarMenu(32786 /* 任务管理器(K) */),
                    .lead = MethodTo(1, 2) } });
            break;
        case 2:
            Rules(frame, n, { ClickOn(Blinking({ 177, 67, "btn_internet" }), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n, { ClickOn(Blinking({ 129, 67, "btn_xinneng" }), MethodNext(1)) });
            break;
        }
    }
};

STUDIO_QUESTION(1398, CTM1398);

} // namespace ctm1398

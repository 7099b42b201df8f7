// Open the Task Manager with Ctrl+Alt+Delete, select the task and end it. Each step is recorded, so that
// its hint line counts as done.

#include "engine/question_rules.h"

namespace ctm1126 {

class CTM1126 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { { .on = On::Key, .key = VK_DELETE, .mods = kCtrl | kAlt, .lead = MethodNext(1) } });
            break;
        case 2:
            Rules(frame, n, { { .on = On::Press, .area = { Span("[46,345]", "[139,152]") }, .lead = MethodNext(1) } });
            break;
        case 3:
            Rules(frame, n, { { .on = On::Click, .hotSpot = { 143, 368, "btn_end", true }, .lead = MethodNext(1) } });
            break;
        }
    }
};
STUDIO_QUESTION(1126, CTM1126);

} // namespace ctm1126

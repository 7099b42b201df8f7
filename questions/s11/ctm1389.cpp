// Lock the taskbar from its menu, show the title of the toolbar at its left from the toolbar's menu, then
// drag the taskbar's top edge up into the desktop.

#include "questions/kit/step_tables.h"

namespace ctm1389 {

class CTM1389 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                { RightMenuIn(Xy(97, 722, 570, 597), 137, kMenuAbove, 32787 /* 锁定任务栏(L) */, MethodTo(1, 2)) });
            break;
        case 2:
            Rules(frame, n,
                { RightMenuIn(Xy(103, 157, 570, 597), 277, kMenuAbove, 33746 /* 显示标题 (&W) */, MethodTo(1, 3)) });
            break;
        case 3:
            Rules(frame, n,
                { { .on = On::Drag,
                    .area = { Xy(2, 796, 383, 561) },
                    .drag = DragOf { .from = { Xy(2, 798, 563, 572) } },
                    .lead = MethodNext(1) } });
            break;
        }
    }
};

STUDIO_QUESTION(1389, CTM1389);

} // namespace ctm1389

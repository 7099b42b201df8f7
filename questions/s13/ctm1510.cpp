// Unlock the taskbar from its menu ("锁定任务栏(L)"), then drag its top edge down; the pointer shows the cross
// over the edge while no drag runs.
#include "questions/kit/kit.h"

namespace ctm1510 {

constexpr Box kTopEdge = Xy(2, 798, 561, 576);
constexpr Box kLowered = Xy(2, 798, 575, 598);

class CTM1510 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                { RightMenuIn(Xy(169, 677, 570, 596), 137, kMenuAbove, 32787 /* 锁定任务栏(L) */, MethodTo(1, 2)) });
            break;
        case 2: // a release outside the lowered band only ends the drag
            Rules(frame, n,
                { { .on = On::Drag,
                    .area = { kLowered },
                    .drag = DragOf { .from = { kTopEdge } },
                    .lead = MethodNext(1) } });
            break;
        }
    }
};

STUDIO_QUESTION(1510, CTM1510);

} // namespace ctm1510

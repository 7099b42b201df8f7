// Select the taskbar, drag it with the right button to an edge of the screen, and choose where it stays.
// The pointer shows the cross over the start and over the edges while no drag runs.

#include "questions/kit/kit.h"

namespace ctm1397 {

class CTM1397 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(320, 365, 401, 417), MethodNext(1)) });
            break;
        case 2: // the four edge bands overlap in the corners; a release in any of them counts
            Rules(frame, n,
                { { .on = On::Drag,
                    .area = { Xy(1, 108, 1, 567), Xy(1, 796, 1, 113), Xy(708, 798, 1, 570), Xy(2, 798, 522, 567) },
                    .drag = DragOf { .from = { Xy(320, 368, 400, 420) }, .rightButton = true },
                    .lead = MethodNext(1) } });
            break;
        case 3:
            Rules(frame, n, { PressIn(Xy(50, 221, 474, 493), MethodNext(1)) });
            break;
        }
    }
};

STUDIO_QUESTION(1397, CTM1397);

} // namespace ctm1397

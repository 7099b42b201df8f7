// One drag from the band across the lower screen to the small target above the taskbar's right end; the
// top-left 10 x 10 pixels of the drag picture, black see-through, follow the pointer.

#include "questions/kit/step_tables.h"

namespace ctm1470 {

class CTM1470 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        if (n == 1)
            Rules(frame, n,
                { { .on = On::Drag,
                    .area = { Xy(742, 795, 544, 569) },
                    .drag = DragOf { .from = { Xy(2, 652, 480, 500) }, .imageSize = { 10, 10 }, .mask = RGB(0, 0, 0) },
                    .lead = MethodNext(1) } });
    }
};

STUDIO_QUESTION(1470, CTM1470);

} // namespace ctm1470

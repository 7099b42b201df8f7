// A window brought forward (its taskbar button or its inside), dragged by its title bar to the right of the
// screen, then a picture dragged onto its target.
#include "questions/s14/accessories_two.h"

namespace ctm1585 {

class CTM1585 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                { { .on = On::Press,
                    .area = { Xy(180, 340, 573, 597), Xy(514, 701, 67, 518) },
                    .lead = MethodNext(1) } });
            break;
        case 2:
            Rules(frame, n,
                { ImageListDrag(
                    Xy(323, 698, 68, 98), { 375, 450 }, Xy(635, 798, 2, 570), MethodNext(1), kWholePicture) });
            break;
        case 3:
            Rules(frame, n,
                { { .on = On::Drag,
                    .area = { Xy(437, 517, 320, 371) },
                    .drag = DragOf { .from = { Xy(239, 333, 200, 298) },
                        .imageSize = { 96, 96 },
                        .image = "bk_drag1.jpg",
                        .mask = kWholePicture,
                        .feedback = false },
                    .lead = MethodNext(1) } });
            break;
        }
    }
};

STUDIO_QUESTION(1585, CTM1585);

} // namespace ctm1585

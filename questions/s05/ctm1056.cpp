// Drag a desktop icon onto the target area at the lower right of the screen.
#include "engine/question_rules.h"

namespace ctm1056 {

class CTM1056 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(
                frame, n, { { .on = On::Press, .area = { { 18, 243, 55, 295 } }, .lead = MethodNext(1) } }); // the icon
            break;
        case 2:
            Rules(frame, n,
                { { .on = On::Drag,
                    .area = { { 679, 459, 786, 559 } },
                    .drag = DragOf { .from = { { 17, 249, 58, 292 } }, .imageSize = { 42, 52 } },
                    .lead = MethodNext(1) } });
            break;
        }
    }
};

STUDIO_QUESTION(1056, CTM1056);

} // namespace ctm1056

// Drag the taskbar to the right edge of the screen; nothing follows the pointer while it is dragged.
#include "engine/question_rules.h"

namespace ctm1059 {

class CTM1059 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n == 1)
            Rules(StepFrame(n), n,
                { { .on = On::Drag,
                    .area = { { 756, 1, 800, 563 } }, // the right edge
                    .drag = DragOf { .from = { { 200, 573, 678, 598 } } }, // the taskbar; no image
                    .lead = MethodNext(1) } });
    }
};

STUDIO_QUESTION(1059, CTM1059);

} // namespace ctm1059

// Drag the window by its title bar into the tall strip at the right of the screen; the window's picture
// follows the pointer.
#include "engine/question_rules.h"

namespace ctm1087 {

class CTM1087 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n == 1)
            Rules(StepFrame(n), n,
                { { .on = On::Drag,
                    .area = { { 707, 19, 781, 456 } },
                    .drag
                    = DragOf { .from = { { 189, 54, 663, 76 } }, .imageSize = { 632, 481 }, .mask = RGB(0, 0, 0) },
                    .lead = MethodNext(1) } });
    }
};

STUDIO_QUESTION(1087, CTM1087);

} // namespace ctm1087

// Drag the window by its title bar to the place shown; the window's picture follows the pointer.
#include "engine/question_rules.h"

namespace ctm1084 {

class CTM1084 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n == 1)
            Rules(StepFrame(n), n,
                { { .on = On::Drag,
                    .area = { { 335, 505, 797, 562 } },
                    .drag
                    = DragOf { .from = { { 114, 19, 670, 44 } }, .imageSize = { 714, 475 }, .mask = RGB(0, 0, 0) },
                    .lead = MethodNext(1) } });
    }
};

STUDIO_QUESTION(1084, CTM1084);

} // namespace ctm1084

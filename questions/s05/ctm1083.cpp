// Close the window from its window menu.
#include "questions/kit/context_menus.h"

namespace ctm1083 {

class CTM1083 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n == 1)
            Rules(StepFrame(n), n,
                { { .on = On::RightPress,
                    .area = { { 191, 350, 574, 596 } },
                    .menu = WindowMenu(32792),
                    .lead = MethodNext(1) } });
    }
};

STUDIO_QUESTION(1083, CTM1083);

} // namespace ctm1083

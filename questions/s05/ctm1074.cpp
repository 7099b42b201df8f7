// Open My Computer from its context menu, where Open shows as the default item.
#include "engine/question_rules.h"

namespace ctm1074 {

class CTM1074 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        constexpr Box kIcon { 12, 84, 64, 128 };
        switch (n) {
        case 1:
            Rules(frame, n, { { .on = On::Press, .area = { kIcon }, .lead = MethodNext(1) } });
            break;
        case 2:
            Rules(frame, n,
                { { .on = On::RightPress,
                    .area = { kIcon },
                    .menu = MenuChoice { 187, { 32794 }, kMenuBelow, { { MenuEdit::Default, 32794 } } }, // 打开(O)
                    .lead = MethodNext(1) } });
            break;
        }
    }
};

STUDIO_QUESTION(1074, CTM1074);

} // namespace ctm1074

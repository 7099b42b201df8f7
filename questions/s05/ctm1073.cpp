// Open My Computer: select its icon, then open it from its context menu, by a double-click or with Enter.
#include "engine/question_rules.h"

namespace ctm1073 {

class CTM1073 : public CFrameMgr {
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
                {
                    { .on = On::RightPress,
                        .area = { kIcon },
                        .menu = MenuChoice { 187, { 32794 } },
                        .lead = MethodTo(1, 3) }, // 打开(O)
                    { .on = On::DoubleClick, .area = { kIcon }, .lead = MethodNext(2) },
                    { .on = On::Key, .key = VK_RETURN, .mods = kKeyDown, .lead = MethodNext(3) },
                });
            break;
        }
    }
};

STUDIO_QUESTION(1073, CTM1073);

} // namespace ctm1073

// Open My Computer: select its icon, then open it from its context menu, by a double-click or with Enter;
// the opening ways take a larger box around the icon than the selection.
#include "engine/question_rules.h"

namespace ctm1075 {

class CTM1075 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        constexpr Box kAroundIcon { 8, 81, 73, 138 };
        switch (n) {
        case 1:
            Rules(frame, n, { { .on = On::Press, .area = { { 12, 83, 66, 130 } }, .lead = MethodNext(1) } });
            break;
        case 2:
            Rules(frame, n,
                {
                    { .on = On::RightPress,
                        .area = { kAroundIcon },
                        .menu = MenuChoice { 187, { 32794 } },
                        .lead = MethodTo(1, 3) }, // 打开(O)
                    { .on = On::DoubleClick, .area = { kAroundIcon }, .lead = MethodNext(2) },
                    { .on = On::Key, .key = VK_RETURN, .lead = MethodNext(3) },
                });
            break;
        }
    }
};

STUDIO_QUESTION(1075, CTM1075);

} // namespace ctm1075

// Switch the Links toolbar off and the Address toolbar on from the taskbar's context menu.
#include "engine/question_rules.h"

namespace ctm1060 {

class CTM1060 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        constexpr Box kTaskbar { 174, 574, 627, 597 };
        switch (n) {
        case 1: // the Links toolbar shows: its item is ticked
            Rules(frame, n,
                { { .on = On::RightPress,
                    .area = { kTaskbar },
                    .menu = MenuChoice { 137, { 32777 }, kMenuAbove, { { MenuEdit::Check, 32777 } } }, // 链接(L)
                    .lead = MethodTo(1, 2) } });
            break;
        case 2:
            Rules(frame, n,
                { { .on = On::RightPress,
                    .area = { kTaskbar },
                    .menu = MenuChoice { 137, { 32776 }, kMenuAbove }, // 地址(A)
                    .lead = MethodTo(1, 3) } });
            break;
        }
    }
};

STUDIO_QUESTION(1060, CTM1060);

} // namespace ctm1060

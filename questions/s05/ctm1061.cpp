// Pin a desktop shortcut to the Start menu from its context menu, then click Start to see it there.
#include "engine/question_rules.h"

namespace ctm1061 {

class CTM1061 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                { { .on = On::Press, .area = { { 6, 407, 74, 463 } }, .lead = MethodNext(1) } }); // the shortcut
            break;
        case 2:
            Rules(frame, n,
                { { .on = On::RightPress,
                    .area = { { 4, 403, 404, 462 } },
                    .menu
                    = MenuChoice { 225, { 33309 }, kMenuAbove, { { MenuEdit::Default, 32794 } } }, // 附到[开始]菜单(I)
                    .lead = MethodTo(1, 3) } });
            break;
        case 3: // the Start button as a plain hot-spot
            Rules(frame, n, { { .on = On::Click, .hotSpot = { 0, 569, "btn_start", true }, .lead = MethodNext(1) } });
            break;
        }
    }
};

STUDIO_QUESTION(1061, CTM1061);

} // namespace ctm1061

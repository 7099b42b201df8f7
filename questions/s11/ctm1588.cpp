// A new toolbar from the taskbar's menu (an entry of the New Toolbar dialog chosen, then OK), the Links
// toolbar from the same menu, then the toolbar's title shown from the toolbar's own menu.

#include "questions/kit/step_tables.h"

namespace ctm1588 {

// New Toolbar.
constexpr DialogFoot kNewToolbarFoot {
    .ok = { 389, 407, "btn_ok" }, .cancel = { 470, 407, "btn_cancel" }, .close = Xy(536, 556, 128, 148)
};

class CTM1588 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                { RightMenuIn(Xy(193, 506, 571, 598), 137, kMenuAbove, 32781 /* 新建工具栏(N)... */, MethodTo(1, 2)) });
            break;
        case 2: // OK before the entry is chosen goes back
            Rules(frame, n, kNewToolbarFoot.Rows(PressIn(Xy(283, 354, 245, 264), MethodNext(1)), 1));
            break;
        case 3:
            Rules(frame, n, kNewToolbarFoot.Rows(kNewToolbarFoot.BlinkingOk(MethodTo(1, 4)), 1, false));
            break;
        case 4:
            Rules(frame, n,
                { RightMenuIn(Xy(106, 716, 571, 598), 137, kMenuAbove, 32777 /* 链接(L) */, MethodTo(1, 5)) });
            break;
        case 5:
            Rules(frame, n,
                { RightMenuIn(Xy(519, 634, 571, 598), 277, kMenuAbove, 33746 /* 显示标题 (&W) */, MethodTo(1, 6)) });
            break;
        }
    }
};

STUDIO_QUESTION(1588, CTM1588);

} // namespace ctm1588

// Calculator from the Start menu: the View menu's "科学型" (the menu opens at its fixed place from the
// title), then two of its keys.
#include "questions/s14/accessories_two.h"

namespace ctm1634 {

class CTM1634 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, AccessoriesLaunch(frame, n, kCalculator, MethodNext(1)));
            break;
        case 2:
            Rules(frame, n,
                { MenuTitleAt(Blinking({ 79, 57, "btn_check" }), Xy(80, 125, 59, 75), 215, { 81, 80 },
                    33125 /* 科学型(&S) */, MethodTo(1, 3)) });
            break;
        case 3:
            Rules(frame, n, { PressIn(Xy(356, 389, 200, 224), MethodNext(1)) });
            break;
        case 4:
            Rules(frame, n, { PressIn(Xy(161, 194, 260, 283), MethodNext(1)) });
            break;
        }
    }
};

STUDIO_QUESTION(1634, CTM1634);

} // namespace ctm1634

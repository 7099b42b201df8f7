#include "questions/s08/control_panel_rows.h"

namespace ctm1477 {

// The input method 智能ABC chosen from the language bar's list, 计算机考试中 typed, then a right-click
// on its status bar, one entry of what that opens (a click elsewhere goes back to the right-click), and
// two further clicks.
class CTM1477 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: // the list opens above the pointer
            Rules(frame, n,
                { MenuIn(On::Press, Xy(584, 705, 572, 596), 153, kMenuAbove, 32840 /* 智能ABC输入法5.0版 */,
                    MethodTo(1, 2)) });
            break;
        case 2: {
            CEditEx* text = Edit(frame, { 9, 115, 788, 479 }, { .style = kEditPlain });
            Rules(frame, n, { TextChangeTo(text, { "计算机考试中" }, Fold::Exact, MethodNext(1)) });
            break;
        }
        case 3:
            Rules(frame, n, { RightPressIn(Xy(103, 128, 546, 567), MethodNext(1)) });
            break;
        case 4:
            Rules(frame, n,
                {
                    PressIn(Xy(104, 192, 359, 381), MethodNext(1)),
                    PressOutside(Xy(104, 192, 359, 381), ShowStep(3)),
                });
            break;
        case 5:
            Rules(frame, n, { PressIn(Xy(610, 637, 427, 456), MethodNext(1)) });
            break;
        case 6:
            Rules(frame, n, { PressIn(Xy(612, 637, 427, 454), MethodNext(1)) });
            break;
        }
    }
};
STUDIO_QUESTION(1477, CTM1477);

} // namespace ctm1477

#include "questions/s08/control_panel_rows.h"

namespace ctm1312 {

// The input method 智能ABC chosen from the language bar's list, two places of its status bar clicked,
// then asdfgh typed: the step leads on the moment the text is exactly that.
class CTM1312 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: // the list opens above and to the left of the pointer
            Rules(frame, n,
                { MenuIn(On::Press, Xy(694, 711, 582, 593), 153, kMenuAboveLeft, 32840 /* 智能ABC输入法5.0版 */,
                    MethodTo(1, 2)) });
            break;
        case 2:
            Rules(frame, n, { PressIn(Xy(91, 110, 546, 566), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n, { PressIn(Xy(30, 50, 546, 566), MethodNext(1)) });
            break;
        case 4: {
            CEditEx* text = Edit(frame, { 40, 170, 356, 188 });
            Rules(frame, n, { TextChangeTo(text, { "asdfgh" }, Fold::Exact, MethodNext(1)) });
            break;
        }
        }
    }
};
STUDIO_QUESTION(1312, CTM1312);

} // namespace ctm1312

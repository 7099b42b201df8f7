#include "questions/kit/start_menu_properties.h"

namespace ctm1045 {

// What's This in Taskbar and Start Menu Properties: the question-mark button, then Customize.
class CTM1045 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PropertiesFromStartButton(MethodTo(1, 2), kMenuBelow) });
            break;
        case 2: // the question-mark button
            Rules(frame, n, { PressIn(Xy(355, 374, 121, 141), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n, { ClickOn(Blinking(kPCustomize), MethodNext(1)) });
            break;
        }
    }
};
STUDIO_QUESTION(1045, CTM1045);

} // namespace ctm1045

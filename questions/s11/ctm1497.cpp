// Tick an option of the taskbar's properties and confirm, then press the button it shows on the taskbar.
// The option's band on the confirming screen is two pixels shorter.

#include "questions/kit/step_tables.h"

namespace ctm1497 {

class CTM1497 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(33, 176, 310, 326), MethodTo(1, 2)) });
            break;
        case 2:
            Rules(frame, n,
                { ClickOn(Blinking({ 159, 537, "btn_ok" }), MethodNext(1)),
                    PressIn(Xy(33, 176, 310, 324), ShowStep(1)) });
            break;
        case 3:
            Rules(frame, n, { ClickOn(Blinking({ 151, 575, "btn_xianshi" }), MethodNext(1)) });
            break;
        }
    }
};

STUDIO_QUESTION(1497, CTM1497);

} // namespace ctm1497

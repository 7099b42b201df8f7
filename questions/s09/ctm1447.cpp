// Paint: File item 10, confirm, then the show-desktop button on the taskbar. Step 4 is the finish screen.
#include "questions/kit/accessory_steps.h"

namespace ctm1447 {

class CTM1447 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, PaintMenuStep(frame, n, { Paint::File, 10 }));
            break;
        case 2:
            Rules(frame, n, { ClickOn(Blinking({ 324, 312, "btn_ok" }), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n, { ClickOn(kShowDesktop, MethodNext(1)) });
            break;
        }
    }
};

STUDIO_QUESTION(1447, CTM1447);

} // namespace ctm1447

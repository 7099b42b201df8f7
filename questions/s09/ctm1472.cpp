// In the On-Screen Keyboard, choose the enhanced keyboard, then the block layout, from its Keyboard menu.
// Step 3 is the finish screen.

#include "questions/kit/accessory_steps.h"

namespace ctm1472 {

// The Keyboard title of each step: a click while the pointer lies on it pops up menu 288 below it, and the
// step's command leads on.
Rule KeyboardMenu(UINT command, Lead lead)
{
    return MenuBelowHotSpot(Blinking({ 148, 405, "btn_key" }), Span("[147, 204]", "[404, 423]"), 288,
        OnePixelBelow({ 151, 425 }), command, lead);
}

class CTM1472 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { KeyboardMenu(33840 /* 增强型键盘 */, MethodTo(1, 2)) });
            break;
        case 2:
            Rules(frame, n, { KeyboardMenu(33841 /* 块状布局 */, MethodTo(1, 3)) });
            break;
        }
    }
};

STUDIO_QUESTION(1472, CTM1472);

} // namespace ctm1472

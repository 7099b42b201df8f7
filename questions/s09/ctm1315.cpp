// Start the Magnifier from the Start menu, confirm its notice, set the magnification to 2, and point at
// the magnified picture.

#include "questions/kit/accessory_steps.h"

namespace ctm1315 {

class CTM1315 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, AccessibilityLaunch(frame, n, kMagnifier, MethodNext(1)));
            break;
        case 2:
            Rules(frame, n, { ClickOn(Blinking({ 642, 291, "btn_ok" }), MethodNext(1)) });
            break;
        case 3: {
            CComboBox_Ex* factor = Combo(frame, { 523, 126, 615, 270 },
                { .items = { "1", "2", "3", "4", "5", "6", "7", "8", "9" }, .selected = 2 });
            Rules(frame, n, { SelectionTo(factor, 1, MethodNext(1)) });
            break;
        }
        case 4: // the pointer moved onto the magnified picture
            Rules(frame, n, { MoveIn(Span("[11,61]", "[167,211]"), MethodNext(1)) });
            break;
        }
    }
};

STUDIO_QUESTION(1315, CTM1315);

} // namespace ctm1315

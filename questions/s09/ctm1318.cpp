// Paint: Image item 01 or Ctrl+R, then choose the option in the dialog and confirm it. Step 4 is the finish
// screen.
#include "questions/kit/accessory_steps.h"

namespace {

const Box kCloseBox = Span("[327, 347]", "[75, 95]");

class CTM1318 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, PaintMenuStep(frame, n, { Paint::Image, 1 }, { KeyPress('R', kCtrl, MethodNext(2)) }));
            break;
        case 2: // the option
            Rules(frame, n,
                {
                    PressIn(Span("[69, 190]", "[169, 186]"), MethodNext(1)),
                    PressIn(kCloseBox, ShowStep(1)),
                    ClickOn({ 265, 115, "btn_ok" }, ShowStep(1)),
                    ClickOn({ 265, 141, "btn_qx" }, ShowStep(1)),
                });
            break;
        case 3: // confirm; another option goes back to the choice
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 266, 115, "btn_ok" }), MethodNext(1)),
                    ClickOn({ 266, 141, "btn_qx" }, ShowStep(1)),
                    PressIn(Span("[69, 154]", "[129, 144]"), ShowStep(2)),
                    PressIn(kCloseBox, ShowStep(1)),
                });
            break;
        }
    }
};

} // namespace

STUDIO_QUESTION(1318, CTM1318);

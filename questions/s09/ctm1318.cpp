// Paint: Image item 01 or Ctrl+R, then choose the option in the dialog and confirm it. Step 4 is the finish
// screen.
#include "questions/kit/accessory_steps.h"
#include "questions/kit/flip_rotate_dialog.h"

namespace ctm1318 {

// Once the option is chosen the table puts OK and Cancel a pixel further right.
constexpr DialogFoot kChosenFoot {
    .ok = { 266, 115, "btn_ok" }, .cancel = { 266, 141, "btn_qx" }, .close = kFlipRotateFoot.close
};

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
                    kFlipRotateFoot.Close(ShowStep(1)),
                    kFlipRotateFoot.Ok(ShowStep(1)),
                    kFlipRotateFoot.Cancel(ShowStep(1)),
                });
            break;
        case 3: // confirm; another option goes back to the choice
            Rules(frame, n,
                {
                    kChosenFoot.BlinkingOk(MethodNext(1)),
                    kChosenFoot.Cancel(ShowStep(1)),
                    PressIn(Span("[69, 154]", "[129, 144]"), ShowStep(2)),
                    kChosenFoot.Close(ShowStep(1)),
                });
            break;
        }
    }
};

STUDIO_QUESTION(1318, CTM1318);

} // namespace ctm1318

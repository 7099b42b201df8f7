// Paint: open a picture through File item 02 or Ctrl+O and the Open dialog, view the bitmap through View
// item 06 or Ctrl+F, then click anywhere to come back. Step 6 is the finish screen.
#include "questions/kit/accessory_steps.h"

namespace ctm1462 {

// The Open dialog's buttons are drawn without clipping their siblings.
const OpenDialog kOpen { Unclipped({ 479, 404, "btn_open" }), Unclipped({ 479, 431, "btn_qx1" }),
    Span("[536, 556]", "[52, 72]") };

class CTM1462 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, PaintMenuStep(frame, n, { Paint::File, 2 }, { KeyPress('O', kCtrl, MethodNext(2)) }));
            break;
        case 2: // Open: the picture
            Rules(frame, n, OpenDialogStep(kOpen, PressIn(Span("[104, 146]", "[165, 183]"), MethodNext(1))));
            break;
        case 3:
            Rules(frame, n, OpenDialogLastStep(kOpen, MethodTo(1, 4)));
            break;
        case 4:
            Rules(frame, n, PaintMenuStep(frame, n, { Paint::View, 6 }, { KeyPress('F', kCtrl, MethodNext(2)) }));
            break;
        case 5: // the bitmap fills the screen: a click anywhere comes back
            Rules(frame, n, { PressIn(Span("[0, 797]", "[1, 597]"), MethodNext(1)) });
            break;
        }
    }
};

STUDIO_QUESTION(1462, CTM1462);

} // namespace ctm1462

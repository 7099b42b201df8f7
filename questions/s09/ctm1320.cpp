// Paint: open a picture through File item 02 or Ctrl+O and the Open dialog (My Computer, then two
// double-clicks), then zoom to the large size (View 05, 02 or Ctrl+Page Down) and show the grid (View 05,
// 04 or Ctrl+G). Step 7 is the finish screen.
#include "questions/kit/accessory_steps.h"

namespace ctm1320 {

// Its Open opens nothing: the double-clicks do.
const OpenDialog kOpen { { 481, 406, "btn_open" }, { 481, 433, "btn_qx1" }, Span("[538, 558]", "[54, 74]") };

class CTM1320 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, PaintMenuStep(frame, n, { Paint::File, 2 }, { KeyPress('O', kCtrl, MethodNext(2)) }));
            break;
        case 2:
            Rules(frame, n, OpenDialogStep(kOpen, ClickOn(Blinking({ 13, 284, "btn_mcomputer" }), MethodNext(1))));
            break;
        case 3:
            Rules(frame, n, OpenDialogStep(kOpen, DoubleClickIn(Span("[105, 173]", "[152, 162]"), MethodNext(1))));
            break;
        case 4:
            Rules(frame, n, OpenDialogStep(kOpen, DoubleClickIn(Span("[107, 195]", "[285, 295]"), MethodNext(1))));
            break;
        case 5:
            Rules(
                frame, n, PaintMenuStep(frame, n, { Paint::View, 5, 2 }, { KeyPress(VK_NEXT, kCtrl, MethodNext(2)) }));
            break;
        case 6:
            Rules(frame, n, PaintMenuStep(frame, n, { Paint::View, 5, 4 }, { KeyPress('G', kCtrl, MethodNext(2)) }));
            break;
        }
    }
};

STUDIO_QUESTION(1320, CTM1320);

} // namespace ctm1320

// Paint: open a picture through File item 02 or Ctrl+O and the Open dialog (My Computer, then two
// double-clicks), then zoom to the large size (View 05, 02 or Ctrl+Page Down) and show the grid (View 05,
// 04 or Ctrl+G). Step 7 is the finish screen.
#include "questions/s09/accessory_steps.h"

namespace {

const Box kCloseBox = Span("[538, 558]", "[54, 74]");

// A step of the Open dialog: the row that leads on, then the dialog's buttons and close box, which go back
// to step 1 (its Open opens nothing: the double-clicks do).
std::vector<Rule> OpenDialogStep(Rule onward)
{
    return {
        std::move(onward),
        Button(481, 406, "btn_open", ShowStep(1)),
        Button(481, 433, "btn_qx1", ShowStep(1)),
        CloseBox(kCloseBox, 1),
    };
}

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
            Rules(frame, n, OpenDialogStep(BlinkingButton(13, 284, "btn_mcomputer", MethodNext(1))));
            break;
        case 3:
            Rules(frame, n, OpenDialogStep(DoubleClickIn(Span("[105, 173]", "[152, 162]"), MethodNext(1))));
            break;
        case 4:
            Rules(frame, n, OpenDialogStep(DoubleClickIn(Span("[107, 195]", "[285, 295]"), MethodNext(1))));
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

} // namespace

STUDIO_QUESTION(1320, CTM1320);

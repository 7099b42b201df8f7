// Paint: open a picture through File item 02 or Ctrl+O and the Open dialog, then Image item 01 and its
// dialog of three options, of which only the second must be chosen. Step 7 is the finish screen.
#include "questions/kit/accessory_steps.h"
#include "questions/kit/flip_rotate_dialog.h"

namespace ctm1450 {

const OpenDialog kOpen { { 479, 404, "btn_open" }, { 479, 431, "btn_qx1" }, Span("[536, 556]", "[52, 72]") };

class CTM1450 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, PaintMenuStep(frame, n, { Paint::File, 2 }, { KeyPress('O', kCtrl, MethodNext(2)) }));
            break;
        case 2: // Open: the folder
            Rules(frame, n, OpenDialogStep(kOpen, DoubleClickIn(Span("[103, 188]", "[145, 165]"), MethodNext(1))));
            break;
        case 3: // the picture
            Rules(frame, n, OpenDialogStep(kOpen, PressIn(Span("[103, 150]", "[230, 253]"), MethodNext(1))));
            break;
        case 4:
            Rules(frame, n, OpenDialogLastStep(kOpen, MethodNext(1)));
            break;
        case 5:
            Rules(frame, n, PaintMenuStep(frame, n, { Paint::Image, 1 }));
            break;
        case 6: { // the second option alone, then OK; any other choice goes back to the menu
            CButtonEx* first = RadioButton(frame, { 70, 130, 83, 143 }, { .checked = true });
            CButtonEx* second = RadioButton(frame, { 70, 150, 83, 163 });
            CButtonEx* third = RadioButton(frame, { 70, 170, 83, 183 });
            Rules(frame, n,
                {
                    kFlipRotateFoot.BlinkingOk(MethodNext(1),
                        { { first, Gate::Unchecked }, { second, Gate::Checked }, { third, Gate::Unchecked } }),
                    Otherwise(kFlipRotateFoot.Ok(ShowStep(5))),
                    kFlipRotateFoot.Cancel(ShowStep(5)),
                    kFlipRotateFoot.Close(ShowStep(5)),
                });
            break;
        }
        }
    }
};

STUDIO_QUESTION(1450, CTM1450);

} // namespace ctm1450

// Paint: the selection tool, a part selected, copied (Edit > Copy or Ctrl+C) and pasted (Edit > Paste or
// Ctrl+V), Image > Flip/Rotate (or Ctrl+R) with its second option, the pasted picture dragged below, and a
// click on the picture.
#include "questions/s14/accessories_two.h"

namespace ctm1628 {

// Image > Flip/Rotate, its buttons drawn without WS_CLIPSIBLINGS.
constexpr DialogFoot kFlipFoot {
    .ok = Unclipped({ 265, 115, "btn_ok" }), .cancel = Unclipped({ 265, 141, "btn_qx" }), .close = Xy(327, 347, 75, 95)
};

class CTM1628 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                { ClickOn({ .x = 28, .y = 52, .stem = "btn_xuanding", .blink = true, .tip = "选定" }, MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n,
                { FigureDrawn(
                    Figure::Rectangle, { 61, 51 }, Xy(59, 103, 49, 87), Xy(616, 661, 226, 268), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n,
                PaintMenuAt(frame, n, { 0, 26 }, { Paint::Edit, 4 }, { KeyPress('C', kCtrl, MethodNext(2)) }));
            break;
        case 4:
            Rules(frame, n,
                PaintMenuAt(frame, n, { 0, 26 }, { Paint::Edit, 5 }, { KeyPress('V', kCtrl, MethodNext(2)) }));
            break;
        case 5:
            Rules(frame, n, PaintMenuStep(frame, n, { Paint::Image, 1 }, { KeyPress('R', kCtrl, MethodNext(2)) }));
            break;
        case 6: { // the second option read by OK; any other state closes the dialog
            CButtonEx* first = RadioButton(frame, { 71, 130, 84, 143 }, { .checked = true });
            CButtonEx* second = RadioButton(frame, { 71, 150, 84, 163 });
            CButtonEx* third = RadioButton(frame, { 71, 171, 84, 184 });
            Rules(frame, n,
                kFlipFoot.Rows(
                    {
                        kFlipFoot.BlinkingOk(MethodNext(1),
                            { { first, Gate::Unchecked }, { second, Gate::Checked }, { third, Gate::Unchecked } }),
                        Otherwise(kFlipFoot.Ok(ShowStep(5))),
                    },
                    5, false));
            break;
        }
        case 7: { // the pointer turns into the cross over the picture's top band and stays so until the press
            Rule drag = ImageListDrag(
                Xy(59, 660, 49, 268), { 599, 216 }, Xy(60, 665, 270, 480), MethodNext(1), kWholePicture);
            drag.drag->feedback = true;
            drag.drag->crossOver = { Xy(114, 670, 19, 44) };
            drag.drag->crossStays = true;
            Rules(frame, n, { drag });
            break;
        }
        case 8:
            Rules(frame, n, { PressIn(Xy(59, 782, 50, 480), MethodNext(1)) });
            break;
        }
    }
};

STUDIO_QUESTION(1628, CTM1628);

} // namespace ctm1628

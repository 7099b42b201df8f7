// Paint from the Start menu: the picture's attributes in pixels, 400 by 300; a circle (the ellipse drawn
// with Shift held) and a rectangle; saved as "画图" (File > Save or Ctrl+S), then Paint closed (File > Exit,
// Alt+F4 or the close button).
#include "questions/s14/accessories_two.h"

namespace ctm1555 {

// Maps each step number to a frame, its controls and the rules for leaving it. A step's controls
// exist only for that step, so the attributes dialog is built twice, first to pick the units and
// then to read the sizes. Going back is by fixed step number, so inserting a step means correcting
// the ShowStep targets and the numbers given to Rows.
class CTM1555 : public CFrameMgr {
public:
    // The frame comes first because the controls and menus are created on it. A number without a
    // case leaves the frame with no rules set here.
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, PaintLaunch(frame, n));
            break;
        case 2:
            Rules(frame, n, PaintMenuStep(frame, n, { Paint::Image, 4 }, { KeyPress('E', kCtrl, MethodNext(2)) }));
            break;
        case 3: { // 属性: the units "像素" chosen
            // These two fields only complete the dialog's picture; no rule of this step reads
            // them.
            Edit(frame, { 299, 272, 342, 285 }, { .text = "1.52" });
            Edit(frame, { 412, 272, 456, 285 }, { .text = "1.52" });
            // The first button opens the radio group and the second starts checked, so choosing
            // pixels has to move the check to the third.
            RadioButton(frame, { 245, 313, 258, 326 }, { .group = true });
            RadioButton(frame, { 320, 313, 333, 326 }, { .checked = true });
            CButtonEx* pixels = RadioButton(frame, { 390, 313, 403, 326 });
            Rules(frame, n,
                {
                    ClickLeavingChecked(pixels, MethodNext(1)),
                    kPaintAttributesFoot.Ok(ShowStep(2)),
                    kPaintAttributesFoot.Cancel(ShowStep(2)),
                    kPaintAttributesFoot.Close(ShowStep(2)),
                });
            break;
        }
        case 4: { // the width and the height in pixels, read by OK
            // Both sizes must match in the same OK press: 400 with the height still at 38 goes
            // back to step 2.
            const std::vector<Gate> size {
                TextGate(Edit(frame, { 299, 272, 342, 285 }, { .text = "38" }), { "400" }),
                TextGate(Edit(frame, { 412, 272, 456, 285 }, { .text = "38" }), { "300" }),
            };
            // The first row is the units' second button, drawn as part of the picture here, and it
            // returns to step 3. Xy takes left, right, top, bottom, unlike the control rectangles:
            // step 3's button { 320, 313, 333, 326 } lies inside Xy(318, 378, 311, 328).
            Rules(frame, n,
                {
                    PressIn(Xy(318, 378, 311, 328), ShowStep(3)),
                    kPaintAttributesFoot.BlinkingOk(MethodNext(1), size),
                    Otherwise(kPaintAttributesFoot.Ok(ShowStep(2))),
                    kPaintAttributesFoot.Cancel(ShowStep(2)),
                    kPaintAttributesFoot.Close(ShowStep(2)),
                });
            break;
        }
        case 5:
            Rules(frame, n, { PressIn(Xy(2, 27, 229, 248), MethodNext(1)) });
            break;
        case 6:
            Rules(frame, n, { PressIn(Xy(63, 78, 521, 536), MethodNext(1)) });
            break;
        case 7:
            // The point is the centre of the first box: (68 + 168) / 2 = 118 and (81 + 181) / 2 =
            // 131. Move them together. Shift is what makes the ellipse a circle; the rectangle of
            // step 9 asks for no key.
            Rules(frame, n,
                { FigureDrawn(Figure::Ellipse, { 118, 131 }, Xy(68, 168, 81, 181), Xy(174, 274, 203, 303),
                    MethodNext(1), kShift) });
            break;
        case 8:
            Rules(frame, n, { PressIn(Xy(3, 28, 203, 222), MethodNext(1)) });
            break;
        case 9:
            Rules(frame, n,
                { FigureDrawn(
                    Figure::Rectangle, { 284, 144 }, Xy(234, 334, 94, 194), Xy(353, 453, 205, 305), MethodNext(1)) });
            break;
        case 10:
            Rules(frame, n, PaintMenuStep(frame, n, { Paint::File, 3 }, { KeyPress('S', kCtrl, MethodNext(2)) }));
            break;
        case 11: {
            CEditEx* name = Edit(frame, { 201, 405, 426, 422 }, { .text = "未命名" });
            // A name other than the wanted one fails the gate, and Otherwise sends that OK press
            // back to step 10.
            Rules(frame, n,
                kPaintSaveAsFoot.Rows(
                    {
                        kPaintSaveAsFoot.BlinkingOk(MethodNext(1), { TextGate(name, { "画图" }) }),
                        Otherwise(kPaintSaveAsFoot.Ok(ShowStep(10))),
                    },
                    10, false));
            break;
        }
        case 12:
            // Method numbers don't follow the order of the rows: the close button is 3 and Alt+F4
            // is 2.
            Rules(frame, n,
                PaintMenuStep(frame, n, { Paint::File, 16 },
                    { PressIn(Xy(777, 798, 2, 23), MethodNext(3)), KeyPress(VK_F4, kAlt, MethodNext(2)) }));
            break;
        }
    }
};

STUDIO_QUESTION(1555, CTM1555);

} // namespace ctm1555

// Paint from the Start menu: a picture opened (its location in the dialog's list, then the file), its width
// set to 300, a part selected, copied, pasted and dragged to the right, flipped (Image > Flip/Rotate or
// Ctrl+R), a click on the drawing area, the picture saved as "两只小猫" in a location of the list, and Paint
// closed.
#include "questions/s14/accessories_two.h"

namespace ctm1570 {

// The Open dialog's hot-spots carry an empty tooltip.
const OpenDialog kOpen { Tipless({ 479, 404, "btn_open" }), Tipless({ 479, 431, "btn_qx1" }), Xy(536, 556, 52, 72), 2 };
// Steps 17 to 19 share this dialog, and its last member, 16, is the step whose File menu leads to
// it. That number has to follow the case label if the steps are renumbered.
const OpenDialog kSave { { 598, 433, "btn_keep" }, { 598, 460, "btn_qx1" }, Xy(655, 675, 81, 101), 16 };
constexpr DialogFoot kFlipFoot { { 265, 115, "btn_ok" }, { 265, 141, "btn_qx" }, {}, Xy(327, 347, 75, 95) };

// Each call builds one step from its number. The steps a row goes back to are plain literals (7,
// 13, 16 and the ones inside kOpen and kSave), so a case added in the middle means changing those
// as well as the labels below it.
class CTM1570 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        // There is no default, so a number outside 1 to 20 gets a frame but no rows.
        switch (n) {
        case 1:
            Rules(frame, n, PaintLaunch(frame, n));
            break;
        case 2:
            Rules(frame, n, PaintMenuStep(frame, n, { Paint::File, 2 }, { KeyPress('O', kCtrl, MethodNext(2)) }));
            break;
        case 3:
            Rules(frame, n, OpenDialogStep(kOpen, PressIn(Xy(103, 363, 85, 106), MethodNext(1))));
            break;
        // The list is open here. The close box is paired with step 2, the File menu, and the
        // entry's box with step 3, the dialog before its list is pressed.
        case 4:
            Rules(frame, n, DroppedListStep(Xy(127, 214, 234, 252), kOpen.closeBox, 2, Xy(127, 214, 234, 252), 3));
            break;
        case 5:
            Rules(frame, n, OpenDialogStep(kOpen, PressIn(Xy(104, 175, 214, 233), MethodNext(1))));
            break;
        case 6:
            Rules(frame, n, OpenDialogLastStep(kOpen, MethodNext(1)));
            break;
        case 7:
            Rules(frame, n, PaintMenuStep(frame, n, { Paint::Image, 4 }, { KeyPress('E', kCtrl, MethodNext(2)) }));
            break;
        case 8: {
            // The field is made before the rows because the gate holds a pointer to it. It starts
            // at "138", so OK pressed at once does not pass. Its rectangle is left, top, right,
            // bottom, while Xy takes both x values first.
            CEditEx* width = Edit(frame, { 299, 272, 343, 286 }, { .text = "138", .style = kEditPlain });
            Rules(frame, n,
                kPaintAttributesFoot.Rows(
                    {
                        kPaintAttributesFoot.BlinkingOk(MethodNext(1), { TextGate(width, { "300" }) }),
                        Otherwise(kPaintAttributesFoot.Ok(ShowStep(7))),
                    },
                    7, false));
            break;
        }
        case 9:
            // The point (61, 51) is the middle of the starting box, x 46 to 76 and y 36 to 66. The
            // end may lie 15 pixels either way of (199, 223).
            Rules(frame, n,
                { FigureDrawn(
                    Figure::Rectangle, { 61, 51 }, Xy(46, 76, 36, 66), Xy(184, 214, 208, 238), MethodNext(1)) });
            break;
        case 10:
            Rules(frame, n, PaintMenuStep(frame, n, { Paint::Edit, 4 }, { KeyPress('C', kCtrl, MethodNext(2)) }));
            break;
        case 11:
            Rules(frame, n, PaintMenuStep(frame, n, { Paint::Edit, 5 }, { KeyPress('V', kCtrl, MethodNext(2)) }));
            break;
        case 12:
            // Both boxes span y 50 to 223, and the target begins at x 200 where the selection
            // ends, so the copy goes straight to the right.
            Rules(frame, n,
                { ImageListDrag(
                    Xy(59, 201, 50, 223), { 138, 172 }, Xy(200, 361, 50, 223), MethodNext(1), kWholePicture) });
            break;
        case 13:
            Rules(frame, n, PaintMenuStep(frame, n, { Paint::Image, 1 }, { KeyPress('R', kCtrl, MethodNext(2)) }));
            break;
        case 14:
            Rules(frame, n, kFlipFoot.Rows(kFlipFoot.BlinkingOk(MethodNext(1)), 13, false));
            break;
        case 15:
            Rules(frame, n, { PressIn(Xy(57, 798, 48, 545), MethodNext(1)) });
            break;
        case 16:
            Rules(frame, n, PaintMenuStep(frame, n, { Paint::File, 4 }));
            break;
        case 17:
            Rules(frame, n, OpenDialogStep(kSave, PressIn(Xy(222, 483, 113, 134), MethodNext(1))));
            break;
        case 18:
            Rules(frame, n, DroppedListStep(Xy(246, 332, 229, 247), kSave.closeBox, 16, Xy(246, 332, 229, 247), 17));
            break;
        case 19: {
            CEditEx* name = Edit(frame, { 320, 434, 545, 450 }, { .text = "小猫", .style = kEditPlain });
            // The rows are written out because the button needs a gate on the name. Cancel and the
            // close box return to step 16, the same step kSave names.
            Rules(frame, n,
                {
                    GatedClickOn(Blinking(kSave.open), { TextGate(name, { "两只小猫" }) }, MethodNext(1)),
                    ClickOn(kSave.cancel, ShowStep(16)),
                    PressIn(kSave.closeBox, ShowStep(16)),
                });
            break;
        }
        case 20:
            // The method number belongs to the row and not to its place in the list: the close box
            // comes first here but counts as 3, Alt+F4 as 2.
            Rules(frame, n,
                PaintMenuStep(frame, n, { Paint::File, 16 },
                    { PressIn(Xy(777, 797, 2, 23), MethodNext(3)), KeyPress(VK_F4, kAlt, MethodNext(2)) }));
            break;
        }
    }
};

STUDIO_QUESTION(1570, CTM1570);

} // namespace ctm1570

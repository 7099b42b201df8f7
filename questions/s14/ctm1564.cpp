// Two pictures combined in Paint: Paint opened from its desktop icon, a picture opened (File > Open or
// Ctrl+O), all selected and copied, a second picture opened, its width set to 500, the copy pasted and
// dragged to the right, a click on the drawing area, and the result saved as "美丽的风景".
#include "questions/s14/accessories_two.h"

namespace ctm1564 {

// The Open dialog (Open in OK's place) where it first shows and where it stands the second time, and Save As.
constexpr DialogFoot kOpenFoot { { 479, 404, "btn_open" }, { 479, 431, "btn_qx1" } };
constexpr DialogFoot kOpenAgainFoot { { 598, 433, "btn_open" }, { 598, 460, "btn_qx1" } };
constexpr DialogFoot kSaveFoot { { 598, 433, "btn_keep" }, { 598, 460, "btn_qx1" } };

class CTM1564 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { DoubleClickIn(Xy(600, 697, 268, 366), MethodNext(1)) });
            break;
        case 2:
        case 7:
            Rules(frame, n, PaintMenuStep(frame, n, { Paint::File, 2 }, { KeyPress('O', kCtrl, MethodNext(2)) }));
            break;
        case 3:
            Rules(frame, n, kOpenFoot.Rows(PressIn(Xy(103, 171, 215, 233), MethodNext(1)), 2));
            break;
        case 4:
            Rules(frame, n, kOpenFoot.Rows(kOpenFoot.BlinkingOk(MethodNext(1)), 2, false));
            break;
        case 5:
            Rules(frame, n, PaintMenuStep(frame, n, { Paint::Edit, 7 }, { KeyPress('A', kCtrl, MethodNext(2)) }));
            break;
        case 6:
            Rules(frame, n, PaintMenuStep(frame, n, { Paint::Edit, 4 }, { KeyPress('C', kCtrl, MethodNext(2)) }));
            break;
        case 8:
            Rules(frame, n, kOpenAgainFoot.Rows(PressIn(Xy(222, 291, 209, 228), MethodNext(1)), 7));
            break;
        case 9:
            Rules(frame, n, kOpenAgainFoot.Rows(kOpenAgainFoot.BlinkingOk(MethodNext(1)), 7, false));
            break;
        case 10:
            Rules(frame, n, PaintMenuStep(frame, n, { Paint::Image, 4 }, { KeyPress('E', kCtrl, MethodNext(2)) }));
            break;
        case 11: { // the width is read by OK; the height is not
            CEditEx* width = Edit(frame, { 299, 272, 343, 286 }, { .text = "283", .style = kEditPlain });
            Edit(frame, { 411, 272, 456, 286 }, { .text = "439", .style = kEditPlain });
            Rules(frame, n,
                {
                    kPaintAttributesFoot.BlinkingOk(MethodNext(1), { TextGate(width, { "500" }) }),
                    Otherwise(kPaintAttributesFoot.Ok(ShowStep(10))),
                    kPaintAttributesFoot.Cancel(ShowStep(10)),
                });
            break;
        }
        case 12:
            Rules(frame, n, PaintMenuStep(frame, n, { Paint::Edit, 5 }, { KeyPress('V', kCtrl, MethodNext(2)) }));
            break;
        case 13:
            Rules(frame, n,
                { ImageListDrag(
                    Xy(58, 345, 49, 490), { 286, 441 }, Xy(345, 560, 51, 490), MethodNext(1), kWholePicture) });
            break;
        case 14:
            Rules(frame, n, { PressIn(Xy(61, 796, 47, 543), MethodNext(1)) });
            break;
        case 15:
            Rules(frame, n, PaintMenuStep(frame, n, { Paint::File, 3 }, { KeyPress('S', kCtrl, MethodNext(2)) }));
            break;
        case 16: {
            CEditEx* name = Edit(frame, { 320, 434, 546, 451 }, { .text = "风景", .style = kEditPlain });
            Rules(frame, n,
                {
                    kSaveFoot.BlinkingOk(MethodNext(1), { TextGate(name, { "美丽的风景" }) }),
                    Otherwise(kSaveFoot.Ok(ShowStep(15))),
                    kSaveFoot.Cancel(ShowStep(15)),
                });
            break;
        }
        }
    }
};

STUDIO_QUESTION(1564, CTM1564);

} // namespace ctm1564

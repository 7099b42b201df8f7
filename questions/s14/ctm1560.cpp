// The screen copied with Print Screen into Paint (Edit > Paste or Ctrl+V), the selection tool, a part
// selected and copied (Edit > Copy or Ctrl+C), WordPad started and the copy pasted (Edit > Paste or
// Ctrl+V), Format's third item with the alignment "中", and the document saved as "图片的剪截.doc".
//
// The alignment dialog's close box reaches from x 506 to the dialog's edge at x 526, as wide as the other
// close boxes of this window.
#include "questions/s14/accessories_two.h"

namespace ctm1560 {

// WordPad's Paragraph dialog, and Save As with Save in OK's place.
constexpr DialogFoot kParagraphFoot { { 468, 232, "btn_ok" }, { 468, 258, "btn_qx1" }, {}, Xy(506, 526, 192, 212) };
constexpr DialogFoot kSaveFoot { { 598, 426, "btn_keep" }, { 598, 453, "btn_qx" }, {}, Xy(655, 675, 74, 94) };

class CTM1560 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: // the hook sees Print Screen where no window does; the key row where one does
            Rules(frame, n, PrintScreenStep(m_pHook, 0));
            break;
        case 2:
            ScreenCopied(m_pHook);
            Rules(frame, n, PaintLaunch(frame, n));
            break;
        case 3:
            Rules(frame, n, PaintMenuStep(frame, n, { Paint::Edit, 5 }, { KeyPress('V', kCtrl, MethodNext(2)) }));
            break;
        case 4:
            Rules(frame, n, { PressIn(Xy(28, 53, 52, 76), MethodNext(1)) });
            break;
        case 5:
            Rules(frame, n,
                { FigureDrawn(
                    Figure::Rectangle, { 102, 144 }, Xy(86, 123, 134, 167), Xy(239, 279, 329, 367), MethodNext(1)) });
            break;
        case 6:
            Rules(frame, n, PaintMenuStep(frame, n, { Paint::Edit, 4 }, { KeyPress('C', kCtrl, MethodNext(2)) }));
            break;
        case 7:
            Rules(frame, n, AccessoriesLaunch(frame, n, kWordpad, MethodNext(1)));
            break;
        case 8:
            Rules(frame, n,
                WordpadMenuStep(frame, n, kPaintBarAt, { Wordpad::Edit, 4 }, MethodNext(1),
                    { KeyPress('V', kCtrl, MethodNext(2)) }));
            break;
        case 9:
            Rules(frame, n, WordpadMenuStep(frame, n, kPaintBarAt, { Wordpad::Format, 3 }, MethodNext(1)));
            break;
        case 10: { // 段落: the alignment read by OK; a wrong one closes the dialog
            CComboBox_Ex* align
                = Combo(frame, { 365, 351, 452, 420 }, { .items = { "左", "右", "中" }, .selected = 0 });
            Rules(frame, n,
                kParagraphFoot.Rows(
                    {
                        kParagraphFoot.BlinkingOk(MethodNext(1), { { align, Gate::Selected, 2 } }),
                        Otherwise(kParagraphFoot.Ok(ShowStep(9))),
                    },
                    9, false));
            break;
        }
        case 11:
            Rules(frame, n, WordpadMenuStep(frame, n, kPaintBarAt, { Wordpad::File, 4 }, MethodNext(1)));
            break;
        case 12: {
            CEditEx* name = Edit(frame, { 320, 427, 546, 444 }, { .text = "文档" });
            Rules(frame, n,
                kSaveFoot.Rows(
                    {
                        kSaveFoot.BlinkingOk(MethodNext(1), { TextGate(name, { "图片的剪截.doc" }) }),
                        Otherwise(kSaveFoot.Ok(ShowStep(11))),
                    },
                    11, false));
            break;
        }
        }
    }

private:
    CKeyHook* m_pHook { nullptr };
};

STUDIO_QUESTION(1560, CTM1560);

} // namespace ctm1560

// WordPad through a file's context menu (Open With > 写字板), a click into the text, the paragraph's
// indent "0.64 cm" and alignment "中", a passage selected (dragged over, or a double-click), and the font's
// box ticked.
#include "questions/s14/accessories_two.h"

namespace ctm1556 {

// WordPad's Paragraph and Font dialogs.
constexpr DialogFoot kParagraphFoot { { 468, 232, "btn_ok" }, { 468, 258, "btn_qx" }, {}, Xy(506, 526, 192, 212) };
constexpr DialogFoot kFontFoot { { 533, 176, "btn_ok1" }, { 533, 200, "btn_qx1" }, {}, Xy(593, 613, 127, 147) };

class CTM1556 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(394, 559, 354, 403), MethodNext(1)) });
            break;
        case 2:
            Rules(
                frame, n, { RightMenuIn(Xy(392, 561, 355, 402), 302, kMenuAbove, 34016 /* 写字板 */, MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n, { PressIn(Xy(17, 552, 159, 203), MethodNext(1)) });
            break;
        case 4:
            Rules(frame, n, WordpadMenuStep(frame, n, { 2, 27 }, { Wordpad::Format, 3 }, MethodNext(1)));
            break;
        case 5: { // 段落: the indent and the alignment read by OK; a wrong one closes the dialog
            CComboBox_Ex* align
                = Combo(frame, { 365, 351, 452, 420 }, { .items = { "左", "右", "中" }, .selected = 0 });
            CEditEx* indent = Edit(frame, { 363, 308, 449, 324 }, { .text = "0.75 cm", .style = 0x50010080 });
            const std::vector<Gate> set { TextGate(indent, { "0.64cm", "0.64 cm" }), { align, Gate::Selected, 2 } };
            Rules(frame, n,
                kParagraphFoot.Rows(
                    { kParagraphFoot.BlinkingOk(MethodNext(1), set), Otherwise(kParagraphFoot.Ok(ShowStep(4))) }, 4,
                    false));
            break;
        }
        case 6: // the passage: dragged over from its start (Strict waives the start above 1, the drop above 0)
            Rules(frame, n,
                {
                    { .on = On::Select,
                        .area = { Xy(350, 394, 66, 108) },
                        .drag = DragOf { .from = { Xy(175, 219, 67, 108) }, .anchor = { 188, 71 } },
                        .strict = { .start = 1, .drop = 0 },
                        .lead = MethodNext(1) },
                    DoubleClickIn(Xy(16, 184, 65, 103), MethodNext(2)),
                });
            break;
        case 7:
            Rules(frame, n, WordpadMenuStep(frame, n, { 2, 27 }, { Wordpad::Format, 1 }, MethodNext(1)));
            break;
        case 8: {
            CButtonEx* box = CheckBox(frame, { 206, 337, 216, 348 });
            Rules(frame, n,
                kFontFoot.Rows(
                    {
                        kFontFoot.BlinkingOk(MethodNext(1), { { box, Gate::Checked } }),
                        Otherwise(kFontFoot.Ok(ShowStep(7))),
                    },
                    7, false));
            break;
        }
        }
    }
};

STUDIO_QUESTION(1556, CTM1556);

} // namespace ctm1556

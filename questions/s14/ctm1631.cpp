// Paint from the Start menu: a picture opened (File > Open or Ctrl+O; its folder, the picture by a click and
// Open or by a double-click), the text tool, a text frame drawn, the font size 18, a colour and a background
// colour, "Welcome To Beijing!" typed, and the picture saved as "欢欢欢迎您".
#include "questions/s14/accessories_two.h"

namespace ctm1631 {

// The Open dialog (its Open a pixel further left as it first shows), and Save As. The Open dialog's
// hot-spots and the text tool are drawn without WS_CLIPSIBLINGS.
constexpr DialogFoot kOpenFoot { .ok = Unclipped({ 479, 404, "btn_open" }),
    .cancel = Unclipped({ 479, 431, "btn_qx" }),
    .close = Xy(536, 556, 52, 72) };
constexpr DialogFoot kOpenFirstFoot { Unclipped({ 478, 404, "btn_open" }), kOpenFoot.cancel, {}, kOpenFoot.close };
constexpr DialogFoot kSaveFoot { { 598, 433, "btn_keep" }, { 598, 460, "btn_qx" }, {}, Xy(655, 675, 81, 101) };

class CTM1631 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, PaintLaunch(frame, n));
            break;
        case 2:
            Rules(frame, n,
                PaintMenuAt(frame, n, { 0, 26 }, { Paint::File, 2 }, { KeyPress('O', kCtrl, MethodNext(2)) }));
            break;
        case 3:
            Rules(frame, n, kOpenFirstFoot.Rows(DoubleClickIn(Xy(105, 200, 147, 165), MethodNext(1)), 2));
            break;
        case 4: // the picture: a click (read after the double-click time) or a double-click that opens it
            Rules(frame, n,
                kOpenFoot.Rows(
                    {
                        PressIn(Xy(105, 196, 147, 165), MethodNext(1)),
                        DoubleClickIn(Xy(105, 196, 147, 165), MethodTo(2, 6)),
                    },
                    2),
                StepOptions { .doubleClickMode = true });
            break;
        case 5:
            Rules(frame, n, kOpenFoot.Rows(kOpenFoot.BlinkingOk(MethodNext(1)), 2, false));
            break;
        case 6:
            Rules(frame, n,
                { ClickOn({ .x = 29, .y = 152, .stem = "btn_wenzi", .blink = true, .tip = "文字", .style = 0x50000000 },
                    MethodNext(1)) });
            break;
        case 7:
            Rules(frame, n,
                { FigureDrawn(
                    Figure::Rectangle, { 127, 376 }, Xy(78, 177, 356, 410), Xy(357, 457, 393, 448), MethodNext(1)) });
            break;
        case 8: {
            CComboBox_Ex* size = Combo(frame, { 193, 36, 243, 300 },
                { .items
                    = { "8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36", "48", "72" },
                    .selected = 1 });
            Rules(frame, n, { SelectionTo(size, 7, MethodNext(1)) });
            break;
        }
        case 9:
            Rules(frame, n, { PressIn(Xy(63, 78, 521, 537), MethodNext(1)) });
            break;
        case 10:
            Rules(frame, n, { RightPressIn(Xy(111, 124, 521, 537), MethodNext(1)) });
            break;
        case 11: { // the text is read by a press outside its frame
            CEditEx* text = Edit(frame, { 154, 370, 436, 418 }, { .style = kEditPlain });
            Rules(frame, n,
                { { .on = On::Press,
                    .except = Xy(153, 438, 370, 421),
                    .when = { TextGate(text, { "Welcome To Beijing!", "Welcome To Beijing！" }) },
                    .lead = MethodNext(1) } });
            break;
        }
        case 12:
            Rules(frame, n, PaintMenuAt(frame, n, { 0, 26 }, { Paint::File, 4 }));
            break;
        case 13: {
            CEditEx* name = Edit(frame, { 320, 435, 545, 451 }, { .text = "福娃欢欢", .style = kEditPlain });
            Rules(frame, n,
                kSaveFoot.Rows(kSaveFoot.BlinkingOk(MethodNext(1), { TextGate(name, { "欢欢欢迎您" }) }), 12, false));
            break;
        }
        }
    }
};

STUDIO_QUESTION(1631, CTM1631);

} // namespace ctm1631

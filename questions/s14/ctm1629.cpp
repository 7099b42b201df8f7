// Paint's drawing tools: a straight line (Shift held), an ellipse, a square (Shift held) and a rounded
// rectangle, each after its tool, its line width or fill and its colour; then File > Save As with the name
// "绘图工具的使用".
#include "questions/s14/accessories_two.h"

namespace ctm1629 {

// A tool of the tool box at (x, y), its picture stem and tooltip, drawn without WS_CLIPSIBLINGS.
Rule Tool(int x, int y, const char* stem, const char* tip)
{
    // The lead is fixed to MethodNext(1), so this helper only suits steps whose sole correct
    // action is picking that tool.
    return ClickOn({ .x = x, .y = y, .stem = stem, .blink = true, .tip = tip, .style = 0x50000000 }, MethodNext(1));
}

class CTM1629 : public CFrameMgr {
public:
    // Steps 1-3 cover the line: tool, colour, drag. The other figures take four steps each (4-7,
    // 8-11, 12-15), with a choice below the tools before the colour.
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        // Each case only fills rows; the single Rules call after the switch installs them, so a
        // new case must assign rows and break.
        std::vector<Rule> rows;
        switch (n) {
        case 1:
            rows = { Tool(5, 179, "btn_zhixian", "直线") };
            break;
        case 2:
            rows = { PressIn(Xy(64, 78, 521, 537), MethodNext(1)) };
            break;
        case 3:
            // Xy takes left, right, top, bottom: the point (107, 280) lies inside the first area,
            // x 68-149 and y 254-311.
            rows = { FigureDrawn(
                Figure::Line, { 107, 280 }, Xy(68, 149, 254, 311), Xy(166, 253, 154, 206), MethodNext(1), kShift, 1) };
            break;
        case 4:
            rows = { Tool(5, 227, "btn_tuoyuan", "椭圆") };
            break;
        case 5:
            rows = { PressIn(Xy(10, 46, 302, 317), MethodNext(1)) };
            break;
        case 6:
            rows = { PressIn(Xy(126, 142, 521, 536), MethodNext(1)) };
            break;
        case 7:
            rows = { FigureDrawn(
                Figure::Ellipse, { 184, 239 }, Xy(159, 212, 220, 263), Xy(222, 281, 254, 296), MethodNext(1)) };
            break;
        case 8:
            rows = { Tool(4, 200, "btn_juxing", "矩形") };
            break;
        case 9:
            rows = { PressIn(Xy(11, 44, 303, 316), MethodNext(1)) };
            break;
        case 10:
            rows = { PressIn(Xy(80, 96, 521, 537), MethodNext(1)) };
            break;
        case 11:
            // The figure kind is the same Rectangle as in step 15; only the Shift flag makes this
            // one a square.
            rows = { FigureDrawn(Figure::Rectangle, { 306, 226 }, Xy(281, 335, 208, 247), Xy(350, 409, 256, 301),
                MethodNext(1), kShift | kOrDemo) };
            break;
        case 12:
            rows = { Tool(28, 227, "btn_yjjx", "圆角矩形") };
            break;
        case 13:
            rows = { PressIn(Xy(12, 46, 303, 315), MethodNext(1)) };
            break;
        case 14:
            rows = { PressIn(Xy(143, 159, 522, 536), MethodNext(1)) };
            break;
        case 15:
            rows = { FigureDrawn(
                Figure::Rectangle, { 410, 222 }, Xy(380, 445, 202, 247), Xy(485, 553, 264, 313), MethodNext(1)) };
            break;
        case 16:
            rows = PaintMenuStep(frame, n, { Paint::File, 4 });
            break;
        // As in step 18, the 16 is the menu step that leaving the dialog returns to.
        case 17:
            rows = kPaintSaveAsFoot.Rows(DoubleClickIn(Xy(104, 202, 165, 180), MethodNext(1)), 16);
            break;
        case 18: {
            // Created before the rows because the gate on OK reads this control; its initial text
            // matches neither accepted name, so it must be changed.
            CEditEx* name = Edit(frame, { 201, 405, 426, 421 }, { .text = "未命名", .style = kEditPlain });
            rows = kPaintSaveAsFoot.Rows(kPaintSaveAsFoot.BlinkingOk(MethodNext(1),
                                             { TextGate(name, { "绘图工具的使用.bmp", "绘图工具的使用" }) }),
                16, false);
            break;
        }
        // A step number outside 1-18 gets no rules.
        default:
            return;
        }
        Rules(frame, n, std::move(rows));
    }
};

STUDIO_QUESTION(1629, CTM1629);

} // namespace ctm1629

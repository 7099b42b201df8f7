#include "questions/s08/control_panel_rows.h"

// A printer's window opened, its printer menu's 打印首选项, the advanced options: paper size Letter,
// resolution 600dpi, TrueType fonts downloaded as soft fonts; OK in every box, then the window closed
// (its close button, or its taskbar button's menu). A click on an entry set before goes back to it;
// Cancel and the close boxes go back a box.
namespace ctm1431 {

// The printing preferences, and their advanced options.
const DialogFoot kPreferencesFoot {
    .ok = { 285, 451, "btn_ok" }, .cancel = { 366, 451, "btn_qx" }, .close = Xy(504, 524, 92, 112)
};
constexpr DialogFoot kOptionsFoot { .ok = { 352, 524, "btn_ok" }, .cancel = { 433, 524, "btn_qx" } };

class CTM1431 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        const Box optionsClose = Xy(450, 470, 112, 132);
        const Box paper = Xy(197, 302, 244, 260);
        const Box resolution = Xy(195, 316, 295, 312);
        std::vector<Rule> rows;
        switch (n) {
        case 1: // the printer
            rows = { DoubleClickIn(Xy(231, 262, 113, 168), MethodNext(1)) };
            break;
        case 2: // the printer menu opens under its title, wherever the title was clicked
            rows = { MenuBelowHotSpot(Blinking({ 54, 129, "btn_print" }), Xy(55, 113, 130, 149), 281,
                OnePixelBelow({ 56, 150 }), 33779 /* 打印首选项 (&F) . . . */, MethodTo(1, 3)) };
            break;
        case 3: // the printing preferences
            rows = kPreferencesFoot.Rows(ClickOn(Blinking({ 431, 416, "btn_gaoji" }), MethodNext(1)), 2);
            break;
        case 4: { // the advanced options: the paper size
            CComboBox_Ex* size = Combo(frame, { 222, 184, 421, 301 },
                { .items
                    = { "A3", "A4", "A5", "B5", "LARGE", "Legal", "Letter", "PostScript 自定义页面大小", "Tabloid" },
                    .selected = 1 });
            rows = {
                SelectionTo(size, 6, MethodNext(1)),
                ClickOn({ 308, 466, "btn_ok" }, ShowStep(3)),
                ClickOn({ 389, 466, "btn_qx" }, ShowStep(3)),
            };
            break;
        }
        case 5:
            rows = { PressIn(Xy(195, 286, 296, 315), MethodNext(1)) }; // the resolution
            break;
        case 6: {
            CComboBox_Ex* dpi = Combo(frame, { 266, 296, 363, 413 },
                { .items = { "600dpi", "1200dpi", "1800dpi", "2400dpi", "3000dpi" }, .selected = 3 });
            rows = { SelectionTo(dpi, 0, MethodNext(1)), PressIn(paper, ShowStep(4)) };
            break;
        }
        case 7:
            rows = { PressIn(Xy(197, 372, 332, 353), MethodNext(1)), PressIn(paper, ShowStep(6)) }; // TrueType
            break;
        case 8: {
            CComboBox_Ex* fonts = Combo(
                frame, { 296, 332, 429, 400 }, { .items = { "用设备字体替换", "下载为软字体" }, .selected = 0 });
            rows = { SelectionTo(fonts, 1, MethodNext(1)), PressIn(resolution, ShowStep(6)),
                PressIn(paper, ShowStep(4)) };
            break;
        }
        case 9:
            rows = {
                kOptionsFoot.BlinkingOk(MethodNext(1)),
                PressIn(resolution, ShowStep(6)),
                PressIn(paper, ShowStep(4)),
                kOptionsFoot.Cancel(ShowStep(3)),
            };
            break;
        case 10: // the printing preferences again
            rows = {
                ClickOn(Blinking({ 307, 480, "btn_ok" }), MethodNext(1)),
                ClickOn({ 469, 480, "btn_app" }, MethodNext(1)),
                ClickOn({ 388, 480, "btn_qx" }, ShowStep(3)),
                PressIn(Xy(525, 546, 121, 141), ShowStep(3)),
            };
            break;
        case 11: // the printer's window
            rows = {
                ClickOn(Blinking({ 585, 106, "btn_close" }), MethodNext(1)),
                RightMenuIn(Xy(303, 466, 565, 598), 201, kMenuBelow, 32792 /* 关闭(&C) */, MethodNext(2),
                    { { MenuEdit::Grey, 32833 } }),
            };
            break;
        }
        if (n >= 5 && n <= 8) {
            rows.push_back(kOptionsFoot.Ok(ShowStep(3)));
            rows.push_back(kOptionsFoot.Cancel(ShowStep(3)));
        }
        if (n >= 4 && n <= 9)
            rows.push_back(PressIn(optionsClose, ShowStep(3)));
        if (n >= 1 && n <= 11)
            Rules(frame, n, rows);
    }
};
STUDIO_QUESTION(1431, CTM1431);

} // namespace ctm1431

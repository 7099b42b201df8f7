#include "questions/s08/control_panel_rows.h"

// The Fonts folder's File menu, 安装新字体, two folders opened in the Add Fonts dialog, a font picked, then
// OK. OK before the font is picked, Close and the close box go back to the folder.
class CTM1285 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        constexpr Box kClose = Xy(529, 549, 173, 193); // Add Fonts
        CFrame* frame = StepFrame(n);
        std::vector<Rule> rows;
        switch (n) {
        case 1: // the menu opens under the File title, wherever the title was clicked
            Rules(frame, n,
                { MenuBelowHotSpot(Blinking({ 108, 134, "btn_file" }), Xy(106, 166, 132, 153), 233,
                    OnePixelBelow({ 110, 155 }), 33432 /* 安装新字体(I)... */, MethodTo(1, 2),
                    { { MenuEdit::Grey, 32794 }, { MenuEdit::Grey, 32921 }, { MenuEdit::Grey, 33434 },
                        { MenuEdit::Grey, 32900 }, { MenuEdit::Grey, 32932 }, { MenuEdit::Grey, 32788 } }) });
            return;
        case 2:
            rows = { DoubleClickIn(Xy(168, 210, 363, 375), MethodNext(1)),
                ClickOn({ 469, 207, "btn_ok" }, ShowStep(1)) };
            break;
        case 3:
            rows = { DoubleClickIn(Xy(170, 219, 444, 454), MethodNext(1)),
                ClickOn({ 469, 207, "btn_ok" }, ShowStep(1)) };
            break;
        case 4: // a font of the list
            rows = { PressIn(Xy(168, 280, 222, 235), MethodNext(1)), ClickOn({ 469, 207, "btn_ok" }, ShowStep(1)) };
            break;
        case 5:
            rows = { ClickOn(Blinking({ 469, 207, "btn_ok" }), MethodNext(1)) };
            break;
        default:
            return;
        }
        rows.push_back(ClickOn({ 469, 234, "btn_close" }, ShowStep(1)));
        rows.push_back(PressIn(kClose, ShowStep(1)));
        Rules(frame, n, std::move(rows));
    }
};
STUDIO_QUESTION(1285, CTM1285);

#include "questions/kit/dialog_foot.h"
#include "questions/s08/control_panel_rows.h"

namespace ctm1285 {

// The Fonts folder's File menu, 安装新字体, two folders opened in the Add Fonts dialog, a font picked, then
// OK. OK before the font is picked, Close and the close box go back to the folder.

// Add Fonts: OK, Close below it (the dialog's Cancel) and its close box.
constexpr DialogFoot kAddFontsFoot { { 469, 207, "btn_ok" }, { 469, 234, "btn_close" }, {}, Xy(529, 549, 173, 193) };

class CTM1285 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: // the menu opens under the File title, wherever the title was clicked
            Rules(frame, n,
                { MenuBelowHotSpot(Blinking({ 108, 134, "btn_file" }), Xy(106, 166, 132, 153), 233,
                    OnePixelBelow({ 110, 155 }), 33432 /* 安装新字体(I)... */, MethodTo(1, 2),
                    { { MenuEdit::Grey, 32794 }, { MenuEdit::Grey, 32921 }, { MenuEdit::Grey, 33434 },
                        { MenuEdit::Grey, 32900 }, { MenuEdit::Grey, 32932 }, { MenuEdit::Grey, 32788 } }) });
            break;
        case 2:
            Rules(frame, n, kAddFontsFoot.Rows(DoubleClickIn(Xy(168, 210, 363, 375), MethodNext(1)), 1));
            break;
        case 3:
            Rules(frame, n, kAddFontsFoot.Rows(DoubleClickIn(Xy(170, 219, 444, 454), MethodNext(1)), 1));
            break;
        case 4: // a font of the list
            Rules(frame, n, kAddFontsFoot.Rows(PressIn(Xy(168, 280, 222, 235), MethodNext(1)), 1));
            break;
        case 5:
            Rules(frame, n, kAddFontsFoot.Rows(kAddFontsFoot.BlinkingOk(MethodNext(1)), 1, false));
            break;
        }
    }
};
STUDIO_QUESTION(1285, CTM1285);

} // namespace ctm1285

#include "questions/s08/fonts_folder.h"

namespace ctm1283 {

// My Computer opened (three ways), C: and WINDOWS, the folder list scrolled to the Fonts folder and opened,
// then its View menu's 隐藏变体(如粗体、斜体等).
class CTM1283 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: // selects the icon
            Rules(frame, n, { PressIn(Xy(9, 62, 82, 132), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, OpenSelectedIcon(Xy(14, 66, 82, 133)));
            break;
        case 3:
            Rules(frame, n, { DoubleClickIn(Xy(319, 413, 308, 322), MethodNext(1)) });
            break;
        case 4:
            Rules(frame, n, { DoubleClickIn(Xy(332, 373, 265, 306), MethodNext(1)) });
            break;
        case 5: { // the first scroll that reaches 3 leads on
            CScrollBarEx* list = ScrollBar(frame, { 685, 181, 698, 468 }, { .max = 10 });
            Rules(frame, n,
                { { .on = On::Change,
                    .control = list,
                    .when = { { list, Gate::PosAtLeast, 3 } },
                    .lead = MethodTo(1, 6) } });
            break;
        }
        case 6: // the Fonts folder
            Rules(frame, n, { DoubleClickIn(Xy(319, 365, 303, 315), MethodNext(1)) });
            break;
        case 7:
            Rules(frame, n,
                { MenuBelowHotSpot(Blinking({ 225, 95, "btn_view" }), Xy(72, 797, 0, 565), 221,
                    OnePixelBelow({ 224, 116 }), 33232 /* 隐藏变体(如粗体、斜体等)(&H) */, MethodTo(1, 8),
                    { { MenuEdit::Grey, 33234 } }) });
            break;
        }
    }
};
STUDIO_QUESTION(1283, CTM1283);

} // namespace ctm1283

#include "questions/s08/control_panel_rows.h"

namespace ctm1284 {

// The Fonts folder from the Control Panel, a font deleted with its context menu's 删除(D), then Yes.
class CTM1284 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: // the Fonts icon
            Rules(frame, n, { DoubleClickIn(Xy(551, 580, 454, 499), MethodNext(1)) });
            break;
        case 2: // a font
            Rules(frame, n,
                { RightMenuIn(Xy(633, 686, 371, 426), 205, kMenuBelow, 32930 /* 删除(D) */, MethodTo(1, 3),
                    { { MenuEdit::Grey, 33001 }, { MenuEdit::Grey, 32932 }, { MenuEdit::Default, 33010 } }) });
            break;
        case 3:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 327, 340, "btn_yes" }), MethodNext(1)),
                    ClickOn({ 408, 340, "btn_no" }, ShowStep(2)),
                });
            break;
        }
    }
};
STUDIO_QUESTION(1284, CTM1284);

} // namespace ctm1284

// Tile the windows vertically from the window menu: a press on the menu's title, which is a hot-spot and
// the screen beneath it alike, opens menu 303 below it.

#include "questions/kit/kit.h"

namespace ctm1595 {

class CTM1595 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n != 1)
            return;
        // The menu opens at (386,157) wherever in the box the press was; a press on the hot-spot outside the
        // box opens nothing.
        Rules(StepFrame(n), n,
            { { .on = On::Press,
                .area = { Xy(382, 442, 137, 157) },
                .hotSpot = { .x = 384, .y = 138, .stem = "btn_window", .blink = true, .asPress = true },
                .menu = MenuChoice { 303, { 34006 /* 纵向平铺(&V) */ }, kMenuBelow, {}, POINT { 386, 157 } },
                .lead = MethodTo(1, 2) } });
    }
};

STUDIO_QUESTION(1595, CTM1595);

} // namespace ctm1595

// The toolbar's Folders button, two levels of the tree opened by a click or a double-click, an item
// selected and a second one added with Ctrl+click.
#include "questions/s12/folder_steps.h"

namespace ctm1487 {

class CTM1487 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { ClickOn(Blinking({ 250, 51, "btn_file" }), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n,
                { PressIn(Xy(24, 128, 233, 249), MethodNext(1)),
                    DoubleClickIn(Xy(292, 361, 280, 326), MethodNext(2)) });
            break;
        case 3:
            Rules(frame, n,
                { PressIn(Xy(42, 104, 286, 300), MethodNext(1)),
                    DoubleClickIn(Xy(210, 288, 247, 286), MethodNext(2)) });
            break;
        case 4:
            Rules(frame, n, { PressIn(Xy(212, 277, 137, 173), MethodNext(1)) });
            break;
        case 5:
            Rules(frame, n,
                { { .on = On::Press,
                    .area = { Xy(568, 630, 135, 174) },
                    .mods = kCtrl | kOrDemo,
                    .lead = MethodNext(1) } });
            break;
        }
    }
};

STUDIO_QUESTION(1487, CTM1487);

} // namespace ctm1487

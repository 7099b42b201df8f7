#include "questions/s08/control_panel_rows.h"

// Mouse from the Control Panel (double-click, click, double-click): the Pointers page, Browse, a file picked
// and opened, then OK or Apply. OK, Cancel and the close boxes go back.
class CTM1280 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        constexpr Box kClose = Xy(444, 464, 92, 112); // Mouse Properties
        constexpr Box kBrowseClose = Xy(603, 624, 121, 141);
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { DoubleClickIn(Xy(10, 61, 83, 134), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { PressIn(Xy(192, 263, 324, 339), MethodNext(1)) });
            break;
        case 3: // the Mouse icon
            Rules(frame, n, { DoubleClickIn(Xy(615, 657, 404, 448), MethodNext(1)) });
            break;
        case 4:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 126, 124, "btn_point" }), MethodNext(1)),
                    ClickOn({ 225, 508, "btn_ok" }, ShowStep(3)),
                    ClickOn({ 306, 508, "btn_qx" }, ShowStep(3)),
                    PressIn(kClose, ShowStep(3)),
                });
            break;
        case 5:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 362, 438, "btn_browse" }), MethodNext(1)),
                    ClickOn({ 225, 508, "btn_ok" }, ShowStep(3)),
                    ClickOn({ 306, 508, "btn_qx" }, ShowStep(3)),
                    PressIn(kClose, ShowStep(3)),
                });
            break;
        case 6: // Open before a file is chosen goes back
            Rules(frame, n,
                {
                    PressIn(Xy(398, 474, 387, 402), MethodNext(1)), // a file of the list
                    ClickOn({ 547, 473, "btn_open" }, ShowStep(5)),
                    ClickOn({ 547, 500, "btn_qx1" }, ShowStep(5)),
                    PressIn(kBrowseClose, ShowStep(5)),
                });
            break;
        case 7:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 547, 473, "btn_open" }), MethodNext(1)),
                    ClickOn({ 547, 500, "btn_qx1" }, ShowStep(5)),
                    PressIn(kBrowseClose, ShowStep(5)),
                });
            break;
        case 8:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 225, 508, "btn_ok" }), MethodNext(1)),
                    ClickOn({ 387, 508, "btn_app" }, MethodNext(1)),
                    ClickOn({ 306, 508, "btn_qx" }, ShowStep(3)),
                    PressIn(kClose, ShowStep(3)),
                });
            break;
        }
    }
};
STUDIO_QUESTION(1280, CTM1280);

#include "questions/s08/control_panel_rows.h"

// Mouse from the Control Panel (double-click, click, double-click): the Pointers page, Browse, a file picked
// and opened, then OK or Apply. OK, Cancel and the close boxes go back.
namespace ctm1280 {

// Mouse Properties, and Browse on top of it (its Open stands where an OK would).
const DialogFoot kMouseFoot { .ok = { 225, 508, "btn_ok" },
    .cancel = { 306, 508, "btn_qx" },
    .apply = { 387, 508, "btn_app" },
    .close = Xy(444, 464, 92, 112) };
const DialogFoot kBrowseFoot {
    .ok = { 547, 473, "btn_open" }, .cancel = { 547, 500, "btn_qx1" }, .close = Xy(603, 624, 121, 141)
};

class CTM1280 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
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
            Rules(frame, n, kMouseFoot.Rows(ClickOn(Blinking({ 126, 124, "btn_point" }), MethodNext(1)), 3));
            break;
        case 5:
            Rules(frame, n, kMouseFoot.Rows(ClickOn(Blinking({ 362, 438, "btn_browse" }), MethodNext(1)), 3));
            break;
        case 6: // Open before a file is chosen goes back
            Rules(frame, n, kBrowseFoot.Rows(PressIn(Xy(398, 474, 387, 402), MethodNext(1)), 5)); // a file of the list
            break;
        case 7:
            Rules(frame, n, kBrowseFoot.Rows(kBrowseFoot.BlinkingOk(MethodNext(1)), 5, false));
            break;
        case 8:
            Rules(frame, n,
                {
                    kMouseFoot.BlinkingOk(MethodNext(1)),
                    kMouseFoot.Apply(MethodNext(1)),
                    kMouseFoot.Cancel(ShowStep(3)),
                    kMouseFoot.Close(ShowStep(3)),
                });
            break;
        }
    }
};
STUDIO_QUESTION(1280, CTM1280);

} // namespace ctm1280

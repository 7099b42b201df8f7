#include "questions/s08/control_panel_rows.h"

// Power Options' Hibernate page: its check box ticked, then OK; OK with the box clear does nothing.
// Cancel and the close box go back to the Power Options icon. These hot-spots are drawn unclipped.
class CTM1460 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        const Box closeBox = Xy(444, 464, 92, 112);
        const HotSpotAt ok = Unclipped({ 225, 505, "btn_ok" });
        const HotSpotAt cancel = Unclipped({ 306, 505, "btn_qx" });
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(232, 351, 423, 465), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { PressIn(Xy(234, 323, 421, 451), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n,
                {
                    ClickOn(Blinking(Unclipped({ 209, 124, "btn_xiumian" })), MethodTo(1, 4)),
                    ClickOn(ok, ShowStep(2)),
                    ClickOn(cancel, ShowStep(2)),
                    PressIn(closeBox, ShowStep(2)),
                });
            break;
        case 4: {
            CButtonEx* hibernate = CheckBox(frame, { 100, 231, 112, 243 }, { .caption = "" }); // too small for one
            Rules(frame, n,
                {
                    { .on = On::Click,
                        .hotSpot = Blinking(ok),
                        .when = { { hibernate, Gate::Checked } },
                        .lead = MethodNext(1) },
                    ClickOn(cancel, ShowStep(2)),
                    PressIn(closeBox, ShowStep(2)),
                });
            break;
        }
        }
    }
};
STUDIO_QUESTION(1460, CTM1460);

#include "questions/s08/control_panel_rows.h"

namespace ctm1292 {

// A printer shared under the name 法务部: its menu's 共享(&H)... (or the task at the folder's left), the
// option that shares it, the name typed, then OK or Apply. Any other name, Cancel or the close box go back
// to the printer's menu; the option that stops sharing goes back to the sharing option.

constexpr DialogFoot kSharingFoot { { 232, 425, "btn_ok" }, { 313, 425, "btn_qx" }, { 394, 425, "btn_app" },
    Xy(451, 471, 34, 54) };

class CTM1292 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: // the printer
            Rules(frame, n, { PressIn(Xy(234, 266, 121, 167), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n,
                {
                    PrinterMenu(Xy(227, 279, 118, 178), 32924 /* 共享(&H)... */, MethodNext(1)),
                    PressIn(Xy(30, 125, 250, 262), MethodNext(2)),
                });
            break;
        case 3: // the Sharing page
            Rules(frame, n, kSharingFoot.Rows(PressIn(Xy(60, 180, 193, 210), MethodNext(1)), 2));
            break;
        case 4: {
            CEditEx* name = Edit(frame, { 135, 216, 390, 234 }, { .text = "打印机2" });
            const Gate named = TextGate(name, { "法务部" });
            Rules(frame, n,
                {
                    kSharingFoot.BlinkingOk(MethodNext(1), { named }),
                    Otherwise(kSharingFoot.Ok(ShowStep(2))),
                    kSharingFoot.Apply(MethodNext(1), { named }),
                    Otherwise(kSharingFoot.Apply(ShowStep(2))),
                    kSharingFoot.Cancel(ShowStep(2)),
                    kSharingFoot.Close(ShowStep(2)),
                    PressIn(Xy(60, 190, 174, 193), ShowStep(3)),
                });
            break;
        }
        }
    }
};
STUDIO_QUESTION(1292, CTM1292);

} // namespace ctm1292

#include "questions/s08/control_panel_rows.h"

namespace ctm1419 {

// A check box ticked before the button that opens a second dialog, its check box ticked, then OK or
// Apply. The button does nothing while the first box is clear; OK or Apply with the second clear, Cancel
// and the close box go back to the icon.

// Both dialogs' OK, Cancel, Apply and close box stand at the same places.
constexpr DialogFoot kFoot { { 210, 533, "btn_ok" }, { 291, 533, "btn_qx" }, { 372, 533, "btn_app" },
    Xy(429, 449, 121, 141) };

class CTM1419 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { DoubleClickIn(Xy(668, 730, 117, 175), MethodNext(1)) });
            break;
        case 2: {
            CButtonEx* first = CheckBox(frame, { 113, 456, 123, 466 });
            Rules(frame, n,
                kFoot.Rows(
                    GatedClickOn(Blinking({ 195, 153, "btn_xianshi" }), { { first, Gate::Checked } }, MethodNext(1)),
                    1));
            break;
        }
        case 3: {
            const Gate ticked { CheckBox(frame, { 123, 238, 133, 249 }), Gate::Checked };
            Rules(frame, n,
                {
                    kFoot.BlinkingOk(MethodNext(1), { ticked }),
                    Otherwise(kFoot.Ok(ShowStep(1))),
                    kFoot.Apply(MethodNext(1), { ticked }),
                    Otherwise(kFoot.Apply(ShowStep(1))),
                    kFoot.Cancel(ShowStep(1)),
                    kFoot.Close(ShowStep(1)),
                });
            break;
        }
        }
    }
};
STUDIO_QUESTION(1419, CTM1419);

} // namespace ctm1419

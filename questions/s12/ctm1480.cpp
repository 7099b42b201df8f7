// Advanced, the list scrolled or its lower part pressed, an entry chosen, then OK or Apply. The scroll
// records the step's own way (the confirmation it passes over was not made), and the step after the press
// takes the entry there, as the step after the scroll does: without it no way led on from that step. The
// last screen, the entry chosen, takes nothing: a press beside the entry or on the close box would send the
// finished question back, to be finished and counted a second time.
#include "questions/s12/folder_steps.h"

namespace ctm1480 {

constexpr DialogFoot kAdvancedFoot { { 208, 452, "btn_ok" }, { 289, 452, "btn_qx" }, { 370, 452, "btn_app" },
    Xy(427, 447, 34, 54) };
constexpr Box kEntry = Xy(87, 323, 213, 227);

class CTM1480 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 321, 66, "btn_gaoji" }), MethodNext(1)),
                    PressIn(Xy(230, 420, 234, 282), MethodNext(1)),
                    kAdvancedFoot.Ok(ShowStep(2)),
                    kAdvancedFoot.Cancel(ShowStep(2)),
                });
            break;
        case 2: { // OK and Cancel stay on the step
            CScrollBarEx* list = ScrollBar(frame, { 401, 118, 417, 352 }, { .max = 5 });
            Rules(frame, n,
                {
                    { .on = On::Change,
                        .control = list,
                        .when = { { list, Gate::PosAtLeast, 1 } },
                        .lead = MethodTo(1, 5) },
                    PressIn(Xy(229, 360, 418, 456), MethodNext(1)),
                    kAdvancedFoot.Ok(ShowStep(2)),
                    kAdvancedFoot.Cancel(ShowStep(2)),
                });
            break;
        }
        case 3:
            Rules(frame, n, kAdvancedFoot.Rows(PressIn(kEntry, MethodNext(1)), 2));
            break;
        case 4:
            Rules(frame, n, OkAndApplyConfirm(kAdvancedFoot, 2));
            break;
        case 5:
            Rules(frame, n, { PressIn(kEntry, MethodTo(1, 6)), kAdvancedFoot.Close(ShowStep(2)) });
            break;
        }
    }
};

STUDIO_QUESTION(1480, CTM1480);

} // namespace ctm1480

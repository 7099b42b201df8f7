// Two hot-spots open a properties dialog; its page "btn_zzxx", an option on it, the slider thumb dragged to
// the right into the target, and OK or Apply. Over the band at the window's top the pointer is a cross
// while no drag runs.
#include "questions/kit/kit.h"
#include "questions/s13/unclipped_rules.h"

namespace ctm1622 {

constexpr DialogFoot kFoot { { 181, 450, "btn_ok" }, { 262, 450, "btn_qx" }, { 343, 450, "btn_app" } };
const Box kClose = Xy(401, 421, 34, 54);

class CTM1622 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            UnclippedRules(frame, n, { PressIn(Xy(470, 630, 174, 222), MethodNext(1)) });
            break;
        case 2:
            UnclippedRules(frame, n, { PressIn(Xy(418, 483, 423, 455), MethodNext(1)) });
            break;
        case 3:
            UnclippedRules(frame, n,
                {
                    ClickOn(Blinking({ 129, 66, "btn_zzxx" }), MethodNext(1)),
                    kFoot.Ok(ShowStep(2)),
                    kFoot.Cancel(ShowStep(2)),
                    PressIn(kClose, ShowStep(2)),
                });
            break;
        case 4:
            UnclippedRules(frame, n,
                {
                    kFoot.Ok(ShowStep(2)),
                    kFoot.Cancel(ShowStep(2)),
                    kFoot.Apply(ShowStep(2)),
                    PressIn(Xy(98, 206, 294, 308), MethodNext(1)),
                    PressIn(kClose, ShowStep(2)),
                });
            break;
        case 5: // the close box still closes while the thumb waits for its drag
            UnclippedRules(frame, n,
                {
                    kFoot.Ok(ShowStep(2)),
                    kFoot.Cancel(ShowStep(2)),
                    kFoot.Apply(ShowStep(2)),
                    ImageListDrag(Xy(188, 203, 313, 336), { 11, 21 }, Xy(221, 246, 308, 340), MethodNext(1)),
                    { .on = On::Pointer, .area = { Xy(114, 670, 19, 44) } },
                    PressIn(kClose, ShowStep(2)),
                });
            break;
        case 6:
            UnclippedRules(frame, n,
                {
                    kFoot.BlinkingOk(MethodNext(1)),
                    kFoot.Apply(MethodNext(1)),
                    kFoot.Cancel(ShowStep(2)),
                    PressIn(kClose, ShowStep(2)),
                });
            break;
        }
    }
};

STUDIO_QUESTION(1622, CTM1622);

} // namespace ctm1622

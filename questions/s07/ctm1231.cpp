/*
 * Shows one dialog as two steps, before and after the option is ticked, and moves between them as
 * the option is pressed. Step 2 goes forward only through the option, step 3 only through OK or
 * Apply. Cancel and the close box lead to step 1 from both.
 */
#include "questions/s07/recycle_bin_size.h"

namespace ctm1231 {

// The Recycle Bin's Properties: tick the option under (68,302)-(331,313), then OK or Apply.

constexpr DialogFoot kClearedFoot = RecycleBinFoot(136, Rect(353, 192, 375, 214));
// The foot's first argument and the close box's right edge grow by 4, from 136 to 140 and from 375
// to 379, so each step needs its own foot.
constexpr DialogFoot kTickedFoot = RecycleBinFoot(140, Rect(358, 192, 379, 214));

class CTM1231 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { RecycleBinProperties(Rect(19, 247, 57, 291)) });
            break;
        case 2: // the option cleared
            Rules(frame, n,
                {
                    PressIn(Rect(68, 302, 331, 313), MethodNext(1)),
                    kClearedFoot.Close(ShowStep(1)),
                    kClearedFoot.Ok(ShowStep(1)),
                    kClearedFoot.Cancel(ShowStep(1)),
                });
            break;
        case 3: // the option ticked
            Rules(frame, n,
                {
                    kTickedFoot.BlinkingOk(MethodNext(1)),
                    kTickedFoot.Apply(MethodNext(1)),
                    kTickedFoot.Cancel(ShowStep(1)),
                    PressIn(Rect(73, 300, 336, 313), ShowStep(2)),
                    kTickedFoot.Close(ShowStep(1)),
                });
            break;
        }
    }
};
STUDIO_QUESTION(1231, CTM1231);

} // namespace ctm1231

/*
 * Takes the dialog through two steps after the desktop: choosing the option, then setting the
 * size. Before the option is chosen, OK and Apply lead back to step 1; afterwards the same buttons
 * finish the question, gated by the slider.
 */
#include "questions/s07/recycle_bin_size.h"

namespace ctm1233 {

// The Recycle Bin's Properties: choose the option under (74,274)-(255,291), set the maximum size to 10%
// and confirm with OK or Apply, which do nothing at any other size.

constexpr DialogFoot kOptionFoot = RecycleBinFoot(141, Rect(359, 192, 380, 213));
// One pixel right of step 2's foot: 141 becomes 142, and the close box's 359 to 380 becomes 360 to
// 381.
constexpr DialogFoot kSizeFoot = RecycleBinFoot(142, Rect(360, 192, 381, 214));

class CTM1233 : public CRecycleBinSizeQuestion {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { RecycleBinProperties(Rect(18, 247, 58, 292)) });
            break;
        case 2:
            Rules(frame, n,
                {
                    PressIn(Rect(74, 274, 255, 291), MethodNext(1)),
                    kOptionFoot.Close(ShowStep(1)),
                    kOptionFoot.Ok(ShowStep(1)),
                    kOptionFoot.Cancel(ShowStep(1)),
                    kOptionFoot.Apply(ShowStep(1)),
                });
            break;
        case 3:
            BuildSizeSlider(frame, { 92, 342, 317, 371 }, { 191, 382, 217, 397 }, 20);
            // Cancel, the close box and the press that returns to step 2 carry no size gate, so
            // they act wherever the slider stands.
            Rules(frame, n,
                {
                    kSizeFoot.BlinkingOk(MethodNext(1), { SizeIs(10) }),
                    kSizeFoot.Apply(MethodNext(1), { SizeIs(10) }),
                    kSizeFoot.Cancel(ShowStep(1)),
                    PressIn(Rect(74, 253, 194, 270), ShowStep(2)),
                    kSizeFoot.Close(ShowStep(1)),
                });
            break;
        }
    }
};
STUDIO_QUESTION(1233, CTM1233);

} // namespace ctm1233

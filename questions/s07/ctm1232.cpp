#include "questions/s07/recycle_bin_size.h"

namespace ctm1232 {

// The Recycle Bin's Properties: choose the option under (69,254)-(80,265), switch to the local disk's tab,
// set its maximum size to 10% and click the dialog, then OK or Apply.

constexpr DialogFoot kGlobalFoot = RecycleBinFoot(136, Rect(354, 192, 376, 213));
constexpr DialogFoot kLocalFoot = RecycleBinFoot(141, Rect(358, 192, 380, 214));

class CTM1232 : public CRecycleBinSizeQuestion {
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
                    PressIn(Rect(69, 254, 80, 265), MethodNext(1)),
                    kGlobalFoot.Close(ShowStep(1)),
                    kGlobalFoot.Ok(ShowStep(1)),
                    kGlobalFoot.Cancel(ShowStep(1)),
                });
            break;
        case 3:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 102, 225, "btn_local" }), MethodNext(1)),
                    kLocalFoot.Ok(ShowStep(1)),
                    kLocalFoot.Cancel(ShowStep(1)),
                    kLocalFoot.Apply(ShowStep(1)),
                    PressIn(Rect(73, 275, 257, 292), ShowStep(2)),
                    kLocalFoot.Close(ShowStep(1)),
                });
            break;
        case 4:
            BuildSizeSlider(frame, { 85, 342, 307, 370 }, { 182, 380, 208, 395 }, 20);
            // A press anywhere on the dialog with the slider at 10 leads on; the first row that matches
            // decides, so a press in the close box then does not also send the learner back.
            Rules(frame, n,
                {
                    { .on = On::Press, .when = { SizeIs(10) }, .lead = MethodNext(1) },
                    kLocalFoot.Close(ShowStep(1)),
                    kLocalFoot.Ok(ShowStep(1)),
                    kLocalFoot.Cancel(ShowStep(1)),
                    kLocalFoot.Apply(ShowStep(1)),
                },
                Matching::First);
            break;
        case 5:
            Rules(frame, n,
                {
                    kLocalFoot.BlinkingOk(MethodNext(1)),
                    kLocalFoot.Apply(MethodNext(1)),
                    kLocalFoot.Cancel(ShowStep(1)),
                    PressIn(Rect(81, 309, 345, 325), ShowStep(4)),
                    kLocalFoot.Close(ShowStep(1)),
                });
            break;
        }
    }
};
STUDIO_QUESTION(1232, CTM1232);

} // namespace ctm1232

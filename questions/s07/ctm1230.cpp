#include "questions/s07/recycle_bin_size.h"

namespace ctm1230 {

// The Recycle Bin's maximum size set to 20% with the slider and confirmed with OK; OK at any other size
// sends back to the desktop.

constexpr DialogFoot kFoot = RecycleBinFoot(136, Rect(354, 192, 375, 214));

class CTM1230 : public CRecycleBinSizeQuestion {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { RecycleBinProperties(Rect(18, 247, 58, 292)) });
            break;
        case 2:
            BuildSizeSlider(frame, { 88, 338, 306, 365 }, { 186, 382, 212, 396 }, 10);
            Rules(frame, n,
                {
                    kFoot.BlinkingOk(MethodNext(1), { SizeIs(20) }),
                    kFoot.BlinkingOk(ShowStep(1)),
                    kFoot.Cancel(ShowStep(1)),
                    kFoot.Close(ShowStep(1)),
                },
                Matching::First);
            break;
        }
    }
};
STUDIO_QUESTION(1230, CTM1230);

} // namespace ctm1230

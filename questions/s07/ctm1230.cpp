#include "questions/s07/recycle_bin_size.h"

// The Recycle Bin's maximum size set to 20% with the slider and confirmed with OK; OK at any other size
// sends back to the desktop.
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
                    GatedClickOn(Blinking({ 136, 537, "btn_ok" }), { SizeIs(20) }, MethodNext(1)),
                    ClickOn(Blinking({ 136, 537, "btn_ok" }), ShowStep(1)),
                    ClickOn({ 217, 537, "btn_qx" }, ShowStep(1)),
                    PressIn(Rect(354, 192, 375, 214), ShowStep(1)),
                },
                Matching::First);
            break;
        }
    }
};
STUDIO_QUESTION(1230, CTM1230);

#include "questions/s07/recycle_bin_size.h"

// The Recycle Bin's Properties: choose the option under (74,274)-(255,291), set the maximum size to 10%
// and confirm with OK or Apply, which do nothing at any other size.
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
                    PressIn(Rect(359, 192, 380, 213), ShowStep(1)),
                    ClickOn({ 141, 537, "btn_ok" }, ShowStep(1)),
                    ClickOn({ 222, 537, "btn_qx" }, ShowStep(1)),
                    ClickOn({ 303, 537, "btn_app" }, ShowStep(1)),
                });
            break;
        case 3:
            BuildSizeSlider(frame, { 92, 342, 317, 371 }, { 191, 382, 217, 397 }, 20);
            Rules(frame, n,
                {
                    GatedClickOn(Blinking({ 142, 537, "btn_ok" }), { SizeIs(10) }, MethodNext(1)),
                    GatedClickOn({ 304, 537, "btn_app" }, { SizeIs(10) }, MethodNext(1)),
                    ClickOn({ 223, 537, "btn_qx" }, ShowStep(1)),
                    PressIn(Rect(74, 253, 194, 270), ShowStep(2)),
                    PressIn(Rect(360, 192, 381, 214), ShowStep(1)),
                });
            break;
        }
    }
};
STUDIO_QUESTION(1233, CTM1233);

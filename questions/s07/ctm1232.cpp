#include "questions/s07/recycle_bin_size.h"

// The Recycle Bin's Properties: choose the option under (69,254)-(80,265), switch to the local disk's tab,
// set its maximum size to 10% and click the dialog, then OK or Apply.
class CTM1232 : public CRecycleBinSizeQuestion {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        const Rule closeBox = PressIn(Rect(358, 192, 380, 214), ShowStep(1));
        switch (n) {
        case 1:
            Rules(frame, n, { RecycleBinProperties(Rect(18, 247, 58, 292)) });
            break;
        case 2:
            Rules(frame, n,
                {
                    PressIn(Rect(69, 254, 80, 265), MethodNext(1)),
                    PressIn(Rect(354, 192, 376, 213), ShowStep(1)),
                    ClickOn({ 136, 537, "btn_ok" }, ShowStep(1)),
                    ClickOn({ 217, 537, "btn_qx" }, ShowStep(1)),
                });
            break;
        case 3:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 102, 225, "btn_local" }), MethodNext(1)),
                    ClickOn({ 141, 537, "btn_ok" }, ShowStep(1)),
                    ClickOn({ 222, 537, "btn_qx" }, ShowStep(1)),
                    ClickOn({ 303, 537, "btn_app" }, ShowStep(1)),
                    PressIn(Rect(73, 275, 257, 292), ShowStep(2)),
                    closeBox,
                });
            break;
        case 4:
            BuildSizeSlider(frame, { 85, 342, 307, 370 }, { 182, 380, 208, 395 }, 20);
            // A press anywhere on the dialog with the slider at 10 leads on; the first row that matches
            // decides, so a press in the close box then does not also send the learner back.
            Rules(frame, n,
                {
                    { .on = On::Press, .when = { SizeIs(10) }, .lead = MethodNext(1) },
                    closeBox,
                    ClickOn({ 141, 537, "btn_ok" }, ShowStep(1)),
                    ClickOn({ 222, 537, "btn_qx" }, ShowStep(1)),
                    ClickOn({ 303, 537, "btn_app" }, ShowStep(1)),
                },
                Matching::First);
            break;
        case 5:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 141, 537, "btn_ok" }), MethodNext(1)),
                    ClickOn({ 303, 537, "btn_app" }, MethodNext(1)),
                    ClickOn({ 222, 537, "btn_qx" }, ShowStep(1)),
                    PressIn(Rect(81, 309, 345, 325), ShowStep(4)),
                    closeBox,
                });
            break;
        }
    }
};
STUDIO_QUESTION(1232, CTM1232);

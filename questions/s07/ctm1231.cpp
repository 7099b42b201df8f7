#include "questions/s07/recycle_bin_size.h"

// The Recycle Bin's Properties: tick the option under (68,302)-(331,313), then OK or Apply.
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
                    PressIn(Rect(353, 192, 375, 214), ShowStep(1)),
                    ClickOn({ 136, 537, "btn_ok" }, ShowStep(1)),
                    ClickOn({ 217, 537, "btn_qx" }, ShowStep(1)),
                });
            break;
        case 3: // the option ticked
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 140, 537, "btn_ok" }), MethodNext(1)),
                    ClickOn({ 302, 537, "btn_app" }, MethodNext(1)),
                    ClickOn({ 221, 537, "btn_qx" }, ShowStep(1)),
                    PressIn(Rect(73, 300, 336, 313), ShowStep(2)),
                    PressIn(Rect(358, 192, 379, 214), ShowStep(1)),
                });
            break;
        }
    }
};
STUDIO_QUESTION(1231, CTM1231);

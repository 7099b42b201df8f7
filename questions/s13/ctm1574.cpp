// Two hot-spots open a properties dialog; its page "btn_ys", the page's slider thumb dragged up into the
// target, and OK or Apply. A drop off the target only ends the drag: the thumb can be dragged again.
#include "questions/kit/kit.h"

namespace ctm1574 {

constexpr DialogFoot kFoot { { 252, 510, "btn_ok" }, { 333, 510, "btn_qx" }, { 414, 510, "btn_app" } };

class CTM1574 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(232, 423, 246, 295), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { PressIn(Xy(232, 360, 431, 468), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n,
                { ClickOn(Blinking({ 173, 124, "btn_ys" }), MethodNext(1)), kFoot.Ok(ShowStep(2)),
                    kFoot.Cancel(ShowStep(2)) });
            break;
        case 4:
            Rules(frame, n,
                {
                    kFoot.Ok(ShowStep(2)),
                    kFoot.Cancel(ShowStep(2)),
                    ImageListDrag(Xy(111, 134, 272, 284), { 21, 11 }, Xy(104, 142, 241, 253), MethodNext(1)),
                });
            break;
        case 5:
            Rules(frame, n, { kFoot.BlinkingOk(MethodNext(1)), kFoot.Apply(MethodNext(1)), kFoot.Cancel(ShowStep(2)) });
            break;
        }
    }
};

STUDIO_QUESTION(1574, CTM1574);

} // namespace ctm1574

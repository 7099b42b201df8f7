// WordPad: insert an object created from a file chosen with the Browse button. Step 7 is the finish screen.
#include "questions/kit/accessory_steps.h"

namespace ctm1442 {

// Insert Object, and Browse over it.
const DialogFoot kObjectFoot {
    .ok = { 513, 196, "btn_ok1" }, .cancel = { 513, 222, "btn_qx1" }, .close = Span("[597, 617]", "[162, 182]")
};
const DialogFoot kBrowseFoot {
    .ok = { 658, 505, "btn_open" }, .cancel = { 658, 532, "btn_qx" }, .close = Span("[715, 735]", "[153, 173]")
};

class CTM1442 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, WordpadMenuStep(frame, n, { 2, 27 }, { Wordpad::Insert, 2 }, MethodNext(1)));
            break;
        case 2: // Insert Object: create from a file
            Rules(frame, n, kObjectFoot.Rows(PressIn(Span("[185, 283]", "[236, 255]"), MethodNext(1)), 1));
            break;
        case 3: // Browse; the other choice goes back
            Rules(frame, n,
                kObjectFoot.Rows(
                    {
                        ClickOn(Blinking({ 304, 262, "btn_liunan" }), MethodNext(1)),
                        PressIn(Span("[189, 247]", "[212, 230]"), ShowStep(2)),
                    },
                    1));
            break;
        case 4: // Browse: the file
            Rules(frame, n, kBrowseFoot.Rows(PressIn(Span("[282, 328]", "[262, 283]"), MethodNext(1)), 3));
            break;
        case 5:
            Rules(frame, n, kBrowseFoot.Rows(kBrowseFoot.BlinkingOk(MethodNext(1)), 3, false));
            break;
        case 6:
            Rules(frame, n, kObjectFoot.Rows(kObjectFoot.BlinkingOk(MethodNext(1)), 1, false));
            break;
        }
    }
};

STUDIO_QUESTION(1442, CTM1442);

} // namespace ctm1442

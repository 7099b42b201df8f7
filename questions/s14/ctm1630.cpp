// Paint from the taskbar: Image > Stretch/Skew (or Ctrl+W), the skews 30 and 30 with the stretches left at
// 100, then OK.
#include "questions/s14/accessories_two.h"

namespace ctm1630 {

// Image > Stretch/Skew.
constexpr DialogFoot kStretchFoot { { 322, 160, "btn_ok" }, { 322, 186, "btn_qx" }, {}, Xy(384, 404, 123, 143) };

class CTM1630 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(265, 426, 573, 598), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { PressIn(Xy(107, 266, 573, 598), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n, PaintMenuStep(frame, n, { Paint::Image, 2 }, { KeyPress('W', kCtrl, MethodNext(2)) }));
            break;
        case 4: { // every value read by OK; any other closes the dialog
            const std::vector<Gate> values {
                TextGate(Edit(frame, { 175, 293, 218, 306 }, { .text = "0", .style = kEditPlain }), { "30" }),
                TextGate(Edit(frame, { 175, 329, 218, 343 }, { .text = "0", .style = kEditPlain }), { "30" }),
                TextGate(Edit(frame, { 175, 187, 218, 202 }, { .text = "100", .style = kEditPlain }), { "100" }),
                TextGate(Edit(frame, { 175, 224, 218, 238 }, { .text = "100", .style = kEditPlain }), { "100" }),
            };
            Rules(frame, n,
                kStretchFoot.Rows(
                    { kStretchFoot.BlinkingOk(MethodNext(1), values), Otherwise(kStretchFoot.Ok(ShowStep(3))) }, 3,
                    false));
            break;
        }
        }
    }
};

STUDIO_QUESTION(1630, CTM1630);

} // namespace ctm1630

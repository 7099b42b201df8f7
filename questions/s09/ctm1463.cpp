// Paint: Image item 04 or Ctrl+E opens the Attributes dialog; choose the second unit, then set the width
// and height to "20" and "16" and confirm. Step 4 is the finish screen.
#include "questions/kit/accessory_steps.h"

namespace ctm1463 {

// Attributes: OK and Cancel are drawn without clipping their siblings and carry an empty tooltip.
const DialogFoot kAttributesFoot { .ok = Tipless(Unclipped({ 490, 219, "btn_ok" })),
    .cancel = Tipless(Unclipped({ 490, 244, "btn_qx" })),
    .close = Span("[553, 573]", "[183, 203]") };
constexpr RECT kWidth { 299, 272, 342, 285 };
constexpr RECT kHeight { 412, 272, 456, 285 };

class CTM1463 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, PaintMenuStep(frame, n, { Paint::Image, 4 }, { KeyPress('E', kCtrl, MethodNext(2)) }));
            break;
        case 2: { // the unit: the second one leads on the moment it is clicked
            Edit(frame, kWidth, { .text = "400", .style = kEditPlain });
            Edit(frame, kHeight, { .text = "300", .style = kEditPlain });
            RadioButton(frame, { 243, 312, 258, 326 }, { .caption = "" });
            CButtonEx* second = RadioButton(frame, { 317, 312, 333, 326 }, { .caption = "" });
            CButtonEx* third = RadioButton(frame, { 385, 312, 405, 326 }, { .checked = true, .caption = "" });
            Rules(frame, n,
                {
                    { .on = On::Change,
                        .control = second,
                        .when = { { second, Gate::Checked }, { third, Gate::Unchecked } },
                        .lead = MethodNext(1) },
                    kAttributesFoot.Ok(ShowStep(1)),
                    kAttributesFoot.Cancel(ShowStep(1)),
                    kAttributesFoot.Close(ShowStep(1)),
                });
            break;
        }
        case 3: { // the width and the height, exactly, then OK
            CEditEx* width = Edit(frame, kWidth, { .text = "16", .style = kEditPlain });
            CEditEx* height = Edit(frame, kHeight, { .text = "12", .style = kEditPlain });
            Rules(frame, n,
                {
                    kAttributesFoot.BlinkingOk(
                        MethodNext(1), { TextGate(width, { "20" }), TextGate(height, { "16" }) }),
                    Otherwise(kAttributesFoot.Ok(ShowStep(1))),
                    kAttributesFoot.Cancel(ShowStep(1)),
                    kAttributesFoot.Close(ShowStep(1)),
                });
            break;
        }
        }
    }
};

STUDIO_QUESTION(1463, CTM1463);

} // namespace ctm1463

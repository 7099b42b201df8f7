#include "questions/s08/display_properties.h"

// Display Properties from the desktop: Settings, Advanced, an option of the advanced page confirmed with
// Apply or OK, then OK in Display Properties. Step 6 is reached only by a demonstration's jump.
namespace ctm1261 {

// Display Properties, and the advanced dialog of its Settings page.
const DialogFoot kDisplayFoot {
    .ok = { 204, 481, "btn_ok" }, .cancel = { 285, 481, "btn_qx" }, .close = Xy(423, 443, 63, 83)
};
const DialogFoot kAdvancedFoot {
    .ok = { 218, 495, "btn_ok" }, .cancel = { 299, 495, "btn_qx" }, .close = Xy(437, 457, 79, 99)
};

class CTM1261 : public CDisplayFromDesktop {
public:
    CTM1261()
        : CDisplayFromDesktop(MethodTo(1, 2))
    {
    }

protected:
    void BuildDialogStep(CFrame* frame, int n) override
    {
        switch (n) {
        case 2:
            Rules(frame, n, kDisplayFoot.Rows(ClickOn(Blinking({ 282, 95, "btn_set" }), MethodNext(1)), 1));
            break;
        case 3:
            Rules(frame, n, kDisplayFoot.Rows(ClickOn(Blinking({ 344, 414, "btn_gaoji" }), MethodNext(1)), 1));
            break;
        case 4:
            Rules(frame, n, kAdvancedFoot.Rows(PressIn(Xy(94, 329, 390, 440), MethodNext(1)), 3));
            break;
        case 5:
            Rules(frame, n,
                {
                    ClickOn({ 380, 495, "btn_application" }, MethodTo(1, 7)),
                    kAdvancedFoot.BlinkingOk(MethodTo(1, 7)),
                    PressIn(Xy(94, 341, 368, 384), ShowStep(4)), // the option chosen before
                    kAdvancedFoot.Cancel(ShowStep(3)),
                    kAdvancedFoot.Close(ShowStep(3)),
                });
            break;
        case 6:
            Rules(frame, n, { ClickOn(Blinking({ 218, 495, "btn_ok" }), ShowNext()) });
            break;
        case 7:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 204, 481, "btn_ok1" }), MethodNext(1)),
                    kDisplayFoot.Cancel(ShowStep(1)),
                    kDisplayFoot.Close(ShowStep(1)),
                });
            break;
        }
    }
};
STUDIO_QUESTION(1261, CTM1261);

} // namespace ctm1261

#include "questions/s08/display_properties.h"

// Display Properties from the desktop: Appearance, Effects, an option ticked and OK there, then OK (or
// Apply) in Display Properties. Cancel, the close boxes and OK before the change send back.
namespace ctm1259 {

// Display Properties, and the Effects box on top of it.
const DialogFoot kDisplayFoot { .ok = { 250, 537, "btn_ok" },
    .cancel = { 331, 537, "btn_qx" },
    .apply = { 412, 537, "btn_app" },
    .close = Xy(469, 489, 119, 139) };
const DialogFoot kEffectsFoot {
    .ok = { 440, 411, "btn_ok1" }, .cancel = { 521, 411, "btn_qx1" }, .close = Xy(582, 602, 132, 152)
};

class CTM1259 : public CDisplayFromDesktop {
public:
    CTM1259()
        : CDisplayFromDesktop(MethodTo(1, 2))
    {
    }

protected:
    void BuildDialogStep(CFrame* frame, int n) override
    {
        switch (n) {
        case 2:
            Rules(frame, n, kDisplayFoot.Rows(ClickOn(Blinking({ 280, 151, "btn_waiguan" }), MethodNext(1)), 1));
            break;
        case 3:
            Rules(frame, n, kDisplayFoot.Rows(ClickOn(Blinking({ 388, 441, "btn_xiaoguo" }), MethodNext(1)), 1));
            break;
        case 4: // the box alone ticks the option
            Rules(frame, n,
                {
                    PressIn(Xy(207, 220, 268, 280), MethodNext(1)),
                    kEffectsFoot.Close(ShowStep(3)),
                    kEffectsFoot.Ok(ShowStep(3)),
                    kEffectsFoot.Cancel(ShowStep(3)),
                });
            break;
        case 5: // box and label untick it
            Rules(frame, n,
                {
                    kEffectsFoot.BlinkingOk(MethodNext(1)),
                    kEffectsFoot.Cancel(ShowStep(3)),
                    PressIn(Xy(208, 302, 267, 281), ShowStep(4)),
                    kEffectsFoot.Close(ShowStep(3)),
                });
            break;
        case 6:
            Rules(frame, n, ConfirmRows(kDisplayFoot, ApplyRow::AfterCancel));
            break;
        }
    }
};
STUDIO_QUESTION(1259, CTM1259);

} // namespace ctm1259

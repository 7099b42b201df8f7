#include "questions/s08/display_properties.h"

// Display Properties from the desktop: Appearance, Effects, an option ticked and OK there, then OK (or
// Apply) in Display Properties. Cancel, the close boxes and OK before the change send back.
class CTM1259 : public CDisplayFromDesktop {
public:
    CTM1259()
        : CDisplayFromDesktop(MethodTo(1, 2))
    {
    }

protected:
    void BuildDialogStep(CFrame* frame, int n) override
    {
        constexpr Box kCloseA = Xy(469, 489, 119, 139); // Display Properties
        constexpr Box kCloseB = Xy(582, 602, 132, 152); // Effects
        switch (n) {
        case 2:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 280, 151, "btn_waiguan" }), MethodNext(1)),
                    ClickOn({ 250, 537, "btn_ok" }, ShowStep(1)),
                    ClickOn({ 331, 537, "btn_qx" }, ShowStep(1)),
                    PressIn(kCloseA, ShowStep(1)),
                });
            break;
        case 3:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 388, 441, "btn_xiaoguo" }), MethodNext(1)),
                    ClickOn({ 250, 537, "btn_ok" }, ShowStep(1)),
                    ClickOn({ 331, 537, "btn_qx" }, ShowStep(1)),
                    PressIn(kCloseA, ShowStep(1)),
                });
            break;
        case 4: // the box alone ticks the option
            Rules(frame, n,
                {
                    PressIn(Xy(207, 220, 268, 280), MethodNext(1)),
                    PressIn(kCloseB, ShowStep(3)),
                    ClickOn({ 440, 411, "btn_ok1" }, ShowStep(3)),
                    ClickOn({ 521, 411, "btn_qx1" }, ShowStep(3)),
                });
            break;
        case 5: // box and label untick it
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 440, 411, "btn_ok1" }), MethodNext(1)),
                    ClickOn({ 521, 411, "btn_qx1" }, ShowStep(3)),
                    PressIn(Xy(208, 302, 267, 281), ShowStep(4)),
                    PressIn(kCloseB, ShowStep(3)),
                });
            break;
        case 6:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 250, 537, "btn_ok" }), MethodNext(1)),
                    ClickOn({ 331, 537, "btn_qx" }, ShowStep(1)),
                    ClickOn({ 412, 537, "btn_app" }, MethodNext(1)),
                    PressIn(kCloseA, ShowStep(1)),
                });
            break;
        }
    }
};
STUDIO_QUESTION(1259, CTM1259);

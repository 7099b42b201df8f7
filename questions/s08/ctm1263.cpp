#include "questions/s08/display_properties.h"

// Display Properties from the desktop: Desktop, Customize Desktop, Change Icon, an icon picked, then OK in
// the three dialogs (the last also Apply). Cancel and the close boxes send back.
class CTM1263 : public CDisplayFromDesktop {
public:
    CTM1263()
        : CDisplayFromDesktop(MethodTo(1, 2))
    {
    }

protected:
    void BuildDialogStep(CFrame* frame, int n) override
    {
        constexpr Box kCloseA = Xy(468, 488, 119, 139); // Display Properties, steps 2 and 8
        constexpr Box kCloseA3 = Xy(481, 501, 120, 140); // Display Properties, step 3
        constexpr Box kCloseB = Xy(481, 501, 121, 141); // Desktop Items
        constexpr Box kCloseC = Xy(463, 483, 210, 230); // Change Icon
        switch (n) {
        case 2:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 149, 151, "btn_desk" }), MethodNext(1)),
                    ClickOn({ 250, 537, "btn_ok" }, ShowStep(1)),
                    ClickOn({ 331, 537, "btn_qx" }, ShowStep(1)),
                    PressIn(kCloseA, ShowStep(1)),
                });
            break;
        case 3:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 126, 472, "btn_zdyzm" }), MethodNext(1)),
                    ClickOn({ 262, 538, "btn_ok" }, ShowStep(1)),
                    ClickOn({ 343, 538, "btn_qx" }, ShowStep(1)),
                    PressIn(kCloseA3, ShowStep(1)),
                });
            break;
        case 4:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 288, 371, "btn_change" }), MethodNext(1)),
                    ClickOn({ 343, 537, "btn_ok" }, ShowStep(3)),
                    ClickOn({ 424, 537, "btn_qx" }, ShowStep(3)),
                    PressIn(kCloseB, ShowStep(3)),
                });
            break;
        case 5:
            Rules(frame, n,
                {
                    PressIn(Xy(284, 315, 409, 438), MethodNext(1)), // an icon of the list
                    ClickOn({ 319, 526, "btn_ok1" }, ShowStep(4)),
                    ClickOn({ 400, 526, "btn_qx1" }, ShowStep(4)),
                    PressIn(kCloseC, ShowStep(4)),
                });
            break;
        case 6:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 319, 526, "btn_ok1" }), MethodNext(1)),
                    ClickOn({ 400, 526, "btn_qx1" }, ShowStep(4)),
                    PressIn(kCloseC, ShowStep(4)),
                });
            break;
        case 7:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 343, 537, "btn_ok" }), MethodNext(1)),
                    ClickOn({ 424, 537, "btn_qx" }, ShowStep(3)),
                    PressIn(kCloseB, ShowStep(3)),
                });
            break;
        case 8:
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 262, 538, "btn_ok" }), MethodNext(1)),
                    ClickOn({ 424, 538, "btn_app" }, MethodNext(1)),
                    ClickOn({ 343, 538, "btn_qx" }, ShowStep(1)),
                    PressIn(kCloseA, ShowStep(1)),
                });
            break;
        }
    }
};
STUDIO_QUESTION(1263, CTM1263);

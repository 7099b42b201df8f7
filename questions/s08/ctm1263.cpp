#include "questions/kit/dialog_foot.h"
#include "questions/s08/display_properties.h"

// Display Properties from the desktop: Desktop, Customize Desktop, Change Icon, an icon picked, then OK in
// the three dialogs (the last also Apply). Cancel and the close boxes send back.

namespace ctm1263 {

// Display Properties as it opens (steps 2 and 8 close by its box), on its Desktop page (steps 3 and 8),
// Desktop Items and Change Icon.
constexpr DialogFoot kDisplayFoot { { 250, 537, "btn_ok" }, { 331, 537, "btn_qx" }, {}, Xy(468, 488, 119, 139) };
constexpr DialogFoot kDesktopFoot { { 262, 538, "btn_ok" }, { 343, 538, "btn_qx" }, { 424, 538, "btn_app" },
    Xy(481, 501, 120, 140) };
constexpr DialogFoot kItemsFoot { { 343, 537, "btn_ok" }, { 424, 537, "btn_qx" }, {}, Xy(481, 501, 121, 141) };
constexpr DialogFoot kIconFoot { { 319, 526, "btn_ok1" }, { 400, 526, "btn_qx1" }, {}, Xy(463, 483, 210, 230) };

class CTM1263 : public CDisplayFromDesktop {
public:
    CTM1263()
        : CDisplayFromDesktop(MethodTo(1, 2))
    {
    }

protected:
    void BuildDialogStep(CFrame* frame, int n) override
    {
        switch (n) {
        case 2:
            Rules(frame, n, kDisplayFoot.Rows(ClickOn(Blinking({ 149, 151, "btn_desk" }), MethodNext(1)), 1));
            break;
        case 3:
            Rules(frame, n, kDesktopFoot.Rows(ClickOn(Blinking({ 126, 472, "btn_zdyzm" }), MethodNext(1)), 1));
            break;
        case 4:
            Rules(frame, n, kItemsFoot.Rows(ClickOn(Blinking({ 288, 371, "btn_change" }), MethodNext(1)), 3));
            break;
        case 5:
            Rules(frame, n, kIconFoot.Rows(PressIn(Xy(284, 315, 409, 438), MethodNext(1)), 4)); // an icon of the list
            break;
        case 6:
            Rules(frame, n, kIconFoot.Rows(kIconFoot.BlinkingOk(MethodNext(1)), 4, false));
            break;
        case 7:
            Rules(frame, n, kItemsFoot.Rows(kItemsFoot.BlinkingOk(MethodNext(1)), 3, false));
            break;
        case 8:
            Rules(frame, n,
                {
                    kDesktopFoot.BlinkingOk(MethodNext(1)),
                    kDesktopFoot.Apply(MethodNext(1)),
                    kDesktopFoot.Cancel(ShowStep(1)),
                    kDisplayFoot.Close(ShowStep(1)),
                });
            break;
        }
    }
};
STUDIO_QUESTION(1263, CTM1263);

} // namespace ctm1263

// Change a shortcut's icon: its Properties from its context menu, Change Icon, choose an icon and confirm
// both dialogs. Cancel, the close boxes and OK before a change lead back without a method.
#include "questions/kit/dialog_foot.h"

namespace ctm1054 {

// The shortcut's Properties (as it opens, and where it stands after Change Icon), and Change Icon.
constexpr DialogFoot kShortcutFoot { { 148, 537, "btn_ok" }, { 229, 537, "btn_cancel" }, {},
    Box { 366, 98, 388, 118 } };
constexpr DialogFoot kChangedFoot { { 167, 537, "btn_ok" }, { 248, 537, "btn_cancel" }, { 329, 537, "btn_app" },
    Box { 385, 98, 407, 118 } };
constexpr DialogFoot kChangeIconFoot { { 234, 503, "btn_ok1" }, { 315, 503, "btn_qx" }, {},
    Box { 378, 187, 398, 208 } };

class CTM1054 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                { { .on = On::RightPress,
                    .area = { { 3, 408, 77, 469 } }, // the shortcut
                    .menu = MenuChoice { 225, { 33301 }, kMenuAbove, { { MenuEdit::Default, 32794 } } }, // 属性(R)
                    .lead = MethodTo(1, 2) } });
            break;
        case 2:
            Rules(frame, n,
                {
                    { .on = On::Click, .hotSpot = { 184, 426, "btn_change", true }, .lead = MethodNext(1) },
                    kShortcutFoot.Cancel(ShowStep(1)),
                    kShortcutFoot.Ok(ShowStep(1)),
                    kShortcutFoot.Close(ShowStep(1)),
                });
            break;
        case 3:
            Rules(frame, n,
                {
                    kChangeIconFoot.Cancel(ShowStep(2)),
                    kChangeIconFoot.Ok(ShowStep(2)),
                    PressIn({ 128, 340, 155, 371 }, MethodNext(1)), // the icon to choose
                    kChangeIconFoot.Close(ShowStep(2)),
                });
            break;
        case 4:
            Rules(frame, n,
                {
                    kChangeIconFoot.BlinkingOk(MethodNext(1)),
                    kChangeIconFoot.Cancel(ShowStep(2)),
                    kChangeIconFoot.Close(ShowStep(2)),
                });
            break;
        case 5:
            Rules(frame, n,
                {
                    kChangedFoot.BlinkingOk(MethodNext(1)),
                    kChangedFoot.Cancel(ShowStep(1)),
                    kChangedFoot.Apply(ShowStep(6)), // Apply ends, no method
                    ClickOn({ 203, 426, "btn_change" }, ShowStep(3)),
                    kChangedFoot.Close(ShowStep(1)),
                });
            break;
        }
    }
};

STUDIO_QUESTION(1054, CTM1054);

} // namespace ctm1054

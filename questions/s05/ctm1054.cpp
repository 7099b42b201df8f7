// Change a shortcut's icon: its Properties from its context menu, Change Icon, choose an icon and confirm
// both dialogs. Cancel, the close boxes and OK before a change lead back without a method.
#include "engine/question_rules.h"

namespace {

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
                    { .on = On::Click, .hotSpot = { 229, 537, "btn_cancel" }, .lead = ShowStep(1) },
                    { .on = On::Click, .hotSpot = { 148, 537, "btn_ok" }, .lead = ShowStep(1) },
                    { .on = On::Press, .area = { { 366, 98, 388, 118 } }, .lead = ShowStep(1) }, // the close box
                });
            break;
        case 3:
            Rules(frame, n,
                {
                    { .on = On::Click, .hotSpot = { 315, 503, "btn_qx" }, .lead = ShowStep(2) },
                    { .on = On::Click, .hotSpot = { 234, 503, "btn_ok1" }, .lead = ShowStep(2) },
                    { .on = On::Press,
                        .area = { { 128, 340, 155, 371 } },
                        .lead = MethodNext(1) }, // the icon to choose
                    { .on = On::Press, .area = { { 378, 187, 398, 208 } }, .lead = ShowStep(2) }, // the close box
                });
            break;
        case 4:
            Rules(frame, n,
                {
                    { .on = On::Click, .hotSpot = { 234, 503, "btn_ok1", true }, .lead = MethodNext(1) },
                    { .on = On::Click, .hotSpot = { 315, 503, "btn_qx" }, .lead = ShowStep(2) },
                    { .on = On::Press, .area = { { 378, 187, 398, 208 } }, .lead = ShowStep(2) },
                });
            break;
        case 5:
            Rules(frame, n,
                {
                    { .on = On::Click, .hotSpot = { 167, 537, "btn_ok", true }, .lead = MethodNext(1) },
                    { .on = On::Click, .hotSpot = { 248, 537, "btn_cancel" }, .lead = ShowStep(1) },
                    { .on = On::Click,
                        .hotSpot = { 329, 537, "btn_app" },
                        .lead = ShowStep(6) }, // Apply ends, no method
                    { .on = On::Click, .hotSpot = { 203, 426, "btn_change" }, .lead = ShowStep(3) },
                    { .on = On::Press, .area = { { 385, 98, 407, 118 } }, .lead = ShowStep(1) },
                });
            break;
        }
    }
};

} // namespace

STUDIO_QUESTION(1054, CTM1054);

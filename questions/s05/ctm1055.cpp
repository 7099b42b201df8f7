// Run the desktop-cleanup wizard from Customize Desktop: set its box, walk the wizard (a box to set on its
// second page) and confirm both dialogs.
#include "questions/kit/context_menus.h"
#include "questions/kit/dialog_foot.h"

namespace ctm1055 {

class CTM1055 : public CFrameMgr {
public:
    // The nine steps run strictly forward: no row leads back and none offers Cancel or a close
    // box, so the only progress is through the expected control of each step.
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                { { .on = On::RightPress,
                    .area = { { 69, 2, 799, 570 } },
                    .menu = DesktopMenu(32788),
                    .lead = MethodTo(1, 2) } });
            break;
        case 2:
            Rules(frame, n, { { .on = On::Click, .hotSpot = { 82, 66, "btn_desk", true }, .lead = MethodNext(1) } });
            break;
        case 3:
            Rules(frame, n, { { .on = On::Click, .hotSpot = { 47, 386, "btn_zdyzm", true }, .lead = MethodNext(1) } });
            break;
        case 4: {
            // This box guards the button that starts the wizard: with it clear, a click there
            // meets no row and step 4 stays.
            CButtonEx* box = CheckBox(frame, { 85, 441, 95, 451 }, { .caption = "", .id = 1002 });
            Rules(frame, n,
                { { .on = On::Click,
                    .hotSpot = { 275, 463, "btn_xzqlzm", true },
                    .when = { { box, Gate::Checked } },
                    .lead = MethodNext(1) } });
            break;
        }
        case 5:
            Rules(frame, n, { { .on = On::Click, .hotSpot = { 375, 414, "btn_next", true }, .lead = MethodNext(1) } });
            break;
        case 6: {
            // A separate control from the box of step 4, although both carry id 1002. The gate
            // holds the pointer, not the id, so setting the earlier box does not satisfy this one.
            CButtonEx* box = CheckBox(frame, { 99, 241, 109, 251 }, { .caption = "", .id = 1002 });
            Rules(frame, n,
                { { .on = On::Click,
                    .hotSpot = { 375, 413, "btn_next", true },
                    .when = { { box, Gate::Checked } },
                    .lead = MethodNext(1) } });
            break;
        }
        case 7:
            Rules(
                frame, n, { { .on = On::Click, .hotSpot = { 375, 413, "btn_finish", true }, .lead = MethodNext(1) } });
            break;
        case 8:
            // With the wizard finished, the dialogs are confirmed from the inside out: Desktop
            // Items here, then the dialog beneath it on step 9.
            Rules(frame, n, { ClickOn(Blinking({ 264, 522, "btn_ok" }), MethodNext(1)) });
            break;
        case 9:
            // Only the OK row of the shared foot is used. Its lead goes to step 10, which has no
            // case and so ends the walk.
            Rules(frame, n, { kPropertiesFoot.BlinkingOk(MethodNext(1)) }); // Display Properties
            break;
        }
    }
};

STUDIO_QUESTION(1055, CTM1055);

} // namespace ctm1055

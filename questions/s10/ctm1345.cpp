// Group Policy: an entry removed from a user right (its properties opened, the entry chosen and
// removed, then OK or Apply).

#include "questions/s10/security_policy.h"

namespace ctm1345 {

// The user right's properties.
const DialogFoot kRightFoot { .ok = { 350, 465, "btn_ok" },
    .cancel = { 431, 465, "btn_qx" },
    .apply = { 512, 465, "btn_app" },
    .close = Span("[569,589]", "[64,84]") };

// One linear walk through nine steps, each built by its own case. MethodNext moves relative to the
// current step, while ShowStep and MethodTo name steps by number, so inserting or removing a step
// means renumbering the 6s and 7s below.
class CTM1345 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        // The whole row of the right, wider than the name that step 5 accepts; step 6 uses it for
        // both the double-click and the context menu.
        const Box right = Span("[205,522]", "[305,324]");
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Span("[44,135]", "[134,145]"), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { DoubleClickIn(Span("[419,484]", "[156,173]"), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n, { DoubleClickIn(Span("[204,270]", "[119,133]"), MethodNext(1)) });
            break;
        case 4:
            Rules(frame, n, { DoubleClickIn(Span("[205,297]", "[119,134]"), MethodNext(1)) });
            break;
        case 5: // the right selected
            Rules(frame, n, { PressIn(Span("[205,274]", "[306,319]"), MethodNext(1)) });
            break;
        case 6: // its properties
            // Both ways meet at step 7: the double-click as method 1, the menu as method 2.
            Rules(frame, n, { DoubleClickIn(right, MethodNext(1)), PolicyPropertiesMenu(right, MethodTo(2, 7)) });
            break;
        case 7: // the entry chosen
            // Nothing has been removed yet, so OK leads back to step 6 just as Cancel and the
            // close box do.
            Rules(frame, n,
                {
                    kRightFoot.Ok(ShowStep(6)),
                    kRightFoot.Cancel(ShowStep(6)),
                    PressIn(Span("[217,260]", "[238,260]"), MethodNext(1)),
                    kRightFoot.Close(ShowStep(6)),
                });
            break;
        case 8: // the entry removed; a press on another row of the list drops the choice
            // Only the delete button leads on. A press at (300, 300) lies in the list but outside
            // the excepted band, so it returns to step 7; one at (300, 240) falls in the band and
            // leaves the entry chosen.
            Rules(frame, n,
                {
                    ClickOn(Blinking({ 372, 359, "btn_delete" }), MethodNext(1)),
                    kRightFoot.Ok(ShowStep(6)),
                    kRightFoot.Cancel(ShowStep(6)),
                    { .on = On::Press,
                        .area = { Span("[215,570]", "[199,353]") },
                        .except = Span("[215,570]", "[236,250]"),
                        .lead = ShowStep(7) },
                    kRightFoot.Close(ShowStep(6)),
                });
            break;
        case 9:
            // OK and Apply count alike as method 1. Cancel or the close box gives up the removal,
            // and the entry has to be chosen and removed again from step 6 on.
            Rules(frame, n,
                {
                    kRightFoot.BlinkingOk(MethodNext(1)),
                    kRightFoot.Apply(MethodNext(1)),
                    kRightFoot.Cancel(ShowStep(6)),
                    kRightFoot.Close(ShowStep(6)),
                });
            break;
        }
    }
};

STUDIO_QUESTION(1345, CTM1345);

} // namespace ctm1345

// Clear the check box of the Customize Desktop dialog: the desktop's Properties, the Desktop page,
// Customize Desktop, clear the box, OK, OK.

#include "questions/kit/context_menus.h"

namespace ctm1131 {

// Five steps in a row, each left by its single rule through method 1. Only step 4 keeps a control
// in a member, because its rule depends on the state of the box.
class CTM1131 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                { { .on = On::RightPress,
                    .area = { Span("[70,800]", "[0,567]") },
                    .menu = DesktopMenu(32788), // 属性(&R)
                    .lead = MethodNext(1) } });
            break;
        case 2:
            Rules(frame, n, { { .on = On::Click, .hotSpot = { 84, 66, "btn_desktop", true }, .lead = MethodNext(1) } });
            break;
        case 3:
            Rules(frame, n, { { .on = On::Click, .hotSpot = { 48, 386, "btn_zidyi", true }, .lead = MethodNext(1) } });
            break;
        case 4:
            m_pCheck = CheckBox(frame, { 86, 209, 96, 220 }, { .checked = true, .caption = "" });
            // The box starts ticked, so the gate fails at first and OK leads on only after the box
            // has been cleared. The box must exist before this row, which stores its pointer in
            // the gate.
            Rules(frame, n,
                { GatedClickOn(Blinking({ 265, 522, "btn_ok" }), { { m_pCheck, Gate::Unchecked } }, MethodNext(1)) });
            break;
        case 5:
            // This OK has no gate, since step 4 can't be left with the box still ticked.
            Rules(frame, n, { ClickOn(Blinking({ 184, 452, "btn_ok" }), MethodNext(1)) });
            break;
        }
    }

    CButtonEx* m_pCheck { nullptr };
};
STUDIO_QUESTION(1131, CTM1131);

} // namespace ctm1131

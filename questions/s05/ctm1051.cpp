// Customize Desktop from the desktop's Properties: set the check box and confirm both dialogs.
#include "questions/kit/context_menus.h"

namespace ctm1051 {

class CTM1051 : public CFrameMgr {
public:
    // Each step has a single row, so the one way through is steps 1 to 5 in order, with method 1
    // recorded on each.
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                { { .on = On::RightPress,
                    .area = { { 65, 2, 799, 570 } },
                    .menu = DesktopMenu(32788),
                    .lead = MethodTo(1, 2) } });
            break;
        case 2: // the Desktop tab
            Rules(frame, n,
                { { .on = On::Click,
                    .hotSpot = { 84, 65, "xxk", true, nullptr, "xxk1.jpg", "xxk2.jpg" },
                    .lead = MethodNext(1) } });
            break;
        case 3: // Customize Desktop
            Rules(frame, n,
                { { .on = On::Click,
                    .hotSpot = { 49, 387, "zdyzm", true, nullptr, "zdyzm1.jpg", "zdyzm2.jpg" },
                    .lead = MethodNext(1) } });
            break;
        case 4: {
            // The gate on OK tests this box at the click: while it is clear, the step's only row
            // does not apply and step 4 stays; once it is set, the same click leads to step 5.
            CButtonEx* box = CheckBox(frame, { 245, 188, 256, 199 }, { .caption = "", .id = 1002 });
            Rules(frame, n,
                { { .on = On::Click,
                    .hotSpot = { 265, 522, "qd", true, nullptr, "qd1.jpg", "qd2.jpg" },
                    .when = { { box, Gate::Checked } },
                    .lead = MethodNext(1) } });
            break;
        }
        case 5:
            // Confirms the outer dialog, after step 4 confirmed the inner one. The lead goes to
            // step 6, which has no case, so the walk ends there.
            Rules(frame, n,
                { { .on = On::Click,
                    .hotSpot = { 185, 452, "qd", true, nullptr, "qd1.jpg", "qd2.jpg" },
                    .lead = MethodNext(1) } });
            break;
        }
    }
};

STUDIO_QUESTION(1051, CTM1051);

} // namespace ctm1051

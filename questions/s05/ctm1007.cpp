#include "questions/s05/taskbar_properties.h"

namespace ctm1007 {

// Taskbar properties with a single option: no Cancel, no close box, no way back.
class CTM1007 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: // the menu opens downwards from the point
            Rules(frame, n,
                { RightMenuIn(Xy(597, 627, 573, 597), kTaskbarMenu, kMenuBelow, kTaskbarProperties, MethodTo(1, 2)) });
            break;
        case 2: {
            CButtonEx* option = CheckBox(frame, { 33, 312, 45, 323 });
            Rules(frame, n,
                { { .on = On::Change,
                    .control = option,
                    .when = { { option, Gate::Checked } },
                    .lead = MethodNext(1) } });
            break;
        }
        case 3:
            Rules(frame, n, { ClickOn({ 159, 537, "btn_ok", true }, MethodNext(1)) });
            break;
        }
    }
};
STUDIO_QUESTION(1007, CTM1007);

} // namespace ctm1007

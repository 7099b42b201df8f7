// Tick a check box, then clear another one; each click counts the moment it leaves its box as asked. Step 3
// is the finish screen.
#include "questions/kit/accessory_steps.h"

namespace ctm1452 {

class CTM1452 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: {
            CButtonEx* box = CheckBox(frame, { 474, 284, 487, 296 }, { .caption = "" });
            Rules(frame, n,
                { { .on = On::Change, .control = box, .when = { { box, Gate::Checked } }, .lead = MethodNext(1) } });
            break;
        }
        case 2: {
            CButtonEx* box = CheckBox(frame, { 474, 330, 487, 342 }, { .checked = true, .caption = "" });
            Rules(frame, n,
                { { .on = On::Change, .control = box, .when = { { box, Gate::Unchecked } }, .lead = MethodNext(1) } });
            break;
        }
        }
    }
};

STUDIO_QUESTION(1452, CTM1452);

} // namespace ctm1452

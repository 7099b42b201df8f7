// The taskbar's Properties: clear the check box (the click that clears it moves on) and confirm. Each step
// records its one way, so that the hints of the question can all be marked done.
#include "engine/question_rules.h"

namespace ctm1058 {

class CTM1058 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: {
            const MenuChoice properties { 137, { 32788 }, kMenuBelow, // 属性(R); the window arrangements greyed
                { { MenuEdit::Grey, 32782 }, { MenuEdit::Grey, 32783 }, { MenuEdit::Grey, 32784 } } };
            Rules(frame, n,
                { { .on = On::RightPress,
                    .area = { { 174, 573, 678, 597 } },
                    .menu = properties,
                    .lead = MethodNext(1) } });
            break;
        }
        case 2: {
            CButtonEx* box = CheckBox(frame, { 34, 248, 46, 259 }, { .checked = true });
            Rules(frame, n,
                { { .on = On::Change, .control = box, .when = { { box, Gate::Unchecked } }, .lead = MethodNext(1) } });
            break;
        }
        case 3:
            Rules(frame, n, { ClickOn(Blinking({ 160, 537, "btn_ok" }), MethodNext(1)) });
            break;
        }
    }
};

STUDIO_QUESTION(1058, CTM1058);

} // namespace ctm1058

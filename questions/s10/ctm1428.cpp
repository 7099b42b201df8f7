// How users log on: User Accounts, its log-on options, the Welcome screen ticked, then Fast User
// Switching (offered once the first is ticked) and Apply Options.

#include "questions/kit/step_tables.h"

namespace ctm1428 {

// The log-on options' foot: Apply Options and Cancel, no OK and no close box.
constexpr DialogFoot kOptionsFoot { .cancel = { 666, 293, "btn_qx" }, .apply = { 559, 293, "btn_yingyong" } };

class CTM1428 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { DoubleClickIn(Span("[514,577]", "[341,396]"), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { PressIn(Span("[287,446]", "[278,303]"), MethodNext(1)) });
            break;
        case 3: { // the Welcome screen clear: ticking it leads on
            CButtonEx* welcome = CheckBox(frame, { 267, 141, 279, 153 });
            Rules(frame, n,
                { ClickLeavingChecked(welcome, MethodNext(1)), kOptionsFoot.Apply(ShowStep(2)),
                    kOptionsFoot.Cancel(ShowStep(2)) });
            break;
        }
        case 4: { // the Welcome screen ticked: clearing it, or a click on its text, goes back
            CButtonEx* welcome = CheckBox(frame, { 267, 141, 279, 153 }, { .checked = true });
            CButtonEx* fastSwitching = CheckBox(frame, { 267, 214, 278, 224 });
            Rules(frame, n,
                {
                    { .on = On::Change,
                        .control = welcome,
                        .when = { { welcome, Gate::Unchecked } },
                        .lead = ShowStep(3) },
                    PressIn(Span("[282,390]", "[142,155]"), ShowStep(3)),
                    GatedClickOn(Blinking(kOptionsFoot.apply),
                        { { welcome, Gate::Checked }, { fastSwitching, Gate::Checked } }, MethodNext(1)),
                    Otherwise(kOptionsFoot.Apply(ShowStep(2))),
                    kOptionsFoot.Cancel(ShowStep(2)),
                });
            break;
        }
        }
    }
};

STUDIO_QUESTION(1428, CTM1428);

} // namespace ctm1428

// WordPad's View > Options: clear the check box on each of five pages, moving on by the next page's tab,
// then OK. Step 7 is the finish screen.
#include "questions/kit/accessory_steps.h"

namespace ctm1444 {

const DialogFoot kOptionsFoot {
    .ok = { 459, 369, "btn_ok" }, .cancel = { 540, 369, "btn_qx" }, .close = Span("[597, 617]", "[178, 198]")
};

// Steps 2 to 6: each step's page and the hot-spot that leads on from it once its box is clear (the last
// page's OK).
const HotSpotAt kOnward[] = {
    { 285, 210, "btn_xinxi", true },
    { 357, 210, "btn_word", true },
    { 406, 210, "btn_shuxie", true },
    { 453, 210, "btn_qianru", true },
    Blinking(kOptionsFoot.ok),
};

class CTM1444 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        if (n == 1) {
            Rules(frame, n, WordpadMenuStep(frame, n, { 2, 27 }, { Wordpad::View, 5 }, MethodNext(1)));
            return;
        }
        if (n < 2 || n > 6)
            return;
        CButtonEx* box = CheckBox(frame, { 421, 305, 431, 315 }, { .checked = true });
        const Rule ok = kOptionsFoot.Ok(ShowStep(1)); // before the last page, or with its box checked
        Rules(frame, n,
            {
                { .on = On::Click,
                    .hotSpot = kOnward[n - 2],
                    .when = { { box, Gate::Unchecked } },
                    .lead = MethodNext(1) },
                n < 6 ? ok : Otherwise(ok),
                kOptionsFoot.Cancel(ShowStep(1)),
                kOptionsFoot.Close(ShowStep(1)),
            });
    }
};

STUDIO_QUESTION(1444, CTM1444);

} // namespace ctm1444

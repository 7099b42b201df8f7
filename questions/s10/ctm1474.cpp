// Two options ticked on the Advanced page of Internet Options, opened by a double-click: a row ticked, the
// list scrolled a line, a second row ticked, then OK or Apply. A press elsewhere in the list after a tick
// takes the tick back.

#include "questions/kit/step_tables.h"

namespace ctm1474 {

// Internet Options: OK (before the last tick), Cancel and the close box go back to the desktop.
constexpr DialogFoot kOptionsFoot { .ok = { 252, 510, "btn_ok" },
    .cancel = { 333, 510, "btn_qx" },
    .apply = { 414, 510, "btn_app" },
    .close = Xy(471, 491, 92, 112) };
constexpr Box kOptionList = Xy(106, 442, 173, 407);
constexpr Box kFirstRow = Xy(131, 366, 272, 283);
constexpr Box kSecondRow = Xy(131, 338, 367, 383);

class CTM1474 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { DoubleClickIn(Xy(214, 281, 118, 179), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, kOptionsFoot.Rows(ClickOn(Blinking({ 366, 124, "btn_gaoji" }), MethodNext(1)), 1));
            break;
        case 3:
            Rules(frame, n, kOptionsFoot.Rows(PressIn(kFirstRow, MethodTo(1, 4)), 1));
            break;
        case 4: { // a line down counts
            CScrollBarEx* list = ScrollBar(frame, { 445, 176, 460, 409 }, { .max = 5 });
            Rules(frame, n,
                kOptionsFoot.Rows(
                    {
                        { .on = On::Change,
                            .control = list,
                            .when = { { list, Gate::PosAtLeast, 1 } },
                            .lead = MethodTo(1, 5) },
                        { .on = On::Press, .area = { kOptionList }, .except = kFirstRow, .lead = ShowStep(3) },
                    },
                    1));
            break;
        }
        case 5:
            Rules(frame, n, kOptionsFoot.Rows(PressIn(kSecondRow, MethodTo(1, 6)), 1));
            break;
        case 6:
            Rules(frame, n,
                kOptionsFoot.Rows(
                    {
                        kOptionsFoot.BlinkingOk(MethodNext(1)),
                        kOptionsFoot.Apply(MethodNext(1)),
                        { .on = On::Press, .area = { kOptionList }, .except = kSecondRow, .lead = ShowStep(5) },
                    },
                    1, false));
            break;
        }
    }
};

STUDIO_QUESTION(1474, CTM1474);

} // namespace ctm1474

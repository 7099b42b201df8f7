// Two options ticked on the Advanced page of Internet Options, opened by a double-click: a row ticked, the
// list scrolled a line, a second row ticked, then OK or Apply. A press elsewhere in the list after a tick
// takes the tick back.

#include "questions/kit/step_tables.h"

namespace {

constexpr HotSpotAt kOk { 252, 510, "btn_ok" };
constexpr HotSpotAt kCancel { 333, 510, "btn_qx" };
constexpr Box kOptionList = Xy(106, 442, 173, 407);
constexpr Box kFirstRow = Xy(131, 366, 272, 283);
constexpr Box kSecondRow = Xy(131, 338, 367, 383);
constexpr Box kOptionsClose = Xy(471, 491, 92, 112);

// OK (before the last tick), Cancel and the close box, which go back to the desktop.
std::vector<Rule> WaysBack(bool okToo)
{
    std::vector<Rule> rows { ClickOn(kCancel, ShowStep(1)), PressIn(kOptionsClose, ShowStep(1)) };
    if (okToo)
        rows.insert(rows.begin(), ClickOn(kOk, ShowStep(1)));
    return rows;
}

std::vector<Rule> Then(std::vector<Rule> first, std::vector<Rule> rest)
{
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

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
            Rules(frame, n, Then({ ClickOn(Blinking({ 366, 124, "btn_gaoji" }), MethodNext(1)) }, WaysBack(true)));
            break;
        case 3:
            Rules(frame, n, Then({ PressIn(kFirstRow, MethodTo(1, 4)) }, WaysBack(true)));
            break;
        case 4: { // a line down counts
            CScrollBarEx* list = ScrollBar(frame, { 445, 176, 460, 409 }, { .max = 5 });
            Rules(frame, n,
                Then({ { .on = On::Change,
                           .control = list,
                           .when = { { list, Gate::PosAtLeast, 1 } },
                           .lead = MethodTo(1, 5) },
                         { .on = On::Press, .area = { kOptionList }, .except = kFirstRow, .lead = ShowStep(3) } },
                    WaysBack(true)));
            break;
        }
        case 5:
            Rules(frame, n, Then({ PressIn(kSecondRow, MethodTo(1, 6)) }, WaysBack(true)));
            break;
        case 6:
            Rules(frame, n,
                Then(
                    {
                        ClickOn(Blinking(kOk), MethodNext(1)),
                        ClickOn({ 414, 510, "btn_app" }, MethodNext(1)),
                        { .on = On::Press, .area = { kOptionList }, .except = kSecondRow, .lead = ShowStep(5) },
                    },
                    WaysBack(false)));
            break;
        }
    }
};

} // namespace

STUDIO_QUESTION(1474, CTM1474);

// Windows Firewall switched on from the Security Center: the upper option, then OK.

#include "questions/kit/step_tables.h"

namespace {

constexpr HotSpotAt kOk { 314, 508, "btn_ok" };
constexpr HotSpotAt kCancel { 395, 508, "btn_qx" };
const Box kClose = Span("[451,472]", "[63,83]");

class CTM1353 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { DoubleClickIn(Span("[503,550]", "[175,222]"), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { PressIn(Span("[431,576]", "[212,242]"), MethodNext(1)) });
            break;
        case 3: // off: the upper option
            Rules(frame, n,
                {
                    PressIn(Span("[108,209]", "[218,235]"), MethodNext(1)),
                    ClickOn(kOk, ShowStep(2)),
                    ClickOn(kCancel, ShowStep(2)),
                    PressIn(kClose, ShowStep(2)),
                });
            break;
        case 4: // on: OK; the lower option takes it back
            Rules(frame, n,
                {
                    ClickOn(Blinking(kOk), MethodNext(1)),
                    PressIn(Span("[108,224]", "[377,394]"), ShowStep(3)),
                    ClickOn(kCancel, ShowStep(2)),
                    PressIn(kClose, ShowStep(2)),
                });
            break;
        }
    }
};

} // namespace

STUDIO_QUESTION(1353, CTM1353);

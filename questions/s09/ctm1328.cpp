// Open Calculator from the Start menu, switch it to the scientific view, enter 2, 4, 6, then tick the small
// box beside the display. Step 7 is the finish screen.
#include "questions/s09/calculator_rows.h"

namespace ctm1328 {

// Steps 3 to 5, one key each.
constexpr CalculatorKey kKeys[] = {
    { "btn_2", 356, 229 },
    { "btn_4", 317, 199 },
    { "btn_6", 395, 199 },
};

class CTM1328 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
        case 2:
            ScientificCalculatorAtTopLeft(frame, n);
            break;
        case 3:
        case 4:
        case 5:
            Rules(frame, n, { KeyStep(kKeys[n - 3]) });
            break;
        case 6:
            Rules(frame, n, { PressIn(Span("[235, 245]", "[111, 121]"), MethodNext(1)) });
            break;
        }
    }
};

STUDIO_QUESTION(1328, CTM1328);

} // namespace ctm1328

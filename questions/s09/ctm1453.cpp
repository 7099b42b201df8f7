// With Calculator open in its scientific view, compute 8 to the power 7 (8, x^y, 7, =) and clear the display
// (C). Each key's hot-spot is drawn without WS_CLIPSIBLINGS; step 6 is the finish screen.
#include "questions/s09/calculator_rows.h"

namespace ctm1453 {

// Steps 1 to 5, one key each; each leads to the step after it.
constexpr CalculatorKey kKeys[] = {
    { "btn_8", 356, 169 },
    { "btn_xy", 122, 229 },
    { "btn_7", 317, 169 },
    { "btn_dengyu", 473, 259 },
    { "btn_c", 484, 136 },
};

class CTM1453 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n < 1 || n > 5)
            return;
        const CalculatorKey& key = kKeys[n - 1];
        Rules(StepFrame(n), n, { ClickOn(Blinking(Unclipped({ key.x, key.y, key.stem })), MethodTo(1, n + 1)) });
    }
};

STUDIO_QUESTION(1453, CTM1453);

} // namespace ctm1453

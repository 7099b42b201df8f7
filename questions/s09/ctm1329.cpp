// Open Calculator from the Start menu, switch it to the scientific view and take the sine of 60 (6, 0,
// sin). Step 6 is the finish screen.
#include "questions/s09/calculator_rows.h"

namespace ctm1329 {

// Steps 3 to 5, one key each.
constexpr CalculatorKey kKeys[] = {
    { "btn_6", 395, 199 },
    { "btn_0", 317, 259 },
    { "btn_sin", 83, 229 },
};

class CTM1329 : public CFrameMgr {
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
        }
    }
};

STUDIO_QUESTION(1329, CTM1329);

} // namespace ctm1329

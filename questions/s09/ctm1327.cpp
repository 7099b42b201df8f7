// Open Calculator from the Start menu and click 2, 1, 6, ×, 2, 5, = in turn. Step 9 is the finish screen.
#include "questions/s09/calculator_rows.h"

#include <iterator>

namespace ctm1327 {

// Steps 2 to 8, one key each.
constexpr CalculatorKey kKeys[] = {
    { "btn_2", 119, 207 },
    { "btn_1", 80, 207 },
    { "btn_6", 158, 177 },
    { "btn_cheng", 197, 177 },
    { "btn_2", 119, 207 },
    { "btn_5", 119, 177 },
    { "btn_dengyu", 236, 237 },
};

class CTM1327 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        if (n == 1)
            Rules(frame, n, AccessoriesLaunch(frame, n, kCalculator, MethodNext(1)));
        else if (n >= 2 && n < 2 + int(std::size(kKeys)))
            Rules(frame, n, { KeyStep(kKeys[n - 2]) });
    }
};

STUDIO_QUESTION(1327, CTM1327);

} // namespace ctm1327

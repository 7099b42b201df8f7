// Calculator from the Start menu, then its keys in turn: binary, 10001 + 101001 =, and decimal.
#include "questions/s14/accessories_two.h"

namespace ctm1557 {

const Box kOne = Xy(339, 373, 258, 283);
const Box kZero = Xy(339, 373, 287, 313);

// The hot-spot of steps 2 to 16, one a step.
const Box kKeys[] = { Xy(255, 271, 139, 154), kOne, kZero, kZero, kZero, kOne, Xy(456, 489, 287, 313), kOne, kZero,
    kOne, kZero, kZero, kOne, Xy(495, 528, 289, 313), Xy(58, 72, 138, 154) };

class CTM1557 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        if (n == 1)
            Rules(frame, n, AccessoriesLaunch(frame, n, kCalculator, MethodNext(1)));
        else if (n >= 2 && n <= 16)
            Rules(frame, n, { PressIn(kKeys[n - 2], MethodNext(1)) });
    }
};

STUDIO_QUESTION(1557, CTM1557);

} // namespace ctm1557

// Start the On-Screen Keyboard from the Start menu and type a, s, d and f on its keys. Step 6 is the
// finish screen.

#include "questions/kit/accessory_steps.h"

#include <iterator>

namespace ctm1316 {

// Steps 2 to 5, one key each.
constexpr HotSpotAt kKeys[] = {
    { 155, 500, "btn_a", true },
    { 182, 500, "btn_s", true },
    { 209, 500, "btn_d", true },
    { 236, 500, "btn_f", true },
};

class CTM1316 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        if (n == 1)
            Rules(frame, n, AccessibilityLaunch(frame, n, kOnScreenKeyboard, MethodNext(1)));
        else if (n >= 2 && n < 2 + int(std::size(kKeys)))
            Rules(frame, n, { ClickOn(kKeys[n - 2], MethodNext(1)) });
    }
};

STUDIO_QUESTION(1316, CTM1316);

} // namespace ctm1316

// Select every item, take one out of the selection with Ctrl+click (which leaves the selection done) or
// pick one with a plain click and invert the selection with Edit > Invert Selection.
#include "questions/s07/select_and_invert.h"

namespace ctm1161 {

constexpr Box kItem = Rect(550, 161, 596, 208);

class CTM1161 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
        case 3:
            Rules(frame, n, SelectAllOrInvert(frame, n));
            break;
        case 2: // Ctrl+click (a demonstration shows it without Ctrl) wins over the plain click
            Rules(frame, n,
                {
                    { .on = On::Press, .area = { kItem }, .mods = kCtrl | kOrDemo, .lead = MethodTo(1, 4) },
                    PressIn(kItem, MethodNext(2)),
                },
                Matching::First);
            break;
        }
    }
};

STUDIO_QUESTION(1161, CTM1161);

} // namespace ctm1161

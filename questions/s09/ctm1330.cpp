// Open Calculator from the Start menu, switch it to the scientific view and type "368*25=" into the
// display in place of its "0.". The typed calculation moves on without a method to step 6, the finish
// screen (steps 4 and 5 show nothing the learner acts on).
#include "questions/s09/calculator_rows.h"

namespace ctm1330 {

class CTM1330 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, AccessoriesLaunch(frame, n, kCalculator, MethodNext(1)));
            break;
        case 2:
            Rules(
                frame, n, { ScientificView({ 98, 87 }, Span("[98, 152]", "[88, 102]"), { 100, 108 }, MethodNext(1)) });
            break;
        case 3: { // the display, taken the moment it holds the whole calculation
            CEditEx* display = Edit(frame, { 57, 111, 510, 127 }, { .text = "0.", .style = kEditPlain });
            Rules(frame, n, { TextChangeTo(display, { "368*25=" }, Fold::Exact, ShowStep(6)) });
            break;
        }
        }
    }
};

STUDIO_QUESTION(1330, CTM1330);

} // namespace ctm1330

// Select every item, click one item, then invert the selection with Edit > Invert Selection.
#include "questions/s07/select_and_invert.h"

namespace ctm1163 {

class CTM1163 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
        case 3:
            Rules(frame, n, SelectAllOrInvert(frame, n));
            break;
        case 2:
            Rules(frame, n, { PressIn(Rect(469, 311, 526, 371), MethodNext(1)) });
            break;
        }
    }
};

STUDIO_QUESTION(1163, CTM1163);

} // namespace ctm1163

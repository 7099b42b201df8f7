#include "questions/kit/explorer_rows.h"

namespace ctm1167 {

// Copy every item into another folder by keys alone: Ctrl+A, Ctrl+C, the target folder, Ctrl+V.
class CTM1167 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { KeyPress('A', kCtrl, MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { KeyPress('C', kCtrl, MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n, { ClickOn({ 351, 573, "btn_review", true }, MethodNext(1)) });
            break;
        case 4:
            Rules(frame, n, { KeyPress('V', kCtrl, MethodNext(1)) });
            break;
        }
    }
};
STUDIO_QUESTION(1167, CTM1167);

} // namespace ctm1167

#include "questions/s07/folder_options_step.h"

namespace ctm1225 {

// Folder Options: on the opening tab choose the option under (199,326)-(400,344), then the one under
// (217,363)-(407,379), and confirm with OK or Apply (one pixel higher on the last dialog).

constexpr DialogFoot kFoot = FolderOptionsFoot(Rect(484, 100, 505, 122));
constexpr DialogFoot kLastFoot = FolderOptionsFoot(kFoot.close, 536);

class CTM1225 : public CFolderOptionsQuestion {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        const Rule firstUndone = PressIn(Rect(198, 380, 400, 397), ShowStep(2));
        switch (n) {
        case 1:
            BuildOpeningStep(frame);
            break;
        case 2:
            Rules(frame, n,
                { kFoot.Ok(ShowStep(1)), kFoot.Cancel(ShowStep(1)), PressIn(Rect(199, 326, 400, 344), MethodNext(1)),
                    kFoot.Close(ShowStep(1)) });
            break;
        case 3:
            Rules(frame, n,
                { kFoot.Ok(ShowStep(1)), kFoot.Cancel(ShowStep(1)), kFoot.Apply(ShowStep(1)),
                    PressIn(Rect(217, 363, 407, 379), MethodNext(1)), kFoot.Close(ShowStep(1)), firstUndone });
            break;
        case 4:
            Rules(frame, n,
                { kLastFoot.BlinkingOk(MethodNext(1)), kLastFoot.Apply(MethodNext(1)), kLastFoot.Cancel(ShowStep(1)),
                    kLastFoot.Close(ShowStep(1)), firstUndone, PressIn(Rect(217, 342, 443, 360), ShowStep(3)) });
            break;
        }
    }
};
STUDIO_QUESTION(1225, CTM1225);

} // namespace ctm1225

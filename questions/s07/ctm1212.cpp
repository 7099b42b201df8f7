#include "questions/s07/folder_options_step.h"

namespace ctm1212 {

// Folder Options > View: change the option at (176,403)-(191,414) and confirm with OK; the dialog has no
// other way out.
class CTM1212 : public CFolderOptionsQuestion {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            BuildOpeningStep(frame);
            break;
        case 2:
            Rules(frame, n, { ViewTab(MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n, { PressIn(Rect(176, 403, 191, 414), MethodNext(1)) });
            break;
        case 4:
            Rules(frame, n, { FolderOptionsFoot().BlinkingOk(MethodNext(1)) });
            break;
        }
    }
};
STUDIO_QUESTION(1212, CTM1212);

} // namespace ctm1212

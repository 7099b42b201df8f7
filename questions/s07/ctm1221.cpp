#include "questions/s07/folder_options_step.h"

namespace ctm1221 {

// Folder Options: click the option at (199,255)-(210,265) of the opening tab, then OK.
class CTM1221 : public CFolderOptionsQuestion {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            BuildOpeningStep(frame);
            break;
        case 2:
            Rules(frame, n, { PressIn(Rect(199, 255, 210, 265), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n, { FolderOptionsFoot().BlinkingOk(MethodNext(1)) });
            break;
        }
    }
};
STUDIO_QUESTION(1221, CTM1221);

} // namespace ctm1221

// A file chosen, then dragged onto a folder: the pointer shows a cross over the file and over the folder
// while no drag runs.
#include "questions/s12/folder_steps.h"

namespace ctm1603 {

constexpr Box kFile = Xy(530, 603, 184, 224);
constexpr Box kTarget = Xy(20, 60, 242, 296);

class CTM1603 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(531, 601, 183, 224), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n,
                {
                    { .on = On::Drag,
                        .area = { kTarget },
                        .drag = DragOf { .from = { kFile }, .imageSize = { 57, 24 } },
                        .lead = MethodNext(1) },
                    { .on = On::Pointer, .area = { kFile, kTarget } },
                });
            break;
        }
    }
};

STUDIO_QUESTION(1603, CTM1603);

} // namespace ctm1603

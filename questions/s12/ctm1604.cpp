// A folder opened, a file chosen and sent to a compressed (zipped) folder from its context menu.
#include "questions/s12/folder_steps.h"

namespace ctm1604 {

class CTM1604 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { DoubleClickIn(Xy(361, 459, 396, 511), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { PressIn(Xy(219, 336, 174, 224), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n,
                { RightClickIn(Xy(218, 337, 174, 225), MenuChoice { 307, { 34036 /* 压缩（zipped）文件夹 */ } },
                    MethodTo(1, 4)) });
            break;
        }
    }
};

STUDIO_QUESTION(1604, CTM1604);

} // namespace ctm1604

// Search a drive from its context menu: the drive selected, "搜索(&E)...", two choices in the search pane,
// then Search (or Enter). Its buttons are drawn without WS_CLIPSIBLINGS.
#include "questions/s12/folder_steps.h"

namespace ctm1465 {

class CTM1465 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(233, 282, 269, 321), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n,
                { RightClickIn(
                    Xy(231, 286, 268, 324), MenuChoice { 240, { 33497 /* 搜索(&E)... */ } }, MethodTo(1, 3)) });
            break;
        case 3:
            Rules(frame, n, { PressIn(Xy(17, 118, 356, 376), MethodNext(1)) });
            break;
        case 4:
            Rules(frame, n, { PressIn(Xy(17, 76, 313, 329), MethodNext(1)) });
            break;
        case 5:
            Rules(frame, n,
                {
                    ClickOn(Unclipped(Blinking({ 106, 452, "btn_sousuo" })), MethodTo(1, 6)),
                    KeyPress(VK_RETURN, 0, MethodNext(2)),
                });
            break;
        }
    }
};

STUDIO_QUESTION(1465, CTM1465);

} // namespace ctm1465

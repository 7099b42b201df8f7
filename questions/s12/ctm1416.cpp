// "资源管理器 (&X)" from an object's context menu, then one click: the toolbar's Folders button (shown alike
// at rest and under the pointer) or the folder in the tree.
#include "questions/s12/folder_steps.h"

namespace ctm1416 {

class CTM1416 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                { RightClickIn(
                    Xy(21, 97, 332, 353), MenuChoice { 280, { 33769 /* 资源管理器 (&X) */ } }, MethodTo(1, 2)) });
            break;
        case 2:
            Rules(frame, n,
                {
                    ClickOn({ 235, 50, "btn_file_out.jpg", true }, MethodNext(1)),
                    PressIn(Xy(175, 194, 113, 130), MethodNext(2)),
                });
            break;
        }
    }
};

STUDIO_QUESTION(1416, CTM1416);

} // namespace ctm1416

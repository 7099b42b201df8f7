// Search from the context menu of My Computer with the pattern "?N?.*" in the local disk D:. Its buttons are
// drawn without WS_CLIPSIBLINGS.
#include "questions/s12/search_pane.h"

namespace ctm1406 {

class CTM1406 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(
                frame, n, { RightClickIn(Xy(7, 70, 80, 137), MyComputerMenu(32885 /* 搜索(E)... */), MethodTo(1, 2)) });
            break;
        case 2:
            Rules(frame, n,
                LookInRows(frame, "?N?.*",
                    { "我的文档", "图片收藏", "我的音乐", "桌面", "我的电脑", "本地硬盘(C:)", "My Documents",
                        "共享文档", "3.5 软盘(A:)", "本地磁盘(D:)", "DVD-RAM 驱动器(D:)", "浏览..." },
                    9));
            break;
        case 3:
            Rules(frame, n, { ClickOn(Unclipped(Blinking({ 101, 482, "btn_search" })), MethodNext(1)) });
            break;
        }
    }
};

STUDIO_QUESTION(1406, CTM1406);

} // namespace ctm1406

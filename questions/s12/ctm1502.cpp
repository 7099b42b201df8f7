// Arrange a folder's icons by modification time, then show them in groups: View > Arrange Icons By, or
// the background's context menu, each time. In that menu "类型(&T)" shares the command of "修改时间(&M)".
#include "questions/s12/folder_steps.h"

namespace ctm1502 {

constexpr Box kBackground = Xy(205, 793, 126, 566);

class CTM1502 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                ArrangeIconsRows(
                    FolderBar(frame, n), 4, kBackground, ArrangedBackgroundMenu(33187 /* 修改时间(&M) */)));
            break;
        case 2:
            Rules(frame, n,
                ArrangeIconsRows(
                    FolderBar(frame, n), 5, kBackground, ArrangedBackgroundMenu(33188 /* 按组排列(&G) */)));
            break;
        }
    }
};

STUDIO_QUESTION(1502, CTM1502);

} // namespace ctm1502

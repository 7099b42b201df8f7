// Arrange a folder's icons by name, then show them in groups: View > Arrange Icons By, or the
// background's context menu, each time.
#include "questions/s12/folder_steps.h"

namespace ctm1501 {

constexpr Box kBackground = Xy(205, 793, 126, 566);

class CTM1501 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                ArrangeIconsRows(FolderBar(frame, n), 1, kBackground, ArrangedBackgroundMenu(33184 /* 名称(&N) */)));
            break;
        case 2:
            Rules(frame, n,
                ArrangeIconsRows(
                    FolderBar(frame, n), 5, kBackground, ArrangedBackgroundMenu(33188 /* 按组排列(&G) */)));
            break;
        }
    }
};

STUDIO_QUESTION(1501, CTM1501);

} // namespace ctm1501

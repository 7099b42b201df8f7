// Arrange a folder's icons by name, then show them in groups: View > Arrange Icons By, or the
// background's context menu, each time.
#include "questions/s12/folder_steps.h"

namespace {

constexpr Box kBackground = Xy(205, 793, 126, 566);

class CTM1501 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: {
            std::vector<Rule> rows = ViewArrangeItemRows(FolderBar(frame, n), 1, MethodNext(1)); // 名称
            rows.push_back(RightClickIn(kBackground, ArrangedBackgroundMenu(33184 /* 名称(&N) */), MethodNext(2)));
            Rules(frame, n, std::move(rows));
            break;
        }
        case 2: {
            std::vector<Rule> rows = ViewArrangeItemRows(FolderBar(frame, n), 5, MethodNext(1)); // 按组排列
            rows.push_back(RightClickIn(kBackground, ArrangedBackgroundMenu(33188 /* 按组排列(&G) */), MethodNext(2)));
            Rules(frame, n, std::move(rows));
            break;
        }
        }
    }
};

} // namespace

STUDIO_QUESTION(1501, CTM1501);

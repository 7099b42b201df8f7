// A new folder in a folder window, by File > New > Folder or the background's context menu, named "考试".
#include "questions/s12/folder_steps.h"

namespace ctm1459 {

class CTM1459 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(0, 50, 132, 152), MethodNext(1)) });
            break;
        case 2: {
            std::vector<Rule> rows = FileNewItemRows(FolderBar(frame, n), 1, MethodNext(1)); // 文件夹(F)
            rows.push_back(
                RightClickIn(Xy(205, 796, 176, 566), FolderBackgroundMenu(33191 /* 文件夹(&F) */), MethodNext(2)));
            Rules(frame, n, std::move(rows));
            break;
        }
        case 3:
            Rules(frame, n, NewNameRows(NewFolderNameEdit(frame, { 421, 307, 485, 320 }), "考试"));
            break;
        }
    }
};

STUDIO_QUESTION(1459, CTM1459);

} // namespace ctm1459

#include "questions/kit/explorer_rows.h"

namespace ctm1187 {

// Select an item and delete it by the File menu, the task link, the context menu or Delete, then confirm.
class CTM1187 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Rect(543, 261, 567, 302), MethodNext(1)) });
            break;
        case 2: {
            m_pMenuBar = MakeMenuBar(frame, 93, 89, MenuBarOf<CTM1187>);
            std::vector<Rule> rows = FileItemRows(m_pMenuBar, 3, MethodNext(1)); // 删除; a press also closes the bar
            rows.push_back(PressIn(Rect(108, 475, 222, 491), MethodNext(2))); // the task link
            rows.push_back(RightClickIn(Rect(539, 262, 574, 309), FileIconMenu(32930 /* 删除(&D) */), MethodNext(3)));
            rows.push_back(KeyPress(VK_DELETE, kKeyDown, MethodNext(4)));
            Rules(frame, n, std::move(rows));
            break;
        }
        case 3:
            Rules(frame, n, { ClickOn({ 431, 322, "btn_yes", true }, MethodNext(1)) });
            break;
        }
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
};
STUDIO_QUESTION(1187, CTM1187);

} // namespace ctm1187

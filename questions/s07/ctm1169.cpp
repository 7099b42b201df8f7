#include "questions/kit/copy_paste_steps.h"

namespace ctm1169 {

// Copy every item into a folder reached by two clicks: copy and paste each by the Edit menu, a toolbar
// button, the context menu or the keys.
class CTM1169 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, SelectAllRows(StepMenuBar<CMenu_FolderMain>(frame, n, 93, 90)));
            break;
        case 2: {
            CMenu_FolderMain* bar = StepMenuBar<CMenu_FolderMain>(frame, n, 93, 88);
            std::vector<Rule> rows { ClickOn({ 485, 113, "btn_copy", true, "复制" }, MethodNext(2)) };
            Append(rows, CopyRows(bar, Rect(292, 180, 587, 247), 3, 4));
            ShowItemAs(bar->m_pItemEdit03, "menu_foldermain\\btn_edit_03_ck");
            Rules(frame, n, std::move(rows));
            break;
        }
        case 3:
            Rules(frame, n, { PressIn(Rect(108, 269, 117, 278), MethodNext(1)) });
            break;
        case 4:
            Rules(frame, n, { PressIn(Rect(143, 338, 188, 349), MethodNext(1)) });
            break;
        case 5: {
            CMenu_FolderMain* bar = StepMenuBar<CMenu_FolderMain>(frame, n, 93, 88);
            std::vector<Rule> rows { ClickOn({ 454, 113, "btn_paste", true, "粘贴" }, MethodNext(2)) };
            Append(rows, PasteRows(bar, Rect(287, 179, 703, 521), 3, 4));
            Rules(frame, n, std::move(rows));
            break;
        }
        }
    }
};
STUDIO_QUESTION(1169, CTM1169);

} // namespace ctm1169

#include "questions/kit/folder_question.h"
#include "questions/kit/menu_bar_rows.h"

namespace ctm1234 {

// Delete an item of the Recycle Bin window by File > item 3, by 删除(D) of its context menu or with the
// Delete key (with any modifiers), and confirm with Yes.
class CTM1234 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            m_pMenuBar = MakeMenuBar(frame, 102, 148, MenuBarOf<CTM1234>);
            m_pMenuBar->BuildFileMenu();
            Rules(frame, n,
                {
                    MenuBarItem(m_pMenuBar, m_pMenuBar->m_pItemFile03, { m_pMenuBar->m_pTitleFile }, MethodNext(1)),
                    ContextMenu({ Rect(381, 243, 450, 299) }, 204, 32788, 32900 /* 删除(D) */, MethodNext(2)),
                    KeyPress(VK_DELETE, kKeyDown, MethodNext(3)),
                    MenuBarClosesOnPress(m_pMenuBar),
                });
            break;
        case 2:
            Rules(frame, n, { ClickOn(Blinking({ 431, 306, "btn_yes" }), MethodNext(1)) });
            break;
        }
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
};
STUDIO_QUESTION(1234, CTM1234);

} // namespace ctm1234

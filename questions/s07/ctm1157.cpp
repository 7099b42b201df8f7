// Make a new text document in a folder window with the File menu or the background's context menu,
// and name it "test.txt".
#include "questions/kit/folder_question.h"

namespace ctm1157 {

class CTM1157 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            m_pMenuBar = WithFileNewMenu(MakeMenuBar(frame, 108, 68, MenuBarOf<CTM1157>));
            Rules(frame, n,
                {
                    MenuBarItem(m_pMenuBar, m_pMenuBar->m_pItemFile01_07,
                        { m_pMenuBar->m_pTitleFile, m_pMenuBar->m_pItemFile01 }, MethodNext(1)),
                    RightClickIn(Rect(312, 157, 722, 506), FolderBackgroundMenu(33235 /* 文本文档 */), MethodTo(2, 2)),
                    MenuBarClosesOnPress(m_pMenuBar),
                });
            break;
        case 2:
            m_pName = NameEdit(frame, { 314, 197, 383, 222 }, "新建 文本文档.txt");
            Rules(frame, n, NameTyped(m_pName, Fold::Lower, "test.txt"));
            break;
        }
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
    CEditEx* m_pName { nullptr };
};

STUDIO_QUESTION(1157, CTM1157);

} // namespace ctm1157

// Open Explorer from the context menu of My Computer, open a folder, make a new text document in it with
// the File menu or the background's context menu, and name it "mytest.txt".
#include "questions/kit/folder_question.h"

namespace ctm1155 {

class CTM1155 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { ExplorerFromMyComputer(Rect(12, 83, 65, 131), MethodTo(1, 2)) });
            break;
        case 2:
            Rules(frame, n, { PressIn(Rect(128, 341, 253, 352), MethodNext(1)) });
            break;
        case 3:
            m_pMenuBar = WithFileNewMenu(MakeMenuBar(frame, 107, 95, MenuBarOf<CTM1155>));
            Rules(frame, n,
                {
                    MenuBarItem(m_pMenuBar, m_pMenuBar->m_pItemFile01_07,
                        { m_pMenuBar->m_pTitleFile, m_pMenuBar->m_pItemFile01 }, MethodNext(1)),
                    RightClickIn(Rect(310, 233, 696, 480), FolderBackgroundMenu(33235 /* 文本文档 */), MethodNext(2)),
                    MenuBarClosesOnPress(m_pMenuBar),
                });
            break;
        case 4:
            m_pName = NameEdit(frame, { 463, 221, 533, 247 }, "新建 文本文档.txt");
            Rules(frame, n, NameTyped(m_pName, Fold::Lower, "mytest.txt"));
            break;
        }
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
    CEditEx* m_pName { nullptr };
};

STUDIO_QUESTION(1155, CTM1155);

} // namespace ctm1155

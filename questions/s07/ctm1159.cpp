// Make a new text document with the File menu or the background's context menu, rename it to the picture
// name "山水相片.jpg" and answer the warning about the changed extension with Yes.
#include "questions/kit/folder_question.h"

namespace ctm1159 {

class CTM1159 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            m_pMenuBar = WithFileNewMenu(MakeMenuBar(frame, 108, 69, MenuBarOf<CTM1159>));
            Rules(frame, n,
                {
                    MenuBarItem(m_pMenuBar, m_pMenuBar->m_pItemFile01_07,
                        { m_pMenuBar->m_pTitleFile, m_pMenuBar->m_pItemFile01 }, MethodNext(1)),
                    RightClickIn(Rect(310, 233, 696, 480), FolderBackgroundMenu(33235 /* 文本文档 */), MethodNext(2)),
                    MenuBarClosesOnPress(m_pMenuBar),
                });
            break;
        case 2:
            m_pName = NameEdit(frame, { 465, 347, 533, 373 }, "新建 文本文档.txt");
            Rules(frame, n, NameTyped(m_pName, Fold::Lower, "山水相片.jpg"));
            break;
        case 3:
            Rules(frame, n, { ClickOn(Blinking({ 326, 345, "btn_yes" }), MethodNext(1)) });
            m_pYes = RuleRecord(this)->back().button;
            break;
        }
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
    CEditEx* m_pName { nullptr };
    CWnd* m_pYes { nullptr };
};

STUDIO_QUESTION(1159, CTM1159);

} // namespace ctm1159

// Make a new folder in a folder window with the File menu or the background's context menu, and name it
// "测试".
#include "questions/kit/folder_question.h"

namespace ctm1158 {

class CTM1158 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            m_pMenuBar = WithFileNewMenu(MakeMenuBar(frame, 109, 69, MenuBarOf<CTM1158>));
            Rules(frame, n,
                {
                    MenuBarItem(m_pMenuBar, m_pMenuBar->m_pItemFile01_01,
                        { m_pMenuBar->m_pTitleFile, m_pMenuBar->m_pItemFile01 }, MethodNext(1)),
                    RightClickIn(Rect(309, 155, 705, 507), FolderAreaNewMenu(32825 /* 文件夹(&F) */), MethodNext(2)),
                    MenuBarClosesOnPress(m_pMenuBar),
                });
            break;
        case 2:
            m_pName = NameEdit(frame, { 618, 485, 680, 499 }, "新建文件夹");
            Rules(frame, n, NameTyped(m_pName, Fold::Exact, "测试"));
            break;
        }
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
    CEditEx* m_pName { nullptr };
};

STUDIO_QUESTION(1158, CTM1158);

} // namespace ctm1158

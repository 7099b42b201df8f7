// Select every item of a folder window with Edit > Select All or with Ctrl+A.
#include "questions/kit/folder_question.h"

namespace ctm1160 {

class CTM1160 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n != 1)
            return;
        CFrame* frame = StepFrame(n);
        m_pMenuBar = WithEditMenu(MakeMenuBar(frame, 110, 68, MenuBarOf<CTM1160>));
        Rules(frame, n,
            {
                MenuBarItem(m_pMenuBar, m_pMenuBar->m_pItemEdit08, { m_pMenuBar->m_pTitleEdit }, MethodNext(1)),
                KeyPress('A', kCtrl, MethodNext(2)),
                MenuBarClosesOnPress(m_pMenuBar),
            });
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
};

STUDIO_QUESTION(1160, CTM1160);

} // namespace ctm1160

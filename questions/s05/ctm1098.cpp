// Undo: the Undo toolbar button, Edit > Undo or Ctrl+Z.

#include "questions/kit/menu_bar_rows.h"

namespace ctm1098 {

class CTM1098 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n != 1)
            return;
        CFrame* frame = StepFrame(n);
        Rules(frame, n, { { .on = On::Click, .hotSpot = { 423, 112, "btn_chexiao", true }, .lead = MethodTo(2, 2) } });
        m_pMenuBar = MakeMenuBar(frame, 70, 88, MenuBarOf<CTM1098>);
        m_pMenuBar->BuildEditMenu();
        // Undo is available here: its entry shows the pictures of an undo that can be done.
        m_pMenuBar->m_pItemEdit01->SetBitmaps(SharedImage("menu_foldermain\\btn_edit_01_ck_in.jpg"), 0,
            SharedImage("menu_foldermain\\btn_edit_01_ck_out.jpg"), 0);
        Rules(frame, n,
            {
                MenuBarItem(m_pMenuBar, m_pMenuBar->m_pItemEdit01, { m_pMenuBar->m_pTitleEdit }, MethodNext(1)),
                MenuBarClosesOnPress(m_pMenuBar),
                { .on = On::Key, .key = 'Z', .mods = kCtrl, .lead = MethodNext(3) },
            });
    }

    CMenu_FolderMain* m_pMenuBar { nullptr };
};
STUDIO_QUESTION(1098, CTM1098);

} // namespace ctm1098

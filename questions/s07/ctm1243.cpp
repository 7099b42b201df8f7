#include "questions/s05/menu_bar_step.h"
#include "questions/s07/dialog_rows.h"

// Copy a disk's contents (Edit > item 3, 复制(&C) of its context menu or Ctrl+C), open the target folder
// with a double click and paste (Edit > item 4, 粘贴(&P) of its background menu or Ctrl+V).
class CTM1243 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: {
            m_pCopyBar = EditMenuBar(frame);
            CButtonST* copy = m_pCopyBar->m_pItemEdit03;
            copy->SetBitmaps(SharedImage("menu_foldermain\\btn_edit_03_ck_in.jpg"), 0,
                SharedImage("menu_foldermain\\btn_edit_03_ck_out.jpg"), 0);
            Rules(frame, n,
                {
                    MenuBarItem(m_pCopyBar, copy, { m_pCopyBar->m_pTitleEdit }, Next(1)),
                    ContextMenu({ Within(320, 319, 396, 335) }, 219, 32794, 32808 /* 复制(&C) */, To(2, 2)),
                    KeyPress('C', kCtrl, Next(3)),
                    MenuBarClosesOnPress(m_pCopyBar),
                });
            break;
        }
        case 2:
            Rules(frame, n, { DoubleClickIn(Within(318, 415, 425, 429), Next(1)) });
            break;
        case 3:
            m_pPasteBar = EditMenuBar(frame);
            Rules(frame, n,
                {
                    MenuBarItem(m_pPasteBar, m_pPasteBar->m_pItemEdit04, { m_pPasteBar->m_pTitleEdit }, Next(1)),
                    ContextMenu({ Within(315, 215, 696, 481) }, 149, 0, 32822 /* 粘贴(&P) */, Next(2)),
                    KeyPress('V', kCtrl, Next(3)),
                    MenuBarClosesOnPress(m_pPasteBar),
                });
            break;
        }
    }

    CMenu_FolderMain* m_pCopyBar { nullptr };
    CMenu_FolderMain* m_pPasteBar { nullptr };

private:
    static CMenu_FolderMain* EditMenuBar(CFrame* frame)
    {
        CMenu_FolderMain* bar = MakeMenuBar(frame, 108, 95, BarOfCurrentStep);
        bar->BuildEditMenu();
        return bar;
    }

    // Each step's bar acts only while its step is on show.
    static CMenu_FolderMain* BarOfCurrentStep()
    {
        auto* question = dynamic_cast<CTM1243*>(g_pCurQuestion);
        if (!question)
            return nullptr;
        switch (question->m_nCurStep) {
        case 1:
            return question->m_pCopyBar;
        case 3:
            return question->m_pPasteBar;
        default:
            return nullptr;
        }
    }
};
STUDIO_QUESTION(1243, CTM1243);

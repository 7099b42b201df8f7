#include "questions/kit/folder_question.h"

namespace ctm1243 {

// Copy a disk's contents (Edit > item 3, 复制(&C) of its context menu or Ctrl+C), open the target folder
// with a double click and paste (Edit > item 4, 粘贴(&P) of its background menu or Ctrl+V).
class CTM1243 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: {
            CMenu_FolderMain* bar = WithEditMenu(StepMenuBar<CMenu_FolderMain>(frame, n, 108, 95));
            ShowItemAs(bar->m_pItemEdit03, "menu_foldermain\\btn_edit_03_ck");
            Rules(frame, n,
                {
                    MenuBarItem(bar, bar->m_pItemEdit03, { bar->m_pTitleEdit }, MethodNext(1)),
                    ContextMenu({ Rect(320, 319, 396, 335) }, 219, 32794, 32808 /* 复制(&C) */, MethodTo(2, 2)),
                    KeyPress('C', kCtrl, MethodNext(3)),
                    MenuBarClosesOnPress(bar),
                });
            break;
        }
        case 2:
            Rules(frame, n, { DoubleClickIn(Rect(318, 415, 425, 429), MethodNext(1)) });
            break;
        case 3: {
            CMenu_FolderMain* bar = WithEditMenu(StepMenuBar<CMenu_FolderMain>(frame, n, 108, 95));
            Rules(frame, n,
                {
                    MenuBarItem(bar, bar->m_pItemEdit04, { bar->m_pTitleEdit }, MethodNext(1)),
                    ContextMenu({ Rect(315, 215, 696, 481) }, 149, 0, 32822 /* 粘贴(&P) */, MethodNext(2)),
                    KeyPress('V', kCtrl, MethodNext(3)),
                    MenuBarClosesOnPress(bar),
                });
            break;
        }
        }
    }
};
STUDIO_QUESTION(1243, CTM1243);

} // namespace ctm1243

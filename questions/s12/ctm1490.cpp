// Copy a file: it is copied by the Edit menu, its context menu or Ctrl+C, the target folder opened, and it
// is pasted by the Edit menu, the background's context menu or Ctrl+V.
#include "questions/s12/folder_steps.h"

namespace ctm1490 {

class CTM1490 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                { PressIn(Xy(22, 138, 203, 219), MethodNext(1)),
                    DoubleClickIn(Xy(226, 277, 267, 320), MethodNext(2)) });
            break;
        case 2:
            Rules(frame, n,
                { PressIn(Xy(41, 107, 236, 252), MethodNext(1)),
                    DoubleClickIn(Xy(213, 286, 291, 330), MethodNext(2)) });
            break;
        case 3:
            Rules(frame, n, { PressIn(Xy(212, 285, 122, 160), MethodNext(1)) });
            break;
        case 4:
            Rules(frame, n,
                ClipboardRows(FolderBar(frame, n), kEditCopy, { Xy(211, 286, 121, 162) },
                    FileIconMenu(32808 /* 复制(&C) */), 'C'));
            break;
        case 5:
            Rules(frame, n, { PressIn(Xy(53, 114, 338, 358), MethodNext(1)) });
            break;
        case 6:
            Rules(frame, n,
                ClipboardRows(FolderBar(frame, n), kEditPaste, { Xy(205, 795, 114, 564) },
                    MenuChoice { 149, { 32822 /* 粘贴(&P) */ } }, 'V'));
            break;
        }
    }
};

STUDIO_QUESTION(1490, CTM1490);

} // namespace ctm1490

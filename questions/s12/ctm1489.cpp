// Move a file: it is cut by the Edit menu, its context menu or Ctrl+X, the target folder opened, and it is
// pasted by the Edit menu, the background's context menu or Ctrl+V.
#include "questions/s12/folder_steps.h"

namespace ctm1489 {

class CTM1489 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(23, 128, 219, 236), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n,
                { PressIn(Xy(42, 106, 271, 285), MethodNext(1)),
                    DoubleClickIn(Xy(210, 286, 234, 273), MethodNext(2)) });
            break;
        case 3:
            Rules(frame, n, { PressIn(Xy(211, 309, 177, 217), MethodNext(1)) });
            break;
        case 4:
            Rules(frame, n,
                ClipboardRows(FolderBar(frame, n), kEditCut, { Xy(211, 313, 175, 218) },
                    FileIconMenu(32807 /* 剪切(&T) */), 'X'));
            break;
        case 5:
            Rules(frame, n, { PressIn(Xy(26, 146, 202, 221), MethodNext(1)) });
            break;
        case 6:
            Rules(frame, n,
                { PressIn(Xy(43, 107, 236, 252), MethodNext(1)),
                    DoubleClickIn(Xy(210, 288, 291, 329), MethodNext(2)) });
            break;
        case 7:
            Rules(frame, n,
                ClipboardRows(FolderBar(frame, n), kEditPaste, { Xy(205, 795, 114, 564) },
                    MenuChoice { 149, { 32822 /* 粘贴(&P) */ } }, 'V'));
            break;
        }
    }
};

STUDIO_QUESTION(1489, CTM1489);

} // namespace ctm1489

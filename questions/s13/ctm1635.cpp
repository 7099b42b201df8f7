// A contact copied and pasted in the Address Book: the folder and the contact chosen, Copy (Edit > Copy,
// the contact's 复制 or Ctrl+C), the target folder chosen, and Paste (Edit > Paste, the folder's 粘贴 or
// Ctrl+V). Steps 3 and 5 have each their own menu bar.
#include "questions/kit/kit.h"

namespace ctm1635 {

class CTM1635 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Xy(41, 92, 145, 161), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { PressIn(Xy(158, 210, 137, 154), MethodNext(1)) });
            break;
        case 3: {
            auto* bar = StepMenuBar<CMenu_OETxb>(frame, n, 0, 26);
            Rules(frame, n,
                {
                    MenuBarItem(bar, bar->m_pItemEdit01, { bar->m_pTitleEdit }, MethodNext(1)),
                    RightMenuIn(Xy(156, 655, 137, 155), 309, kMenuBelow, 32808 /* 复制(&O) */, MethodNext(2)),
                    KeyPress('C', kCtrl, MethodNext(3)),
                    MenuBarClosesOnPress(bar),
                });
            break;
        }
        case 4:
            Rules(frame, n, { PressIn(Xy(42, 91, 128, 145), MethodNext(1)) });
            break;
        case 5: {
            auto* bar = StepMenuBar<CMenu_OETxb>(frame, n, 0, 26);
            Rules(frame, n,
                {
                    MenuBarItem(bar, bar->m_pItemEdit02, { bar->m_pTitleEdit }, MethodNext(1)),
                    RightMenuIn(Xy(41, 96, 127, 145), 293, kMenuBelow, 33982 /* 粘贴(&P) */, MethodNext(2)),
                    KeyPress('V', kCtrl, MethodNext(3)),
                    MenuBarClosesOnPress(bar),
                });
            break;
        }
        }
    }
};

STUDIO_QUESTION(1635, CTM1635);

} // namespace ctm1635

// Notepad: the first item of the Format menu.
#include "questions/kit/kit.h"

namespace ctm1640 {

class CTM1640 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n != 1)
            return;
        CFrame* frame = StepFrame(n);
        auto* bar = StepMenuBar<CMenu_Notepad>(frame, n, 101, 119);
        Rules(frame, n,
            {
                MenuBarItem(bar, bar->m_pItemFormat01, { bar->m_pTitleFormat }, MethodNext(1)), // 自动换行(W)
                MenuBarClosesOnPress(bar),
            });
    }
};

STUDIO_QUESTION(1640, CTM1640);

} // namespace ctm1640

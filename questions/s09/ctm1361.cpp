// In the player: View's second item, or Ctrl+2. Step 2 is the finish screen.

#include "questions/kit/media_player_rows.h"

namespace ctm1361 {

class CTM1361 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n != 1)
            return;
        CFrame* frame = StepFrame(n);
        CMenu_MpMain* bar = PlayerBar(frame, n);
        bar->BuildMenu02();
        Rules(frame, n,
            PlayerMenuStep(
                bar, bar->m_pItem02_02, { bar->m_pTitle02 }, MethodNext(1), { KeyPress('2', kCtrl, MethodNext(2)) }));
    }
};

STUDIO_QUESTION(1361, CTM1361);

} // namespace ctm1361

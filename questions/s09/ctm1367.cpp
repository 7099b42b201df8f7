// In the player: Tools > Options, a page of the dialog, its clear-all button, then OK. OK before the last
// step, Cancel and the close box go back to step 1. Step 5 is the finish screen.

#include "questions/kit/media_player_rows.h"

namespace ctm1367 {

// Options: OK before the last step, Cancel and the close box go back to step 1.
const DialogFoot kOptionsFoot {
    .ok = { 219, 462, "btn_ok" }, .cancel = { 300, 462, "btn_qx" }, .close = Span("[519, 539]", "[50, 70]")
};

class CTM1367 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: {
            CMenu_MpMain* bar = PlayerBar(frame, n);
            bar->BuildMenu04();
            Rules(frame, n, PlayerMenuStep(bar, bar->m_pItem04_05, { bar->m_pTitle04 }, MethodNext(1)));
            break;
        }
        case 2: // the page's tab
            Rules(frame, n, kOptionsFoot.Rows(ClickOn(Blinking({ 227, 82, "btn_ysi" }), MethodNext(1)), 1));
            break;
        case 3:
            Rules(frame, n, kOptionsFoot.Rows(ClickOn(Blinking({ 423, 392, "btn_cleanall" }), MethodNext(1)), 1));
            break;
        case 4:
            Rules(frame, n, kOptionsFoot.Rows(kOptionsFoot.BlinkingOk(MethodNext(1)), 1, false));
            break;
        }
    }
};

STUDIO_QUESTION(1367, CTM1367);

} // namespace ctm1367

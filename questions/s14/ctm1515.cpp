// Media Player: open a media file (File > Open or Ctrl+O; the dialog's place, two folders by a double-click,
// the file and Open), pause it (Play > Play/Pause, the pause button or Ctrl+P), the View menu's submenu
// item, and play it again.
#include "questions/s14/accessories_two.h"

#include "questions/kit/media_player_rows.h"

namespace ctm1515 {

// The player's hot-spots are drawn without WS_CLIPSIBLINGS.
const OpenDialog kOpen { Unclipped({ 493, 418, "btn_open" }), Unclipped({ 493, 445, "btn_qx" }), Xy(550, 570, 66, 86),
    1 };

// The play menu's first item, the player's button at (107, 500) or Ctrl+P: methods 1, 2 and 3.
std::vector<Rule> PlayOrPause(CFrame* frame, int n, HotSpotAt button)
{
    CMenu_MpMain* bar = StepMenuBar<CMenu_MpMain>(frame, n, 14, 40);
    bar->BuildMenu03();
    frame->LayoutChildren();
    return PlayerMenuStep(bar, bar->m_pItem03_01, { bar->m_pTitle03 }, MethodNext(1),
        { ClickOn(Unclipped(button), MethodNext(2)), KeyPress('P', kCtrl, MethodNext(3)) });
}

class CTM1515 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: {
            CMenu_MpMain* bar = StepMenuBar<CMenu_MpMain>(frame, n, 14, 40);
            bar->BuildMenu01();
            frame->LayoutChildren();
            Rules(frame, n,
                PlayerMenuStep(bar, bar->m_pItem01_01, { bar->m_pTitle01 }, MethodNext(1),
                    { KeyPress('O', kCtrl, MethodNext(2)) }));
            break;
        }
        case 2:
            Rules(frame, n, OpenDialogStep(kOpen, PressIn(Xy(25, 108, 301, 355), MethodNext(1))));
            break;
        case 3:
            Rules(frame, n, OpenDialogStep(kOpen, DoubleClickIn(Xy(118, 203, 180, 196), MethodNext(1))));
            break;
        case 4:
            Rules(frame, n, OpenDialogStep(kOpen, DoubleClickIn(Xy(118, 185, 197, 211), MethodNext(1))));
            break;
        case 5:
            Rules(frame, n, OpenDialogStep(kOpen, PressIn(Xy(118, 186, 161, 178), MethodNext(1))));
            break;
        case 6:
            Rules(frame, n, OpenDialogLastStep(kOpen, MethodNext(1)));
            break;
        case 7:
            Rules(frame, n,
                PlayOrPause(frame, n, { .x = 107, .y = 500, .stem = "btn_stop", .blink = true, .tip = "暂停" }));
            break;
        case 8: {
            CMenu_MpMain* bar = StepMenuBar<CMenu_MpMain>(frame, n, 14, 40);
            bar->BuildMenu02();
            bar->BuildSubmenu02_06();
            frame->LayoutChildren();
            Rules(frame, n,
                PlayerMenuStep(bar, bar->m_pItem02_06_02, { bar->m_pTitle02, bar->m_pItem02_06 }, MethodNext(1)));
            break;
        }
        case 9:
            Rules(frame, n,
                PlayOrPause(frame, n, { .x = 107, .y = 500, .stem = "btn_play", .blink = true, .tip = "播放" }));
            break;
        }
    }
};

STUDIO_QUESTION(1515, CTM1515);

} // namespace ctm1515

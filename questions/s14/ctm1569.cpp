// Media Player from All Programs (or its taskbar icon): a new playlist (File's fourth item or Ctrl+N) named
// "我喜欢", eight entries chosen one after the other, then OK.
//
// While the File menu is open a press elsewhere leaves it open.
#include "questions/s14/accessories_two.h"

namespace ctm1569 {

constexpr int kPlayer = 33; // the All Programs panel's tenth entry
// The new playlist's dialog: its OK (too early before the last step), Cancel and close box go back to the menu
// step.
constexpr DialogFoot kPlaylistFoot { { 458, 452, "btn_ok" }, { 542, 452, "btn_qx" }, {}, Xy(604, 624, 82, 102) };

// The entries chosen on steps 4 to 11, one a step.
const Box kEntries[] = { Xy(112, 194, 274, 292), Xy(130, 187, 289, 305), Xy(94, 161, 305, 321), Xy(111, 177, 289, 307),
    Xy(132, 180, 305, 321), Xy(90, 140, 322, 338), Xy(113, 161, 305, 322), Xy(130, 176, 320, 338) };

class CTM1569 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: {
            CTbXPSMenu* menu = StepStartMenu(frame, n);
            menu->BuildProgramsPanel();
            frame->LayoutChildren();
            Rules(frame, n,
                {
                    StartMenuItem(frame, menu, kPlayer, MethodNext(1), { kAllPrograms }),
                    PressIn(Xy(105, 126, 572, 596), MethodNext(2)), // the quick-launch icon
                    StartMenuClosesOnPress(),
                });
            break;
        }
        case 2: {
            CMenu_MpMain* bar = StepMenuBar<CMenu_MpMain>(frame, n, 14, 41);
            bar->BuildMenu01();
            frame->LayoutChildren();
            Rules(frame, n,
                {
                    MenuBarItem(bar, bar->m_pItem01_04, { bar->m_pTitle01 }, MethodNext(1)),
                    KeyPress('N', kCtrl, MethodNext(2)),
                });
            break;
        }
        case 3: { // the name is read when the first entry is chosen
            CEditEx* name = Edit(frame, { 360, 182, 614, 198 }, { .text = "新建播放列表", .style = kEditPlain });
            Rules(frame, n,
                kPlaylistFoot.Rows({ .on = On::Press,
                                       .area = { Xy(93, 151, 258, 272) },
                                       .when = { TextGate(name, { "我喜欢" }) },
                                       .lead = MethodNext(1) },
                    2));
            break;
        }
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
        case 10:
        case 11:
            Rules(frame, n, kPlaylistFoot.Rows(PressIn(kEntries[n - 4], MethodNext(1)), 2));
            break;
        case 12:
            Rules(frame, n, kPlaylistFoot.Rows(kPlaylistFoot.BlinkingOk(MethodNext(1)), 2, false));
            break;
        }
    }
};

STUDIO_QUESTION(1569, CTM1569);

} // namespace ctm1569

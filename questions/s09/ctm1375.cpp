// Movie Maker: add the title "乐山大佛" (Tools > Titles and Credits, or the task pane), then a video effect
// on the storyboard clip, from the storyboard clip's pop-up panel or from Clip > Video Effects. The menu
// bar stands on steps 1 and 4, each step's its own.

#include "questions/s09/movie_maker_rows.h"

namespace {

const Box kEffectsClose = Span("[627,647]", "[179,199]");

class CTM1375 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: {
            auto* bar = StepMenuBar<CMenu_MovieMaker>(frame, n, 10, 28);
            bar->BuildMenu04();
            Rules(frame, n,
                {
                    MenuBarItem(bar, bar->m_pItem04_02, { bar->m_pTitle04 }, MethodNext(1)),
                    PressIn(Span("[23,108]", "[294,306]"), MethodNext(2)), // the task pane's entry
                    MenuBarClosesOnPress(bar),
                });
            break;
        }
        case 2:
            Rules(frame, n, { PressIn(Span("[40,139]", "[148,161]"), MethodNext(1)) });
            break;
        case 3: {
            CEditEx* title = Edit(frame, { 38, 156, 456, 221 });
            Rules(frame, n,
                { MovieButton(35, 323, "btn_finish", MethodNext(1), true, { TextGate(title, { "乐山大佛" }) }) });
            break;
        }
        case 4: { // the storyboard clip: its pop-up panel's item 07, or the bar's video effects
            auto* bar = StepMenuBar<CMenu_MovieMaker>(frame, n, 10, 28);
            bar->BuildMenu05();
            bar->BuildSubmenu05_03();
            CPopMMQjty* popup = StepPopup<CPopMMQjty>(frame, n);
            // A press only hides the pop-up panel: an open drop-down stays open.
            Rules(frame, n,
                {
                    PanelItemRow(popup, 7, { Span("[11,163]", "[394,508]") }, MethodNext(1)),
                    MenuBarItem(bar, bar->m_pItem05_03_01, { bar->m_pTitle05, bar->m_pItem05_03 }, MethodNext(2)),
                });
            break;
        }
        case 5:
            Rules(frame, n,
                {
                    MovieButton(320, 225, "btn_add", MethodNext(1), true),
                    MovieButton(570, 362, "btn_qx1", ShowStep(4)),
                    PressIn(kEffectsClose, ShowStep(4)),
                });
            break;
        case 6:
            Rules(frame, n,
                {
                    MovieButton(486, 362, "btn_ok", MethodNext(1), true),
                    MovieButton(570, 362, "btn_qx1", ShowStep(4)),
                    PressIn(kEffectsClose, ShowStep(4)),
                });
            break;
        }
    }
};

} // namespace

STUDIO_QUESTION(1375, CTM1375);

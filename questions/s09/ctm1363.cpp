// In the player: a third-level choice of the View menu, then File > Open or Ctrl+O and the file opened in
// the Open dialog (a click and Open, or a double-click). The file's double-click on step 3 waits for the
// double-click time, so that its first press does not take the single-click way. Step 5 is the finish
// screen.

#include "questions/s09/media_player_rows.h"

namespace {

const OpenDialog kOpen = PlayerOpenDialog({ 483, 408 }, Span("[540, 560]", "[56, 76]"));

class CTM1363 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: {
            CMenu_MpMain* bar = PlayerBar(frame, n);
            bar->BuildMenu02();
            bar->BuildSubmenu02_06();
            bar->BuildSubmenu02_06_08();
            Rules(frame, n,
                PlayerMenuStep(bar, bar->m_pItem02_06_08_05, { bar->m_pTitle02, bar->m_pItem02_06, bar->m_pItem02_06_08 },
                    MethodNext(1)));
            break;
        }
        case 2: {
            CMenu_MpMain* bar = PlayerBar(frame, n);
            bar->BuildMenu01();
            Rules(frame, n,
                PlayerMenuStep(
                    bar, bar->m_pItem01_01, { bar->m_pTitle01 }, MethodNext(1), { KeyPress('O', kCtrl, MethodNext(2)) }));
            break;
        }
        case 3: { // the file
            const Box file = Span("[111, 197]", "[152, 167]");
            Rules(frame, n, OpenDialogStep(kOpen, { PressIn(file, MethodNext(1)), DoubleClickIn(file, MethodTo(2, 5)) }),
                StepOptions { .doubleClickMode = true });
            break;
        }
        case 4: { // selected: Open, or a double-click on it
            std::vector<Rule> rows = OpenDialogLastStep(kOpen, MethodNext(1));
            rows.push_back(DoubleClickIn(Span("[110, 201]", "[152, 167]"), MethodNext(2)));
            Rules(frame, n, rows);
            break;
        }
        }
    }
};

} // namespace

STUDIO_QUESTION(1363, CTM1363);

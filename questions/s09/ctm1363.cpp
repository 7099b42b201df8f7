// In the player: a third-level choice of the View menu, then File > Open or Ctrl+O and the file opened in
// the Open dialog (a click and Open, or a double-click once it is selected). Step 5 is the finish screen.

#include "questions/kit/media_player_rows.h"

namespace ctm1363 {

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
                PlayerMenuStep(bar, bar->m_pItem02_06_08_05,
                    { bar->m_pTitle02, bar->m_pItem02_06, bar->m_pItem02_06_08 }, MethodNext(1)));
            break;
        }
        case 2:
            Rules(frame, n, PlayerOpenStep(frame, n));
            break;
        case 3: // the file, taken by the press that reaches it: a double-click's first press selects it, and
                // its second falls on the next step's window, so no double-click here can open it at once
            Rules(frame, n, OpenDialogStep(kOpen, PressIn(Span("[111, 197]", "[152, 167]"), MethodNext(1))));
            break;
        case 4: { // selected: Open, or a double-click on it
            std::vector<Rule> rows = OpenDialogLastStep(kOpen, MethodNext(1));
            rows.push_back(DoubleClickIn(Span("[110, 201]", "[152, 167]"), MethodNext(2)));
            Rules(frame, n, rows);
            break;
        }
        }
    }
};

STUDIO_QUESTION(1363, CTM1363);

} // namespace ctm1363

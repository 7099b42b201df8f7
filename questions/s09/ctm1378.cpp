// Movie Maker: open a collection (View's entry or the task pane's), pick its entry and drag it onto a cell
// of the storyboard.

#include "questions/s09/movie_maker_rows.h"

namespace ctm1378 {

class CTM1378 : public CFrameMgr {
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
                    MenuBarItem(bar, bar->m_pItem04_03, { bar->m_pTitle04 }, MethodNext(1)),
                    PressIn(Span("[23,96]", "[278,290]"), MethodNext(2)), // the task pane's entry
                    MenuBarClosesOnPress(bar),
                });
            break;
        }
        case 2: // the entry
            Rules(frame, n, { PressIn(Span("[213,311]", "[221,293]"), MethodNext(1)) });
            break;
        case 3: // dragged onto the small storyboard cell
            Rules(frame, n,
                { { .on = On::Drag,
                    .area = { Span("[167,223]", "[431,472]") },
                    .drag = DragOf { .from = { Span("[214,313]", "[209,306]") },
                        .imageSize = { 98, 86 },
                        .mask = RGB(0, 0, 0) },
                    .lead = MethodNext(1) } });
            break;
        }
    }
};

STUDIO_QUESTION(1378, CTM1378);

} // namespace ctm1378

// Three folders opened by double-clicks, View > Thumbnails, one picture selected and a second one with Ctrl
// held (or by a demonstration), then Edit > Invert Selection.
#include "questions/s14/accessories_two.h"

namespace ctm1559 {

// Keeps no fields of its own, so the rules set up depend on n alone; an n outside 1 to 7 gets its
// frame but no rules.
class CTM1559 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            // Xy takes the x range before the y range: this hot-spot spans x 12 to 67 and y 81 to
            // 134.
            Rules(frame, n, { DoubleClickIn(Xy(12, 67, 81, 134), MethodNext(1)) });
            break;
        case 2:
            Rules(frame, n, { DoubleClickIn(Xy(214, 335, 195, 224), MethodNext(1)) });
            break;
        case 3:
            Rules(frame, n, { DoubleClickIn(Xy(397, 507, 136, 174), MethodNext(1)) });
            break;
        case 4: {
            auto* bar = StepMenuBar<CMenu_FolderMain>(frame, n, 2, 27);
            // Build the menu before the rule list below, which reads the item and title pointers
            // from the bar.
            bar->BuildViewMenu();
            frame->LayoutChildren();
            Rules(frame, n,
                { MenuBarItem(bar, bar->m_pItemView04, { bar->m_pTitleView }, MethodNext(1)),
                    MenuBarClosesOnPress(bar) });
            break;
        }
        case 5:
            Rules(frame, n, { PressIn(Xy(475, 571, 130, 226), MethodNext(1)) });
            break;
        case 6:
            // The area starts at y 270, below step 5's, which ends at 226, so pressing the first
            // picture again does not match this rule.
            Rules(frame, n,
                { { .on = On::Press,
                    .area = { Xy(474, 571, 270, 363) },
                    .mods = kCtrl | kOrDemo,
                    .lead = MethodNext(1) } });
            break;
        case 7: {
            // A separate bar from step 4's, placed at the same 2, 27; here the Edit menu is built
            // on it.
            auto* bar = StepMenuBar<CMenu_FolderMain>(frame, n, 2, 27);
            bar->BuildEditMenu();
            frame->LayoutChildren();
            Rules(frame, n,
                { MenuBarItem(bar, bar->m_pItemEdit09, { bar->m_pTitleEdit }, MethodNext(1)),
                    MenuBarClosesOnPress(bar) });
            break;
        }
        }
    }
};

STUDIO_QUESTION(1559, CTM1559);

} // namespace ctm1559

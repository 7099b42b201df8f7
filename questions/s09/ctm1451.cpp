// Notepad: choose the View drop-down's single item, then select all the text (Edit item 10 or Ctrl+A) and
// delete it (Edit item 05 or Delete). Each step builds its drop-down again before taking its item, so that
// the item taken is the one its title shows. Step 4 is the finish screen.
#include "questions/kit/accessory_steps.h"

namespace ctm1451 {

class CTM1451 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n < 1 || n > 3)
            return;
        CFrame* frame = StepFrame(n);
        auto* bar = StepMenuBar<CMenu_Notepad>(frame, n, 0, 27);
        std::vector<Rule> rows;
        switch (n) {
        case 1:
            bar->BuildViewMenu();
            rows = { NotepadItem(bar, { Notepad::View, 1 }, MethodNext(1)) };
            break;
        case 2:
            bar->BuildEditMenu();
            rows = { NotepadItem(bar, { Notepad::Edit, 10 }, MethodNext(1)), KeyPress('A', kCtrl, MethodNext(2)) };
            break;
        case 3:
            bar->BuildEditMenu();
            rows = { NotepadItem(bar, { Notepad::Edit, 5 }, MethodNext(1)), KeyPress(VK_DELETE, 0, MethodNext(2)) };
            break;
        }
        rows.push_back(MenuBarClosesOnPress(bar));
        Rules(frame, n, std::move(rows));
    }
};

STUDIO_QUESTION(1451, CTM1451);

} // namespace ctm1451

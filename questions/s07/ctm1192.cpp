/*
 * Builds a six-step cut and paste exercise. Step 1 selects the file and step 2 cuts it, steps 3 to
 * 5 reach the target folder by single clicks, and step 6 pastes. Only the cut and the paste offer
 * several ways, each recorded under its own method number.
 */
#include "questions/kit/explorer_rows.h"

namespace ctm1192 {

// Move a file by cut and paste: cut it four ways, open the folder tree, expand a node, select the target
// folder and paste three ways.
class CTM1192 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n, { PressIn(Rect(625, 367, 679, 423), MethodNext(1)) });
            break;
        case 2: {
            // Steps 2 and 6 each make a menu bar for their own frame, so the pointer stays local
            // instead of being a member.
            CMenu_FolderMain* bar = StepMenuBar<CMenu_FolderMain>(frame, n, 107, 51);
            std::vector<Rule> rows = EditItemRows(bar, 2, MethodNext(1)); // 剪切
            ShowItemAs(bar->m_pItemEdit03, "menu_foldermain\\btn_edit_03_ck");
            rows.push_back(ClickOn({ 493, 74, "btn_cut", true }, MethodNext(2)));
            // This area takes in the whole of step 1's selection area, 625 to 679 across and 367
            // to 423 down, with a small margin around it.
            rows.push_back(RightClickIn(Rect(617, 366, 688, 431), FileIconMenu(32807 /* 剪切(&T) */), MethodNext(3)));
            rows.push_back(KeyPress('X', kCtrl, MethodNext(4)));
            Rules(frame, n, std::move(rows));
            break;
        }
        case 3:
            Rules(frame, n, { ClickOn({ 338, 74, "btn_file", true }, MethodNext(1)) });
            break;
        case 4:
            Rules(frame, n, { PressIn(Rect(128, 349, 139, 359), MethodNext(1)) });
            break;
        case 5:
            Rules(frame, n, { PressIn(Rect(161, 379, 208, 391), MethodNext(1)) });
            break;
        case 6: {
            CMenu_FolderMain* bar = StepMenuBar<CMenu_FolderMain>(frame, n, 107, 51);
            std::vector<Rule> rows = EditItemRows(bar, 4, MethodNext(1)); // 粘贴
            // The paste menu opens from a wide area of the window, not from one icon, and shows
            // command 32823 greyed.
            rows.push_back(RightClickIn(Rect(312, 190, 718, 516),
                { 149, { 32822 /* 粘贴(&P) */ }, kMenuBelow, { { MenuEdit::Grey, 32823 } } }, MethodNext(2)));
            rows.push_back(KeyPress('V', kCtrl, MethodNext(3)));
            Rules(frame, n, std::move(rows));
            break;
        }
        }
    }
};
STUDIO_QUESTION(1192, CTM1192);

} // namespace ctm1192

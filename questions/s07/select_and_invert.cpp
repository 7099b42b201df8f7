/*
 * Builds one menu bar at a fixed point, then picks the rows by step: step 3 gets the invert item
 * alone, any other step Select All and Ctrl+A.
 */
#include "questions/s07/select_and_invert.h"

std::vector<Rule> SelectAllOrInvert(CFrame* frame, int step)
{
    CMenu_FolderMain* bar = WithEditMenu(StepMenuBar<CMenu_FolderMain>(frame, step, 109, 68));
    if (step == 3)
        return { MenuBarItem(bar, bar->m_pItemEdit09, { bar->m_pTitleEdit }, MethodNext(1)),
            MenuBarClosesOnPress(bar) };
    return {
        MenuBarItem(bar, bar->m_pItemEdit08, { bar->m_pTitleEdit }, MethodNext(1)),
        KeyPress('A', kCtrl, MethodNext(2)),
        MenuBarClosesOnPress(bar),
    };
}

#include "questions/s07/select_and_invert.h"

std::vector<Rule> SelectAllOrInvert(CFrame* frame, int step, StepBars& bars, GetFolderMainMenu hook)
{
    CMenu_FolderMain* bar = bars[step] = EditBar(frame, 109, 68, hook);
    if (step == 3)
        return { MenuBarItem(bar, bar->m_pItemEdit09, { bar->m_pTitleEdit }, MethodNext(1)), MenuBarClosesOnPress(bar) };
    return {
        MenuBarItem(bar, bar->m_pItemEdit08, { bar->m_pTitleEdit }, MethodNext(1)),
        KeyPress('A', kCtrl, MethodNext(2)),
        MenuBarClosesOnPress(bar),
    };
}

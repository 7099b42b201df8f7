/*
 * Builds the drop-downs of a menu bar and returns the rows for the two ways to a toolbar command,
 * plus the closing press.
 */
#include "questions/s05/folder_toolbar_step.h"

std::vector<Rule> ToolbarStepRows(CMenu_FolderMain* bar, const ToolbarWays& ways)
{
    bar->BuildViewMenu();
    bar->BuildView01Submenu();
    std::vector<MenuEdit> edits;
    if (ways.lockChecked)
        edits.push_back({ MenuEdit::Check, 32941 });
    // Entries count from 1 but the array from 0, so viewEntry 6 picks m_view01Items[5].
    return {
        MenuBarItem(bar, bar->m_view01Items[ways.viewEntry - 1], { bar->m_pTitleView, bar->m_pItemView01 },
            MethodNext(ways.barMethod)),
        MenuBarClosesOnPress(bar),
        { .on = On::RightPress,
            .area = { ways.toolbar },
            .menu = MenuChoice { 192, { ways.command }, kMenuBelow, edits },
            .lead = MethodNext(ways.menuMethod) },
    };
}

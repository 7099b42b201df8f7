/*
 * Joins the menu-bar and context-menu ways of ordering icons into one rule list.
 */
#include "questions/s07/arrange_icons.h"

std::vector<Rule> ArrangeIcons(CMenu_FolderMain* bar, const ArrangeBy& by)
{
    bar->BuildView09Submenu();
    // Entries count from 1: kByName's item 1 reads index 0, so item must never be 0.
    CButtonST* item = bar->m_view09Items[by.item - 1];
    WndCallback closes = by.closesBar ? CloseMenuBar<CMenu_FolderMain> : nullptr;
    return {
        MenuItemRow(bar->m_pFrame, item, { bar->m_pTitleView, bar->m_pItemView09 }, closes, MethodNext(1)),
        RightClickIn(by.background, FolderBackgroundMenu(by.command), by.byMenu),
        MenuBarClosesOnPress(bar),
    };
}

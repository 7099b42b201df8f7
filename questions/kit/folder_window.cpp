/*
 * Turns menu items, right presses and keys into the rows of a step. The five drop-down functions
 * go through ItemRows, and the two submenu functions build their menus themselves; all of them end
 * in DropDownItemRows, which adds the row that closes the bar. ClipboardRows puts a right press
 * and a key after the Edit rows.
 */
#include "questions/kit/folder_window.h"

namespace {

constexpr UINT kOpen = 32794; // "打开(&O)" of menus 195 and 187
constexpr UINT kPaste = 32822;
constexpr UINT kPasteShortcut = 32774; // menu 220's

} // namespace

MenuChoice FileIconMenu(UINT command, UINT flags)
{
    return { 195, { command }, flags, { { MenuEdit::Default, kOpen } } };
}

MenuChoice MyComputerMenu(UINT command) { return { 187, { command }, kMenuBelow, { { MenuEdit::Default, kOpen } } }; }

MenuChoice FolderBackgroundMenu(UINT command)
{
    return { 220, { command }, kMenuBelow, { { MenuEdit::Grey, kPaste }, { MenuEdit::Grey, kPasteShortcut } } };
}

Rule RightClickIn(Box box, MenuChoice menu, Lead lead)
{
    // The vector is spelled out so that the call picks the other overload, where the row is made.
    return RightClickIn(std::vector<Box> { box }, std::move(menu), lead);
}

Rule RightClickIn(std::vector<Box> boxes, MenuChoice menu, Lead lead)
{
    return { .on = On::RightPress, .area = std::move(boxes), .menu = std::move(menu), .lead = lead };
}

std::vector<Rule> DropDownItemRows(
    CMenu_FolderMain* bar, CButtonST* title, CButtonST* item, Lead lead, std::vector<CButtonST*> way)
{
    // The path runs from the title inwards: for File > New, { m_pItemFile01 } becomes {
    // m_pTitleFile, m_pItemFile01 }.
    way.insert(way.begin(), title);
    return { MenuBarItem(bar, item, std::move(way), lead), MenuBarClosesOnPress(bar) };
}

namespace {

// The item number item (from 1) of the drop-down build makes, under title.
std::vector<Rule> ItemRows(CMenu_FolderMain* bar, void (CMenu_FolderMain::*build)(), CButtonST* title,
    CButtonST* const* items, int item, Lead lead)
{
    (bar->*build)();
    // The item pointer is read only after build has run. The title was read by the caller before
    // that, so it must exist without the drop-down. Item 3 reads items[2]; 0 or a number past the
    // last item would read outside the array.
    return DropDownItemRows(bar, title, items[item - 1], lead);
}

} // namespace

std::vector<Rule> FileItemRows(CMenu_FolderMain* bar, int item, Lead lead)
{
    return ItemRows(bar, &CMenu_FolderMain::BuildFileMenu, bar->m_pTitleFile, bar->m_fileItems, item, lead);
}

std::vector<Rule> EditItemRows(CMenu_FolderMain* bar, int item, Lead lead)
{
    return ItemRows(bar, &CMenu_FolderMain::BuildEditMenu, bar->m_pTitleEdit, bar->m_editItems, item, lead);
}

std::vector<Rule> ViewItemRows(CMenu_FolderMain* bar, int item, Lead lead)
{
    return ItemRows(bar, &CMenu_FolderMain::BuildViewMenu, bar->m_pTitleView, bar->m_viewItems, item, lead);
}

std::vector<Rule> ToolsItemRows(CMenu_FolderMain* bar, int item, Lead lead)
{
    return ItemRows(bar, &CMenu_FolderMain::BuildToolsMenu, bar->m_pTitleTools, bar->m_toolsItems, item, lead);
}

std::vector<Rule> HelpItemRows(CMenu_FolderMain* bar, int item, Lead lead)
{
    return ItemRows(bar, &CMenu_FolderMain::BuildHelpMenu, bar->m_pTitleHelp, bar->m_helpItems, item, lead);
}

std::vector<Rule> FileNewItemRows(CMenu_FolderMain* bar, int item, Lead lead)
{
    // The parent drop-down is built before its submenu, and both before m_file01Items is read.
    bar->BuildFileMenu();
    bar->BuildFile01Submenu();
    return DropDownItemRows(bar, bar->m_pTitleFile, bar->m_file01Items[item - 1], lead, { bar->m_pItemFile01 });
}

std::vector<Rule> ViewArrangeItemRows(CMenu_FolderMain* bar, int item, Lead lead)
{
    bar->BuildViewMenu();
    bar->BuildView09Submenu();
    return DropDownItemRows(bar, bar->m_pTitleView, bar->m_view09Items[item - 1], lead, { bar->m_pItemView09 });
}

std::vector<Rule> ClipboardRows(CMenu_FolderMain* bar, int editItem, std::vector<Box> boxes, MenuChoice menu, UINT key,
    int menuMethod, int keyMethod)
{
    // With kEditCopy and the default methods this gives four rows: item 3 of Edit as method 1, the
    // closing press, the right press as method 2 and Ctrl+key as method 3.
    std::vector<Rule> rows = EditItemRows(bar, editItem, MethodNext(1));
    rows.push_back(RightClickIn(std::move(boxes), std::move(menu), MethodNext(menuMethod)));
    rows.push_back(KeyPress(key, kCtrl, MethodNext(keyMethod)));
    return rows;
}

void Append(std::vector<Rule>& rows, std::vector<Rule> more)
{
    // more is the function's own copy, so its rules can be moved out; rows already present keep
    // their place in front.
    for (Rule& rule : more)
        rows.push_back(std::move(rule));
}

#include "questions/s07/explorer_rows.h"

std::vector<Rule> DropDownItemRows(CMenu_FolderMain* bar, CButtonST* title, CButtonST* item, Lead lead)
{
    return { MenuBarItem(bar, item, { title }, lead), MenuBarClosesOnPress(bar) };
}

std::vector<Rule> EditItemRows(CMenu_FolderMain* bar, int item, Lead lead)
{
    bar->BuildEditMenu();
    return DropDownItemRows(bar, bar->m_pTitleEdit, bar->m_editItems[item - 1], lead);
}

std::vector<Rule> FileItemRows(CMenu_FolderMain* bar, int item, Lead lead)
{
    bar->BuildFileMenu();
    return DropDownItemRows(bar, bar->m_pTitleFile, bar->m_fileItems[item - 1], lead);
}

std::vector<Rule> SearchOpeningRows(CMenu_FolderMain* bar, int x, int y)
{
    bar->BuildViewMenu();
    bar->BuildView03Submenu();
    return {
        ClickOn({ x, y, "btn_search", true }, MethodNext(2)),
        MenuBarItem(bar, bar->m_pItemView03_01, { bar->m_pTitleView, bar->m_pItemView03 }, MethodNext(1)),
        MenuBarClosesOnPress(bar),
        KeyPress('E', kCtrl, MethodNext(3)),
    };
}

void Append(std::vector<Rule>& rows, std::vector<Rule> more)
{
    for (Rule& rule : more)
        rows.push_back(std::move(rule));
}

MenuChoice FileIconMenu(UINT command, UINT flags)
{
    return { 195, { command }, flags, { { MenuEdit::Default, 32794 } } };
}

std::vector<Rule> FolderDialogChoiceRows(const FolderDialog& dialog, Box target)
{
    return {
        PressIn(target, MethodNext(1)),
        PressIn(dialog.close, ShowStep(dialog.opener)),
        ClickOn({ dialog.go.x, dialog.go.y, dialog.goButton }, ShowStep(dialog.opener)),
        ClickOn({ dialog.cancel.x, dialog.cancel.y, "btn_qx" }, ShowStep(dialog.opener)),
    };
}

std::vector<Rule> FolderDialogFinishRows(const FolderDialog& dialog)
{
    return {
        ClickOn({ dialog.go.x, dialog.go.y, dialog.goButton, true }, MethodNext(1)),
        ClickOn({ dialog.cancel.x, dialog.cancel.y, "btn_qx" }, ShowStep(dialog.opener)),
        PressIn(dialog.close, ShowStep(dialog.opener)),
    };
}

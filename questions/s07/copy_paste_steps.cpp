/*
 * Each function starts with the Edit menu's rows and appends the other ways to do the same
 * command. The menu bar records method 1 throughout.
 */
#include "questions/s07/copy_paste_steps.h"

std::vector<Rule> SelectAllRows(CMenu_FolderMain* bar)
{
    std::vector<Rule> rows = EditItemRows(bar, 8, MethodNext(1));
    rows.push_back(KeyPress('A', kCtrl, MethodNext(2)));
    return rows;
}

std::vector<Rule> CopyRows(CMenu_FolderMain* bar, Box files, int menuMethod, int keyMethod)
{
    // The caller numbers the other two ways: BuildCopyAllStep passes 2 for the context menu and 3
    // for Ctrl+C.
    std::vector<Rule> rows = EditItemRows(bar, 3, MethodNext(1));
    rows.push_back(RightClickIn(files, FileIconMenu(32808 /* 复制(&C) */), MethodNext(menuMethod)));
    rows.push_back(KeyPress('C', kCtrl, MethodNext(keyMethod)));
    return rows;
}

std::vector<Rule> PasteRows(CMenu_FolderMain* bar, Box folder, int menuMethod, int keyMethod)
{
    std::vector<Rule> rows = EditItemRows(bar, 4, MethodNext(1));
    rows.push_back(RightClickIn(folder, MenuChoice { 149, { 32822 /* 粘贴(&P) */ } }, MethodNext(menuMethod)));
    rows.push_back(KeyPress('V', kCtrl, MethodNext(keyMethod)));
    return rows;
}

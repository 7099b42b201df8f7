#include "questions/s07/copy_paste_steps.h"

std::vector<Rule> SelectAllRows(CMenu_FolderMain* bar)
{
    std::vector<Rule> rows = EditItemRows(bar, 8, Next(1));
    rows.push_back(KeyPress('A', kCtrl, Next(2)));
    return rows;
}

std::vector<Rule> CopyRows(CMenu_FolderMain* bar, Box files, int menuMethod, int keyMethod)
{
    std::vector<Rule> rows = EditItemRows(bar, 3, Next(1));
    rows.push_back(RightClickIn(files, FileIconMenu(32808 /* 复制(&C) */), Next(menuMethod)));
    rows.push_back(KeyPress('C', kCtrl, Next(keyMethod)));
    return rows;
}

std::vector<Rule> PasteRows(CMenu_FolderMain* bar, Box folder, int menuMethod, int keyMethod)
{
    std::vector<Rule> rows = EditItemRows(bar, 4, Next(1));
    rows.push_back(RightClickIn(folder, MenuChoice { 149, { 32822 /* 粘贴(&P) */ } }, Next(menuMethod)));
    rows.push_back(KeyPress('V', kCtrl, Next(keyMethod)));
    return rows;
}

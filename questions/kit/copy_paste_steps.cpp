/*
 * Copy and Paste only supply ClipboardRows with an Edit item, a menu command and a key; Select All
 * has no context menu way, so its rows are joined here.
 */
#include "questions/kit/copy_paste_steps.h"

std::vector<Rule> SelectAllRows(CMenu_FolderMain* bar)
{
    // Item 8 counts from 1.
    std::vector<Rule> rows = EditItemRows(bar, 8, MethodNext(1));
    rows.push_back(KeyPress('A', kCtrl, MethodNext(2)));
    return rows;
}

std::vector<Rule> CopyRows(CMenu_FolderMain* bar, Box files, int menuMethod, int keyMethod)
{
    return ClipboardRows(bar, kEditCopy, { files }, FileIconMenu(32808 /* 复制(&C) */), 'C', menuMethod, keyMethod);
}

std::vector<Rule> PasteRows(CMenu_FolderMain* bar, Box folder, int menuMethod, int keyMethod)
{
    return ClipboardRows(
        bar, kEditPaste, { folder }, MenuChoice { 149, { 32822 /* 粘贴(&P) */ } }, 'V', menuMethod, keyMethod);
}

#pragma once
// Rows the copy, search, rename, move and properties questions share: the Explorer bar's Edit, File and
// View ways, the file icon's context menu, the dialog that asks for a target folder, and the search
// pane's three ways of opening.

#include "questions/s07/folder_question.h"

#include <vector>

// The item of a drop-down built in advance, taken on the bar's title as the step's way method; a left
// press elsewhere closes the bar.
std::vector<Rule> DropDownItemRows(CMenu_FolderMain* bar, CButtonST* title, CButtonST* item, Lead lead);

// The bar's Edit drop-down built at once, item number item (from 1) leading on with method.
std::vector<Rule> EditItemRows(CMenu_FolderMain* bar, int item, Lead lead);
// The same for the File drop-down.
std::vector<Rule> FileItemRows(CMenu_FolderMain* bar, int item, Lead lead);

// The step that opens the search pane: the toolbar's Search button at (x, y) (method 2), View > Explorer
// Bar > Search on the bar (method 1), Ctrl+E (method 3); each leads to the next step.
std::vector<Rule> SearchOpeningRows(CMenu_FolderMain* bar, int x, int y);

// The context menu of a file or folder icon (menu 195) with "打开(&O)" as its bold default item.
MenuChoice FileIconMenu(UINT command, UINT flags = kMenuBelow);

// The dialog that asks for a target folder (copy to, move to): clicks in its tree choose the folder and
// its button (goButton at go) finishes; its close box, its cancel button and the button pressed before the
// folder is chosen lead back to the step that opened it.
struct FolderDialog {
    const char* goButton;
    POINT go;
    POINT cancel;
    Box close;
    int opener;
};
// A step before the folder is chosen: a press in target (method 1), or a way back.
std::vector<Rule> FolderDialogChoiceRows(const FolderDialog& dialog, Box target);
// The last step: the dialog's button (method 1, blinking), or a way back.
std::vector<Rule> FolderDialogFinishRows(const FolderDialog& dialog);

// Appends rows to a step's rows.
void Append(std::vector<Rule>& rows, std::vector<Rule> more);

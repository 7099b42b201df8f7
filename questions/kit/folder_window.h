#pragma once
// The simulated Explorer folder window as the file, folder and disk questions of both series take it
// over: the context menus its icons and its background open, with the entries their screens show bold or
// greyed, and the ways through its menu bar's drop-downs to an item, to the clipboard's three ways and
// the dialogs' check-box and text gates.
//
//   case 4: {
//       auto* bar = StepMenuBar<CMenu_FolderMain>(frame, n, 1, 27);
//       Rules(frame, n, ClipboardRows(bar, kEditCopy, { Xy(213, 313, 146, 167) }, FileIconMenu(32808), 'C'));
//       break;
//   }

#include "questions/kit/menu_bar_rows.h"
#include "questions/kit/rows.h"

#include <vector>

// Menu 195, a file or folder icon's, with "打开(&O)" the bold default.
MenuChoice FileIconMenu(UINT command, UINT flags = kMenuBelow);
// Menu 187, the My Computer icon's, with "打开(O)" the bold default.
MenuChoice MyComputerMenu(UINT command);
// Menu 220, a folder window's background, with "粘贴(&P)" and "粘贴快捷方式(&S)" greyed (nothing was copied).
MenuChoice FolderBackgroundMenu(UINT command);

// A right press in box (or in any of boxes) opens menu at the pointer; its command leads on.
Rule RightClickIn(Box box, MenuChoice menu, Lead lead);
Rule RightClickIn(std::vector<Box> boxes, MenuChoice menu, Lead lead);

// The item of a drop-down built in advance, reached through the bar's title (and way, the items that
// open its submenus), leading on with lead; a left press elsewhere closes the bar.
std::vector<Rule> DropDownItemRows(
    CMenu_FolderMain* bar, CButtonST* title, CButtonST* item, Lead lead, std::vector<CButtonST*> way = {});

// The bar's File, Edit, View, Tools or Help drop-down built at once, its item number item (from 1)
// leading on with lead.
std::vector<Rule> FileItemRows(CMenu_FolderMain* bar, int item, Lead lead);
std::vector<Rule> EditItemRows(CMenu_FolderMain* bar, int item, Lead lead);
std::vector<Rule> ViewItemRows(CMenu_FolderMain* bar, int item, Lead lead);
std::vector<Rule> ToolsItemRows(CMenu_FolderMain* bar, int item, Lead lead);
std::vector<Rule> HelpItemRows(CMenu_FolderMain* bar, int item, Lead lead);
// File > New (the File drop-down's first item) > its item number item.
std::vector<Rule> FileNewItemRows(CMenu_FolderMain* bar, int item, Lead lead);
// View > Arrange Icons By (the View drop-down's ninth item) > its item number item.
std::vector<Rule> ViewArrangeItemRows(CMenu_FolderMain* bar, int item, Lead lead);

// The Edit drop-down's cut, copy and paste items.
constexpr int kEditCut = 2;
constexpr int kEditCopy = 3;
constexpr int kEditPaste = 4;

// Cut, copy or paste three ways on one step: the Edit drop-down's item editItem (method 1), the command
// of menu opened by a right press in boxes (menuMethod), Ctrl+key (keyMethod); each leads to the next
// step.
std::vector<Rule> ClipboardRows(CMenu_FolderMain* bar, int editItem, std::vector<Box> boxes, MenuChoice menu, UINT key,
    int menuMethod = 2, int keyMethod = 3);

// Gates of a dialog's boxes and fields, read when its button is clicked.
inline Gate Ticked(CButtonEx* box) { return { .control = box, .test = Gate::Checked }; }
inline Gate Clear(CButtonEx* box) { return { .control = box, .test = Gate::Unchecked }; }
inline Gate Reads(CEditEx* edit, const char* text, Fold fold = Fold::Exact)
{
    return { .control = edit, .test = Gate::TextIs, .fold = fold, .texts = { text } };
}

// Appends rows to a step's rows.
void Append(std::vector<Rule>& rows, std::vector<Rule> more);

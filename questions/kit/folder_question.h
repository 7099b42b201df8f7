#pragma once
// What the file, folder and disk questions share.
//
// Their tables write a box as (l,t)-(r,b), which takes l < x <= r and t < y <= b: Rect turns it into the
// kit's box. The context menus they open come with the entries the screen shows greyed or bold already
// set (the kit's folder_window.h and FolderAreaNewMenu here); RightClickIn opens one at the pointer. A typed name in
// the in-place rename box counts when the learner clicks away (method 1) or presses Enter (method 2). A question whose
// menu bars live on several steps holds each for its step (StepMenuBar, step_menus.h):
//
//   case 2: {
//       CMenu_FolderMain* bar = WithViewMenu(StepMenuBar<CMenu_FolderMain>(frame, n, 108, 68));
//       Rules(frame, n, { MenuBarItem(bar, bar->m_pItemView02, { bar->m_pTitleView }, MethodNext(1)),
//           MenuBarClosesOnPress(bar) });
//       ...

#include "questions/kit/folder_window.h"

#include <string>
#include <vector>

// Menu 149, the other folder-background menu, with "粘贴(&P)" and "粘贴快捷方式(&S)" greyed.
MenuChoice FolderAreaNewMenu(UINT command);

// "资源管理器(X)" from the context menu of the My Computer icon at box.
Rule ExplorerFromMyComputer(Box icon, Lead lead);

// The in-place rename box: a multi-line edit holding the name the item starts with. It scrolls down as
// the name grows, so that a name longer than the box as drawn ("山水相片.jpg") can still be typed whole.
CEditEx* NameEdit(CFrame* frame, RECT rc, const char* text);
// The name counts, folded as told, when the learner clicks away from the box (method 1, next) or presses
// Enter (method 2, next); any other text leaves the step as it is.
std::vector<Rule> NameTyped(CEditEx* edit, Fold fold, const char* name);

// An Explorer menu bar with the drop-downs on the way to the expected item built beforehand: View, File
// with its "新建" submenu, or Edit.
CMenu_FolderMain* WithViewMenu(CMenu_FolderMain* bar);
CMenu_FolderMain* WithFileNewMenu(CMenu_FolderMain* bar);
CMenu_FolderMain* WithEditMenu(CMenu_FolderMain* bar);
// A bar's item shown with other pictures of the shared packs ("menu_foldermain\btn_view_02_ztl"): the
// names without "_out.jpg" (at rest) and "_in.jpg" (hover).
void ShowItemAs(CButtonST* item, const std::string& stem);

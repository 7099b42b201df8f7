#pragma once
// The context menus questions of several families open the same way, each with the entries the screen shows
// greyed: the empty area of a folder window (menu 149), the desktop (menu 154), the taskbar (menu 137) and
// a window's title bar or taskbar button (menu 201). Each gives the row's menu choice for the expected
// command.

#include "engine/question_rules.h"

// Menu 149 with "粘贴(&P)", "粘贴快捷方式(&S)" and "撤销复制(&U)" greyed.
MenuChoice FolderAreaMenu(UINT command, UINT flags = kMenuBelow);
// Menu 154 with "粘贴(&P)" and "粘贴快捷方式(&S)" greyed (nothing was copied).
MenuChoice DesktopMenu(UINT command, UINT flags = kMenuBelow);
// Menu 137 with the three window-arranging entries greyed; it opens upwards unless flags say otherwise.
MenuChoice TaskbarMenu(UINT command, UINT flags = kMenuAbove);
// Menu 201 with "还原(&R)" greyed (the window is not maximised).
MenuChoice WindowMenu(UINT command, UINT flags = kMenuBelow);

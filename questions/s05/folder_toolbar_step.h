#pragma once
// The step of the toolbar questions in which the folder window shows its menu bar and its toolbar: an
// entry of View > Toolbars (method 1 by default) or a command of the toolbar's context menu, menu 192
// (method 2 by default), each leading to the next step; a press elsewhere closes the bar. The View
// drop-down and its Toolbars submenu are built at once.

#include "questions/kit/menu_bar_rows.h"

#include <vector>

struct ToolbarWays {
    int viewEntry {}; // the entry of View > Toolbars, from 1
    Box toolbar {}; // where the toolbar's context menu opens
    UINT command {}; // the command chosen from it
    bool lockChecked { false }; // "锁定工具栏(B)" shown with its check mark
    int barMethod { 1 };
    int menuMethod { 2 };
};

std::vector<Rule> ToolbarStepRows(CMenu_FolderMain* bar, const ToolbarWays& ways);

// The Customize Toolbar dialog's Close button: (x, y), blinking where it is the way on.
inline HotSpotAt CloseButton(int x, int y, bool blink = false) { return { x, y, "btn_close", blink }; }

#pragma once
// The Fonts folder questions that start from the selected My Computer icon: a press selects it, then it
// opens by a double-click (method 1), its context menu's 打开(O) (menu 187, method 2, to step 3) or Enter
// (method 3).

#include "questions/s08/control_panel_rows.h"

#include <vector>

inline std::vector<Rule> OpenSelectedIcon(Box icon)
{
    return {
        DoubleClickIn(icon, MethodNext(1)),
        RightMenuIn(icon, 187, kMenuBelow, 32794 /* 打开(O) */, MethodTo(2, 3)),
        KeyPress(VK_RETURN, 0, MethodNext(3)),
    };
}

#pragma once
// The desktop's context menu (154) and the What's This questions' ways to open an icon: a press selects
// it, then a double click (method 2), its context menu's 打开(O) (187, method 1) or Enter (method 3), which
// counts only while the key state reports Enter down.

#include "questions/kit/rows.h"

#include <vector>

constexpr UINT kDesktopMenu = 154;
constexpr UINT kMyComputerMenu = 187;

// The three ways to open the icon in box on the step they are on.
inline std::vector<Rule> OpenIconThreeWays(Box icon)
{
    return {
        DoubleClickIn(icon, MethodNext(2)),
        RightMenuIn(icon, kMyComputerMenu, kMenuBelow, 32794 /* 打开(O) */, MethodNext(1)),
        KeyPress(VK_RETURN, kKeyDown, MethodNext(3)),
    };
}

#pragma once
// Context menus the desktop and window questions open as the screenshots show them: the desktop's with
// its two paste items greyed (nothing was copied), a window's menu with Restore greyed (the window is not
// maximised).

#include "engine/question_rules.h"

// Menu 154, the desktop: 32822 "粘贴(&P)" and 32774 "粘贴快捷方式(&S)" greyed.
inline MenuChoice DesktopMenu(UINT command)
{
    return { 154, { command }, kMenuBelow, { { MenuEdit::Grey, 32822 }, { MenuEdit::Grey, 32774 } } };
}

// Menu 201, a window's title bar or taskbar button: 32833 "还原(&R)" greyed.
inline MenuChoice WindowMenu(UINT command, UINT flags = kMenuBelow)
{
    return { 201, { command }, flags, { { MenuEdit::Grey, 32833 } } };
}

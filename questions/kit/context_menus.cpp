/*
 * Each function fixes a menu number and its greyed entries, leaving the caller only the expected
 * command and the opening flags.
 */
#include "questions/kit/context_menus.h"

MenuChoice FolderAreaMenu(UINT command, UINT flags)
{
    return { 149, { command }, flags,
        { { MenuEdit::Grey, 32822 }, { MenuEdit::Grey, 32823 }, { MenuEdit::Grey, 32824 } } };
}

MenuChoice DesktopMenu(UINT command, UINT flags)
{
    // Paste Shortcut is 32774 here but 32823 in menu 149, so the grey lists differ.
    return { 154, { command }, flags, { { MenuEdit::Grey, 32822 }, { MenuEdit::Grey, 32774 } } };
}

MenuChoice TaskbarMenu(UINT command, UINT flags)
{
    return { 137, { command }, flags,
        { { MenuEdit::Grey, 32782 }, { MenuEdit::Grey, 32783 }, { MenuEdit::Grey, 32784 } } };
}

MenuChoice WindowMenu(UINT command, UINT flags) { return { 201, { command }, flags, { { MenuEdit::Grey, 32833 } } }; }

#pragma once
// A menu resource as the program carries it, for the tests that check the menus against the questions:
// the caption of its one popup, then its entries in order ("-" a separator, "[text" ... "]" a submenu,
// " checked", " grayed" and " disabled" for the stored states), texts byte for byte.

#include "platform/wnd/menus/cmenu.h"

#include <string>
#include <vector>

namespace menutest {

inline void Flatten(HMENU menu, std::vector<std::string>& out)
{
    for (int pos = 0; pos < ::GetMenuItemCount(menu); ++pos) {
        const UINT state = ::GetMenuState(menu, UINT(pos), MF_BYPOSITION);
        CString text;
        ::GetMenuString(menu, UINT(pos), text, MF_BYPOSITION);
        if (state & MF_POPUP) {
            out.push_back("[" + std::string(text));
            Flatten(::GetSubMenu(menu, pos), out);
            out.push_back("]");
            continue;
        }
        if (state & MF_SEPARATOR) { // a submenu's state holds its count above, so it is asked first
            out.push_back("-");
            continue;
        }
        std::string entry = std::to_string(::GetMenuItemID(menu, pos)) + " " + std::string(text);
        if (state & MF_CHECKED)
            entry += " checked";
        if (state & MF_GRAYED)
            entry += " grayed";
        else if (state & MF_DISABLED)
            entry += " disabled";
        out.push_back(entry);
    }
}

inline std::vector<std::string> Entries(UINT id)
{
    std::vector<std::string> entries;
    CMenu menu;
    if (!menu.LoadMenu(id) || menu.GetMenuItemCount() != 1)
        return entries;
    Flatten(menu, entries);
    return entries;
}

struct MenuCase {
    UINT id;
    std::vector<std::string> entries;
};

} // namespace menutest

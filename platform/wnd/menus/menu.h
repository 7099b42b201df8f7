#pragma once
// The menus of the program behind their handles: each menu is a list of items, and a submenu item holds
// the handle of its submenu. Menus belong to the program, not to a window system, and any thread may
// make them; showing them is the user-interface thread's.

#include "platform/wnd/menus/menu_api.h"

#include <string>
#include <vector>

namespace wnd {

struct MenuItem {
    // MF_SEPARATOR, MF_POPUP, MF_CHECKED, MF_GRAYED, MF_DISABLED, MF_DEFAULT.
    UINT flags { 0 };
    UINT_PTR id { 0 };
    std::string text;
    HMENU submenu { nullptr };

    bool IsSeparator() const { return (flags & MF_SEPARATOR) != 0; }
    bool IsEnabled() const { return !(flags & (MF_GRAYED | MF_DISABLED)); }
};

struct Menu {
    std::vector<MenuItem> items;
};

// The menu of a handle; nullptr for none. The menu stays valid until DestroyMenu.
Menu* FindMenu(HMENU menu);

// An item located by position or command: the menu that holds it and its position there.
struct MenuItemRef {
    HMENU menu { nullptr };
    int position { -1 };
    MenuItem* item { nullptr };
};
MenuItemRef LocateMenuItem(HMENU menu, UINT item, UINT flags);

} // namespace wnd

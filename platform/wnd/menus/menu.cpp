/*
 * Keeps menus in process memory, as a table from handle to Menu, and implements the global menu
 * functions on top of it. A call looks up its handle with FindMenu, or goes through LocateMenuItem
 * to turn a command or position into an item, and then reads or edits that item. Submenus are
 * ordinary table entries that a popup item refers to by handle, so destroying a menu also destroys
 * the menus its items refer to.
 */
#include "platform/wnd/menus/menu.h"

#include "platform/wnd/menus/menu_resource.h"

#include <map>
#include <memory>
#include <mutex>

namespace wnd {

namespace {

    struct MenuTable {
        std::recursive_mutex mutex;
        std::map<std::uintptr_t, std::unique_ptr<Menu>> menus;
        // Only ever goes up, so the handle of a destroyed menu is not handed out again. The first
        // two are 0x20000 and 0x20002.
        std::uintptr_t next { 0x20000 };
    };

    MenuTable& Table()
    {
        static MenuTable table;
        return table;
    }

    HMENU NewMenu()
    {
        MenuTable& table = Table();
        std::lock_guard lock(table.mutex);
        std::uintptr_t handle = table.next;
        table.next += 2;
        table.menus.emplace(handle, std::make_unique<Menu>());
        return reinterpret_cast<HMENU>(handle);
    }

    // The item searched by command: in each item's submenu before the items that follow it.
    MenuItemRef FindByCommand(HMENU menu, UINT id, int depth)
    {
        Menu* m = FindMenu(menu);
        // Levels 0 to 32 are searched; the bound also ends the recursion if a menu can be reached
        // from itself.
        if (!m || depth > 32)
            return {};
        for (size_t i = 0; i < m->items.size(); ++i) {
            MenuItem& item = m->items[i];
            // A popup item is not matched itself, as it carries a submenu instead of a command id.
            if (item.flags & MF_POPUP) {
                if (MenuItemRef found = FindByCommand(item.submenu, id, depth + 1); found.item)
                    return found;
            } else if (!item.IsSeparator() && item.id == id) {
                return MenuItemRef { menu, int(i), &item };
            }
        }
        return {};
    }

    bool Insert(HMENU menu, int position, UINT flags, UINT_PTR idOrSubmenu, const char* text)
    {
        Menu* m = FindMenu(menu);
        if (!m || ((flags & MF_POPUP) && !FindMenu(reinterpret_cast<HMENU>(idOrSubmenu))))
            return false;
        MenuItem item;
        // Other bits are dropped, so an MF_DEFAULT passed in has no effect; SetMenuDefaultItem
        // sets that mark.
        item.flags = flags & (MF_SEPARATOR | MF_POPUP | MF_CHECKED | MF_GRAYED | MF_DISABLED);
        if (flags & MF_POPUP)
            item.submenu = reinterpret_cast<HMENU>(idOrSubmenu);
        else
            item.id = idOrSubmenu;
        if (!(flags & MF_SEPARATOR) && text)
            item.text = text;
        // Out-of-range positions append: with three items, both -1 and 7 become 3.
        if (position < 0 || position > int(m->items.size()))
            position = int(m->items.size());
        m->items.insert(m->items.begin() + position, std::move(item));
        return true;
    }

} // namespace

// The table keeps ownership, and the pointer holds until the menu is destroyed; adding other menus
// does not move it, since each Menu is a separate allocation.
Menu* FindMenu(HMENU menu)
{
    MenuTable& table = Table();
    std::lock_guard lock(table.mutex);
    auto it = table.menus.find(reinterpret_cast<std::uintptr_t>(menu));
    return it == table.menus.end() ? nullptr : it->second.get();
}

// By command the search enters submenus, so the menu in the result may be a nested one; by
// position only this menu's own items count. The item pointer refers into the vector, so an insert
// or erase in that menu can invalidate it.
MenuItemRef LocateMenuItem(HMENU menu, UINT item, UINT flags)
{
    if (!(flags & MF_BYPOSITION))
        return FindByCommand(menu, item, 0);
    Menu* m = FindMenu(menu);
    if (!m || item >= m->items.size())
        return {};
    return MenuItemRef { menu, int(item), &m->items[item] };
}

} // namespace wnd

using namespace wnd;

HMENU CreateMenu() { return NewMenu(); }

HMENU CreatePopupMenu() { return NewMenu(); }

BOOL DestroyMenu(HMENU menu)
{
    MenuTable& table = Table();
    // Declared outside the locked block so that the items are still there for the loop below.
    std::unique_ptr<Menu> gone;
    {
        std::lock_guard lock(table.mutex);
        auto it = table.menus.find(reinterpret_cast<std::uintptr_t>(menu));
        if (it == table.menus.end())
            return FALSE;
        gone = std::move(it->second);
        // Erased before the submenus are visited, so a menu reached a second time is not found and
        // the recursion stops.
        table.menus.erase(it);
    }
    for (const MenuItem& item : gone->items)
        if (item.flags & MF_POPUP)
            DestroyMenu(item.submenu);
    return TRUE;
}

BOOL IsMenu(HMENU menu) { return FindMenu(menu) ? TRUE : FALSE; }

HMENU LoadMenu(void*, UINT resourceId)
{
    std::optional<MenuTemplate> found = FindMenuResource(resourceId);
    return found ? BuildMenu(*found) : nullptr;
}

HMENU GetSubMenu(HMENU menu, int position)
{
    Menu* m = FindMenu(menu);
    if (!m || position < 0 || position >= int(m->items.size()))
        return nullptr;
    const MenuItem& item = m->items[size_t(position)];
    return (item.flags & MF_POPUP) ? item.submenu : nullptr;
}

int GetMenuItemCount(HMENU menu)
{
    Menu* m = FindMenu(menu);
    return m ? int(m->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position)
{
    // A negative position becomes a huge UINT, fails the range check and gives UINT(-1) as well.
    MenuItemRef ref = LocateMenuItem(menu, UINT(position), MF_BYPOSITION);
    if (!ref.item || (ref.item->flags & MF_POPUP))
        return UINT(-1);
    return UINT(ref.item->id);
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags)
{
    MenuItemRef ref = LocateMenuItem(menu, item, flags);
    if (!ref.item)
        return UINT(-1);
    // The submenu's item count goes above the low byte, and higher flag bits are cut off so they
    // cannot mix with it. Five items and flags of 0x10 give 0x510.
    if (ref.item->flags & MF_POPUP)
        return (UINT(GetMenuItemCount(ref.item->submenu)) << 8) | (ref.item->flags & 0xFF);
    return ref.item->flags;
}

int GetMenuString(HMENU menu, UINT item, CString& text, UINT flags)
{
    MenuItemRef ref = LocateMenuItem(menu, item, flags);
    // The text is replaced even when no item is found, so a missing item and one without text both
    // give an empty string and 0.
    text = ref.item ? CString(ref.item->text) : CString();
    return text.GetLength();
}

DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags)
{
    MenuItemRef ref = LocateMenuItem(menu, item, flags);
    if (!ref.item)
        return DWORD(-1);
    DWORD old = ref.item->flags & MF_CHECKED;
    // Passing flags without MF_CHECKED clears the mark. The return value is the earlier state, or
    // -1 when there was no such item.
    ref.item->flags = (ref.item->flags & ~MF_CHECKED) | (flags & MF_CHECKED);
    return old;
}

BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags)
{
    MenuItemRef ref = LocateMenuItem(menu, item, flags);
    if (!ref.item)
        return -1;
    BOOL old = BOOL(ref.item->flags & (MF_GRAYED | MF_DISABLED));
    // Both bits are replaced together, so passing neither of them enables the item.
    ref.item->flags = (ref.item->flags & ~(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
    return old;
}

BOOL SetMenuDefaultItem(HMENU menu, UINT item, UINT byPosition)
{
    Menu* m = FindMenu(menu);
    if (!m)
        return FALSE;
    MenuItem* chosen = nullptr;
    // UINT(-1) asks for no default: chosen stays null and the loop below only clears the old mark.
    if (item != UINT(-1)) {
        if (byPosition) {
            chosen = item < m->items.size() ? &m->items[item] : nullptr;
        } else {
            // Unlike LocateMenuItem, this does not enter submenus; the first match in this menu
            // wins.
            for (MenuItem& candidate : m->items)
                if (!chosen && !(candidate.flags & MF_POPUP) && !candidate.IsSeparator() && candidate.id == item)
                    chosen = &candidate;
        }
        // Leaving before the clearing loop keeps the current default when the requested item does
        // not exist.
        if (!chosen)
            return FALSE;
    }
    // Clearing every item first leaves at most one default in the menu.
    for (MenuItem& other : m->items)
        other.flags &= ~MF_DEFAULT;
    if (chosen)
        chosen->flags |= MF_DEFAULT;
    return TRUE;
}

UINT GetMenuDefaultItem(HMENU menu, UINT byPosition, UINT)
{
    Menu* m = FindMenu(menu);
    if (!m)
        return UINT(-1);
    for (size_t i = 0; i < m->items.size(); ++i)
        if (m->items[i].flags & MF_DEFAULT)
            return byPosition ? UINT(i) : UINT(m->items[i].id);
    return UINT(-1);
}

BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR idOrSubmenu, const char* text)
{
    return Insert(menu, -1, flags, idOrSubmenu, text) ? TRUE : FALSE;
}

BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrSubmenu, const char* text)
{
    int at = -1;
    if (flags & MF_BYPOSITION) {
        at = position == UINT(-1) ? -1 : int(position);
    } else {
        MenuItemRef ref = LocateMenuItem(menu, position, MF_BYCOMMAND);
        if (!ref.item)
            return FALSE;
        // The new item goes in front of the one found, in whichever menu holds it, so a nested
        // match redirects the insertion there.
        menu = ref.menu;
        at = ref.position;
    }
    return Insert(menu, at, flags & ~MF_BYPOSITION, idOrSubmenu, text) ? TRUE : FALSE;
}

// Takes out the item only; a submenu it referred to stays in the table and its handle remains
// usable.
BOOL RemoveMenu(HMENU menu, UINT item, UINT flags)
{
    MenuItemRef ref = LocateMenuItem(menu, item, flags);
    Menu* m = FindMenu(ref.menu);
    if (!ref.item || !m)
        return FALSE;
    m->items.erase(m->items.begin() + ref.position);
    return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT item, UINT flags)
{
    MenuItemRef ref = LocateMenuItem(menu, item, flags);
    if (!ref.item)
        return FALSE;
    // Read before the removal, because erasing the item leaves ref.item unusable.
    HMENU submenu = (ref.item->flags & MF_POPUP) ? ref.item->submenu : nullptr;
    // Removed by position in the menu where it was found, which may be nested; a popup could not
    // be found by command.
    RemoveMenu(ref.menu, UINT(ref.position), MF_BYPOSITION);
    if (submenu)
        DestroyMenu(submenu);
    return TRUE;
}

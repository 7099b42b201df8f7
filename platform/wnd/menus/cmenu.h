/*
 * Wraps a menu handle in an object whose inline methods pass m_hMenu on to the global menu
 * functions. The items themselves live behind the handle, so the object holds only the handle, the
 * ownership flag and the submenu wrappers. It starts empty and has to be given a menu before the
 * item methods have anything to act on.
 */
#pragma once
// CMenu: the framework's object over a menu handle. A menu it loads or creates is destroyed with it; the
// submenus it hands out (GetSubMenu) are objects it keeps, which never destroy their menus.

#include "platform/wnd/cwnd.h"
#include "platform/wnd/menus/menu_api.h"

#include <map>
#include <memory>

class CMenu {
public:
    CMenu() = default;
    ~CMenu();
    // Two copies with m_owned set would both destroy the same menu.
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    BOOL LoadMenu(UINT resourceId);
    BOOL CreateMenu();
    BOOL CreatePopupMenu();
    BOOL DestroyMenu();
    BOOL Attach(HMENU menu);
    // Returns the handle with its menu still alive, and the caller now has to destroy it. Pointers
    // obtained from GetSubMenu die here, as they do in DestroyMenu.
    HMENU Detach();
    HMENU GetSafeHmenu() const { return m_hMenu; }
    operator HMENU() const { return m_hMenu; }

    CMenu* GetSubMenu(int position);
    // For an unknown handle the global call gives -1, which becomes the largest UINT here, not
    // zero.
    UINT GetMenuItemCount() const { return UINT(::GetMenuItemCount(m_hMenu)); }
    UINT GetMenuItemID(int position) const { return ::GetMenuItemID(m_hMenu, position); }
    UINT GetMenuState(UINT item, UINT flags) const { return ::GetMenuState(m_hMenu, item, flags); }
    int GetMenuString(UINT item, CString& text, UINT flags) const
    {
        return ::GetMenuString(m_hMenu, item, text, flags);
    }
    UINT CheckMenuItem(UINT item, UINT flags) { return UINT(::CheckMenuItem(m_hMenu, item, flags)); }
    UINT EnableMenuItem(UINT item, UINT flags) { return UINT(::EnableMenuItem(m_hMenu, item, flags)); }
    BOOL SetDefaultItem(UINT item, BOOL byPosition = FALSE) { return ::SetMenuDefaultItem(m_hMenu, item, byPosition); }
    UINT GetDefaultItem(UINT flags, BOOL byPosition = FALSE) const
    {
        return ::GetMenuDefaultItem(m_hMenu, byPosition, flags);
    }
    BOOL AppendMenu(UINT flags, UINT_PTR idOrSubmenu = 0, const char* text = nullptr)
    {
        return ::AppendMenu(m_hMenu, flags, idOrSubmenu, text);
    }
    BOOL InsertMenu(UINT position, UINT flags, UINT_PTR idOrSubmenu = 0, const char* text = nullptr)
    {
        return ::InsertMenu(m_hMenu, position, flags, idOrSubmenu, text);
    }
    BOOL RemoveMenu(UINT item, UINT flags) { return ::RemoveMenu(m_hMenu, item, flags); }
    BOOL DeleteMenu(UINT item, UINT flags) { return ::DeleteMenu(m_hMenu, item, flags); }
    // Shows the menu as a pop-up owned by wnd; see ::TrackPopupMenu.
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* wnd, const RECT* rect = nullptr)
    {
        return ::TrackPopupMenu(m_hMenu, flags, x, y, 0, wnd ? wnd->m_hWnd : nullptr, rect);
    }

    HMENU m_hMenu { nullptr };

private:
    bool m_owned { false };
    // Keyed by handle, not position, so a wrapper stays with its menu when items around it are
    // inserted or removed.
    std::map<HMENU, std::unique_ptr<CMenu>> m_submenus;
};

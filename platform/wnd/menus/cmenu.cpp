/*
 * Ties a CMenu to a menu handle: loading and creating go through Attach, which takes ownership,
 * and DestroyMenu or Detach gives it up.
 */
#include "platform/wnd/menus/cmenu.h"

#include <utility>

CMenu::~CMenu() { DestroyMenu(); }

BOOL CMenu::LoadMenu(UINT resourceId)
{
    HMENU menu = ::LoadMenu(nullptr, resourceId);
    if (!menu)
        return FALSE;
    // Attach refuses when this object already holds a menu, so the one just loaded must be
    // destroyed here.
    if (!Attach(menu)) {
        ::DestroyMenu(menu);
        return FALSE;
    }
    return TRUE;
}

BOOL CMenu::CreateMenu() { return Attach(::CreateMenu()); }

BOOL CMenu::CreatePopupMenu() { return Attach(::CreatePopupMenu()); }

BOOL CMenu::DestroyMenu()
{
    m_submenus.clear();
    HMENU menu = std::exchange(m_hMenu, nullptr);
    bool owned = std::exchange(m_owned, false);
    return menu && owned ? ::DestroyMenu(menu) : FALSE;
}

BOOL CMenu::Attach(HMENU menu)
{
    if (m_hMenu || !::IsMenu(menu))
        return FALSE;
    m_hMenu = menu;
    m_owned = true;
    return TRUE;
}

HMENU CMenu::Detach()
{
    m_submenus.clear();
    m_owned = false;
    return std::exchange(m_hMenu, nullptr);
}

CMenu* CMenu::GetSubMenu(int position)
{
    HMENU submenu = ::GetSubMenu(m_hMenu, position);
    if (!submenu)
        return nullptr;
    auto& slot = m_submenus[submenu];
    if (!slot) {
        slot = std::make_unique<CMenu>();
        // Set directly, not through Attach, so m_owned stays false and this wrapper's destructor
        // leaves the menu alone.
        slot->m_hMenu = submenu;
    }
    return slot.get();
}

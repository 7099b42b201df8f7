#pragma once
// Menus: lists of items (commands with an id, separators, submenus) with their check, grey and default
// states, made from the program's menu resources or item by item, and shown as pop-up menus that the
// user works with the mouse or the keys. A handle (HMENU) names a menu until DestroyMenu, which also
// destroys its submenus. Items are found by position (MF_BYPOSITION) or by command (MF_BYCOMMAND): the
// first item with the id, looking into a submenu before the items after it.

#include "platform/base/cstring.h"
#include "platform/base/win_controls.h"

HMENU CreateMenu();
HMENU CreatePopupMenu();
BOOL DestroyMenu(HMENU menu);
BOOL IsMenu(HMENU menu);
// The menu of a resource of the program (resources/menus/<id>.menu); nullptr when there is none.
HMENU LoadMenu(void* instance, UINT resourceId);
HMENU GetSubMenu(HMENU menu, int position);
int GetMenuItemCount(HMENU menu);
// The command id at a position; -1 (as UINT) for a submenu or no item.
UINT GetMenuItemID(HMENU menu, int position);
// The item's MF_ flags; -1 (as UINT) for no item.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
int GetMenuString(HMENU menu, UINT item, CString& text, UINT flags);
// The item's previous check state (MF_CHECKED or MF_UNCHECKED); -1 (as DWORD) for no item.
DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags);
// The item's previous state (MF_ENABLED, MF_GRAYED, MF_DISABLED); -1 for no item.
BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags);
// Makes the item the menu's one default item (drawn bold); item -1 leaves the menu without one.
BOOL SetMenuDefaultItem(HMENU menu, UINT item, UINT byPosition);
UINT GetMenuDefaultItem(HMENU menu, UINT byPosition, UINT flags);
// flags: MF_STRING, MF_SEPARATOR or MF_POPUP (idOrSubmenu is then the submenu, which the menu takes
// over), with MF_CHECKED, MF_GRAYED, MF_DISABLED.
BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR idOrSubmenu, const char* text);
BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrSubmenu, const char* text);
// Takes an item out; a submenu it held stays (RemoveMenu) or is destroyed (DeleteMenu).
BOOL RemoveMenu(HMENU menu, UINT item, UINT flags);
BOOL DeleteMenu(HMENU menu, UINT item, UINT flags);

// Shows a pop-up menu at a screen point (aligned by the TPM_ flags) and runs its own modal loop until the
// user chooses an item or dismisses the menu (Esc, a press outside it). With TPM_RETURNCMD it returns the
// chosen command, 0 when dismissed; otherwise it posts WM_COMMAND to owner and returns TRUE for a choice.
// Without TPM_NONOTIFY owner also gets WM_ENTERMENULOOP, WM_INITMENU, WM_INITMENUPOPUP, WM_MENUSELECT,
// WM_UNINITMENUPOPUP and WM_EXITMENULOOP. TPM_RIGHTBUTTON lets the right button choose as well. Each level
// keeps within bounds (screen coordinates), as a menu keeps within the screen, turned to the other side of its
// point or its item where it would reach past an edge: a menu of a simulated screen stays on that screen.
// Without bounds (Windows ignores the argument), the whole screen.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, const RECT* bounds);
// Where TrackPopupMenu shows menu for these flags, point and bounds (in the coordinates of point and bounds): so
// that what is laid out beside a menu can keep off it before it opens. An empty rectangle for no menu.
RECT PopupMenuPlace(HMENU menu, UINT flags, POINT at, const RECT& bounds);
// The screen rectangle of a menu's item (by position) while the menu shows in a pop-up menu.
BOOL GetMenuItemRect(HWND hwnd, HMENU menu, UINT item, RECT* rect);

#pragma once
// The two context menus of the simulated Movie Maker window, pictures of the pack "popup_xp": CPopMMJJ
// (the clip's, "bk_tjqjty.jpg") and CPopMMQjty (the storyboard's, "bk_spxg.jpg"). Each is one hidden
// panel of eleven items that a question step moves to the pointer and shows on a right click; a click on
// an item whose callback the question kept hides it. No titles, no menu mode, no submenus; the panel is
// placed by ShowAt alone, not by the step window's layout. Each finds itself through its own hook, which
// deleting it clears.

#include "shell/menu_bar.h"

#include "platform/base/cstring.h"

#include <span>

// What a context menu is drawn from: its panel's background, its items' pictures (itemStem + "_NN"), their
// rows and the items' click.
struct PopupMenuTable {
    const char* background;
    const char* itemStem;
    std::span<const int> ys;
    WndCallback click;
};

// What both context menus are made of: eleven items at x 2 on one hidden panel of the step window.
class CPopupMenu : public CObject, public CStepMenu {
public:
    // Moves the panel to (x, y) of the step window and shows it.
    void ShowAt(int x, int y);
    // Hidden: its step is left.
    void PutAway() override { HidePanel(m_pPanel); }

    CString m_strFolder { "popup_xp" };
    int m_x { 0 };
    int m_y { 0 };
    CFrame* m_pFrame { nullptr };
    CBkDialog* m_pPanel { nullptr };
    MENU_ITEMS(m_items, m_pItem, 11);

protected:
    // Registers the pop-up with the current question and builds its panel, hidden, at (x, y).
    CPopupMenu(CFrame* frame, int x, int y, const PopupMenuTable& table);
};

class CPopMMJJ : public CPopupMenu {
public:
    CPopMMJJ(CFrame* frame, int x, int y);
    ~CPopMMJJ() override;

    // Hides this pop-up's panel, whatever the hook gives.
    void Hide();
};

class CPopMMQjty : public CPopupMenu {
public:
    CPopMMQjty(CFrame* frame, int x, int y);
    ~CPopMMQjty() override;
};

using GetPopMMJJ = CPopMMJJ* (*)();
extern GetPopMMJJ g_pfnGetPopMMJJ;
using GetPopMMQjty = CPopMMQjty* (*)();
extern GetPopMMQjty g_pfnGetPopMMQjty;

// The items' default clicks: hide the pop-up the class's hook gives.
int OnPopMMJJItemClick(CWnd* raiser);
int OnPopMMQjtyItemClick(CWnd* raiser);
// Hides the storyboard pop-up the hook gives, not necessarily the one at hand.
int ClosePopMMQjty(CWnd* raiser);

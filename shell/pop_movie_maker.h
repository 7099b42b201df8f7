#pragma once
// The two context menus of the simulated Movie Maker window, pictures of the pack "popup_xp": CPopMMJJ
// (the clip's, "bk_tjqjty.jpg") and CPopMMQjty (the storyboard's, "bk_spxg.jpg"). Each is one hidden
// panel of eleven items that a question step moves to the pointer and shows on a right click; a click on
// an item whose callback the question kept hides it. No titles, no menu mode, no submenus; the panel is
// placed by ShowAt alone, not by the step window's layout. Each finds itself through its own hook, which
// deleting it clears.

#include "shell/menu_bar.h"

#include "platform/base/cstring.h"

class CPopMMJJ : public CObject, public CStepMenu {
public:
    // Registers the pop-up with the current question and builds its panel, hidden, at (x, y).
    CPopMMJJ(CFrame* frame, int x, int y);
    ~CPopMMJJ() override;

    // Moves the panel to (x, y) of the step window and shows it.
    void ShowAt(int x, int y);
    // Hides this pop-up's panel, whatever the hook gives.
    void Hide();
    void PutAway() override { Hide(); }

    CString m_strFolder { "popup_xp" };
    int m_x { 0 };
    int m_y { 0 };
    CFrame* m_pFrame { nullptr };
    CBkDialog* m_pPanel { nullptr };
    CButtonST* m_items[11] {};
    CButtonST*& m_pItem01 { m_items[0] };
    CButtonST*& m_pItem02 { m_items[1] };
    CButtonST*& m_pItem03 { m_items[2] };
    CButtonST*& m_pItem04 { m_items[3] };
    CButtonST*& m_pItem05 { m_items[4] };
    CButtonST*& m_pItem06 { m_items[5] };
    CButtonST*& m_pItem07 { m_items[6] };
    CButtonST*& m_pItem08 { m_items[7] };
    CButtonST*& m_pItem09 { m_items[8] };
    CButtonST*& m_pItem10 { m_items[9] };
    CButtonST*& m_pItem11 { m_items[10] };
};

class CPopMMQjty : public CObject, public CStepMenu {
public:
    CPopMMQjty(CFrame* frame, int x, int y);
    ~CPopMMQjty() override;

    void ShowAt(int x, int y);
    // Hidden: its step is left.
    void PutAway() override { HidePanel(m_pPanel); }

    CString m_strFolder { "popup_xp" };
    int m_x { 0 };
    int m_y { 0 };
    CFrame* m_pFrame { nullptr };
    CBkDialog* m_pPanel { nullptr };
    CButtonST* m_items[11] {};
    CButtonST*& m_pItem01 { m_items[0] };
    CButtonST*& m_pItem02 { m_items[1] };
    CButtonST*& m_pItem03 { m_items[2] };
    CButtonST*& m_pItem04 { m_items[3] };
    CButtonST*& m_pItem05 { m_items[4] };
    CButtonST*& m_pItem06 { m_items[5] };
    CButtonST*& m_pItem07 { m_items[6] };
    CButtonST*& m_pItem08 { m_items[7] };
    CButtonST*& m_pItem09 { m_items[8] };
    CButtonST*& m_pItem10 { m_items[9] };
    CButtonST*& m_pItem11 { m_items[10] };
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

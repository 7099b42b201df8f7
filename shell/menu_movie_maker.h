#pragma once
// CMenu_MovieMaker: the menu bar of the simulated Movie Maker window, seven titles with their drop-downs
// and four submenus, all pictures of the pack "menu_mmmain" named by number (btn_01, bk_03_05.jpg,
// btn_05_03_01). The titles are plain buttons sized to their pictures, one pixel apart; the drop-downs
// open 58 pixels apart whatever their widths. Resting on a title hides every panel and builds its
// drop-down, shown only in menu mode; resting on or clicking an item with a submenu shows it; resting on
// any other drop-down item hides the submenus; an item click closes the bar. Panels are built on first
// use or in advance by a question step; deleting a bar clears the hook g_pfnGetMenu_MovieMaker.

#include "shell/menu_table.h"

#include "platform/base/cstring.h"

class CMenu_MovieMaker : public CMenuBarOf<CMenu_MovieMaker> {
public:
    // Registers the bar with the current question and puts the titles side by side from (x, y).
    CMenu_MovieMaker(CFrame* frame, int x, int y);

    static const MenuBarTable<CMenu_MovieMaker> kTable;

    CString m_strFolder { "menu_mmmain" };

    MENU_TITLES(7, 01, 02, 03, 04, 05, 06, 07);

    // Each panel follows its builder, which builds it hidden with its items and attaches it; the step
    // window's next layout places it. Called again, a builder makes a new panel and keeps that one; the
    // old one stays hidden.
    void BuildMenu01();
    MENU_PANEL(m_pPanel01, m_items01, m_pItem01_, 9);
    void BuildMenu02();
    MENU_PANEL(m_pPanel02, m_items02, m_pItem02_, 11);
    void BuildMenu03();
    MENU_PANEL(m_pPanel03, m_items03, m_pItem03_, 14);
    void BuildMenu04();
    MENU_PANEL(m_pPanel04, m_items04, m_pItem04_, 10);
    void BuildMenu05();
    MENU_PANEL(m_pPanel05, m_items05, m_pItem05_, 11);
    void BuildMenu06();
    MENU_PANEL(m_pPanel06, m_items06, m_pItem06_, 8);
    void BuildMenu07();
    MENU_PANEL(m_pPanel07, m_items07, m_pItem07_, 4);
    void BuildSubmenu03_05();
    MENU_PANEL(m_pPanel03_05, m_items03_05, m_pItem03_05_, 2);
    void BuildSubmenu03_13();
    MENU_PANEL(m_pPanel03_13, m_items03_13, m_pItem03_13_, 6);
    void BuildSubmenu05_02();
    MENU_PANEL(m_pPanel05_02, m_items05_02, m_pItem05_02_, 4);
    void BuildSubmenu05_03();
    MENU_PANEL(m_pPanel05_03, m_items05_03, m_pItem05_03_, 3);
};

using GetMovieMakerMenu = CMenu_MovieMaker* (*)();
extern GetMovieMakerMenu g_pfnGetMenu_MovieMaker;

// The default click of every item that opens nothing: closes the bar and leaves menu mode.
int CloseMovieMakerMenu(CWnd* raiser);
// The hover of the drop-down items that open nothing: hides the submenus.
int OnMovieMakerItemHover(CWnd* raiser);
// The hover of the submenu items: changes nothing.
int OnMovieMakerSubItemHover(CWnd* raiser);
// The hover and click of the items that open a lower panel.
int OpenMovieMakerSubmenu03_05(CWnd* raiser);
int OpenMovieMakerSubmenu03_13(CWnd* raiser);
int OpenMovieMakerSubmenu05_02(CWnd* raiser);
int OpenMovieMakerSubmenu05_03(CWnd* raiser);

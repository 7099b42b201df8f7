#pragma once
// CMenu_MpMain: the menu bar of the simulated Media Player window, five titles with their drop-downs,
// fifteen submenus and a third level of seven panels below submenu 02_06, all pictures of the pack
// "menu_mpmain" named by number (btn_01, bk_02_06_08.jpg, btn_02_06_08_05). The titles are plain buttons
// sized to their pictures, one pixel apart; the drop-downs open 55 pixels apart whatever their widths.
// Resting on a title hides every panel and builds its drop-down, shown only in menu mode; an opener shows
// its panel alone on its level; resting on a leaf hides the levels below it, so the panel under the
// pointer and those above it stay open; an item click closes the bar. Panels are built on first use or
// in advance by a question step; deleting a bar clears the hook g_pfnGetMenu_MpMain.

#include "shell/menu_table.h"

#include "platform/base/cstring.h"

class CMenu_MpMain : public CMenuBarOf<CMenu_MpMain> {
public:
    // Registers the bar with the current question and puts the titles side by side from (x, y).
    CMenu_MpMain(CFrame* frame, int x, int y);

    static const MenuBarTable<CMenu_MpMain> kTable;

    CString m_strFolder { "menu_mpmain" };

    MENU_TITLES(5, 01, 02, 03, 04, 05);

    // Each panel follows its builder, which builds it hidden with its items and attaches it; the step
    // window's next layout places it. Called again, a builder makes a new panel and keeps that one; the
    // old one stays hidden.
    void BuildMenu01();
    MENU_PANEL(m_pPanel01, m_items01, m_pItem01_, 14);
    void BuildMenu02();
    MENU_PANEL(m_pPanel02, m_items02, m_pItem02_, 17);
    void BuildMenu03();
    MENU_PANEL(m_pPanel03, m_items03, m_pItem03_, 14);
    void BuildMenu04();
    MENU_PANEL(m_pPanel04, m_items04, m_pItem04_, 5);
    void BuildMenu05();
    MENU_PANEL(m_pPanel05, m_items05, m_pItem05_, 5);
    void BuildSubmenu01_06();
    MENU_PANEL(m_pPanel01_06, m_items01_06, m_pItem01_06_, 7);
    void BuildSubmenu01_10();
    MENU_PANEL(m_pPanel01_10, m_items01_10, m_pItem01_10_, 3);
    void BuildSubmenu02_03();
    MENU_PANEL(m_pPanel02_03, m_items02_03, m_pItem02_03_, 4);
    void BuildSubmenu02_04();
    MENU_PANEL(m_pPanel02_04, m_items02_04, m_pItem02_04_, 8);
    void BuildSubmenu02_05();
    MENU_PANEL(m_pPanel02_05, m_items02_05, m_pItem02_05_, 4);
    void BuildSubmenu02_06();
    MENU_PANEL(m_pPanel02_06, m_items02_06, m_pItem02_06_, 11);
    void BuildSubmenu02_07();
    MENU_PANEL(m_pPanel02_07, m_items02_07, m_pItem02_07_, 2);
    void BuildSubmenu02_08();
    MENU_PANEL(m_pPanel02_08, m_items02_08, m_pItem02_08_, 3);
    void BuildSubmenu02_09();
    MENU_PANEL(m_pPanel02_09, m_items02_09, m_pItem02_09_, 9);
    void BuildSubmenu02_17();
    MENU_PANEL(m_pPanel02_17, m_items02_17, m_pItem02_17_, 5);
    void BuildSubmenu03_11();
    MENU_PANEL(m_pPanel03_11, m_items03_11, m_pItem03_11_, 1);
    void BuildSubmenu03_12();
    MENU_PANEL(m_pPanel03_12, m_items03_12, m_pItem03_12_, 3);
    void BuildSubmenu03_13();
    MENU_PANEL(m_pPanel03_13, m_items03_13, m_pItem03_13_, 3);
    void BuildSubmenu04_01();
    MENU_PANEL(m_pPanel04_01, m_items04_01, m_pItem04_01_, 4);
    void BuildSubmenu04_03();
    MENU_PANEL(m_pPanel04_03, m_items04_03, m_pItem04_03_, 3);
    void BuildSubmenu02_06_03();
    MENU_PANEL(m_pPanel02_06_03, m_items02_06_03, m_pItem02_06_03_, 1);
    void BuildSubmenu02_06_04();
    MENU_PANEL(m_pPanel02_06_04, m_items02_06_04, m_pItem02_06_04_, 14);
    void BuildSubmenu02_06_05();
    MENU_PANEL(m_pPanel02_06_05, m_items02_06_05, m_pItem02_06_05_, 4);
    void BuildSubmenu02_06_06();
    MENU_PANEL(m_pPanel02_06_06, m_items02_06_06, m_pItem02_06_06_, 26);
    void BuildSubmenu02_06_07();
    MENU_PANEL(m_pPanel02_06_07, m_items02_06_07, m_pItem02_06_07_, 2);
    void BuildSubmenu02_06_08();
    MENU_PANEL(m_pPanel02_06_08, m_items02_06_08, m_pItem02_06_08_, 7);
    void BuildSubmenu02_06_09();
    MENU_PANEL(m_pPanel02_06_09, m_items02_06_09, m_pItem02_06_09_, 2);
};

using GetMpMainMenu = CMenu_MpMain* (*)();
extern GetMpMainMenu g_pfnGetMenu_MpMain;

// The default click of every item that opens nothing: closes the bar and leaves menu mode.
int CloseMpMainMenu(CWnd* raiser);
// The hover of the drop-down leaves: hides the submenus and the third level.
int OnMpMainItemHover(CWnd* raiser);
// The hover of the submenu leaves: hides the third level.
int OnMpMainSubItemHover(CWnd* raiser);
// The hover of the third-level items: changes nothing.
int OnMpMainThirdItemHover(CWnd* raiser);
// The hover and click of the items that open a lower panel.
int OpenMpMainSubmenu01_06(CWnd* raiser);
int OpenMpMainSubmenu01_10(CWnd* raiser);
int OpenMpMainSubmenu02_03(CWnd* raiser);
int OpenMpMainSubmenu02_04(CWnd* raiser);
int OpenMpMainSubmenu02_05(CWnd* raiser);
int OpenMpMainSubmenu02_06(CWnd* raiser);
int OpenMpMainSubmenu02_07(CWnd* raiser);
int OpenMpMainSubmenu02_08(CWnd* raiser);
int OpenMpMainSubmenu02_09(CWnd* raiser);
int OpenMpMainSubmenu02_17(CWnd* raiser);
int OpenMpMainSubmenu03_11(CWnd* raiser);
int OpenMpMainSubmenu03_12(CWnd* raiser);
int OpenMpMainSubmenu03_13(CWnd* raiser);
int OpenMpMainSubmenu04_01(CWnd* raiser);
int OpenMpMainSubmenu04_03(CWnd* raiser);
int OpenMpMainSubmenu02_06_03(CWnd* raiser);
int OpenMpMainSubmenu02_06_04(CWnd* raiser);
int OpenMpMainSubmenu02_06_05(CWnd* raiser);
int OpenMpMainSubmenu02_06_06(CWnd* raiser);
int OpenMpMainSubmenu02_06_07(CWnd* raiser);
int OpenMpMainSubmenu02_06_08(CWnd* raiser);
int OpenMpMainSubmenu02_06_09(CWnd* raiser);

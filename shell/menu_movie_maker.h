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

    // Each builds its panel hidden with its items and attaches it; the step window's next layout places
    // it. Called again, it makes a new panel and keeps that one; the old one stays hidden.
    void BuildMenu01();
    void BuildMenu02();
    void BuildMenu03();
    void BuildMenu04();
    void BuildMenu05();
    void BuildMenu06();
    void BuildMenu07();
    void BuildSubmenu03_05();
    void BuildSubmenu03_13();
    void BuildSubmenu05_02();
    void BuildSubmenu05_03();

    // Hides the panels of the bar the hook gives; titles and menu mode stay as they are.

    static const MenuBarTable<CMenu_MovieMaker> kTable;

    CString m_strFolder { "menu_mmmain" };

    CBkDialog* m_pPanel01 { nullptr };
    CBkDialog* m_pPanel02 { nullptr };
    CBkDialog* m_pPanel03 { nullptr };
    CBkDialog* m_pPanel04 { nullptr };
    CBkDialog* m_pPanel05 { nullptr };
    CBkDialog* m_pPanel06 { nullptr };
    CBkDialog* m_pPanel07 { nullptr };
    CBkDialog* m_pPanel03_05 { nullptr };
    CBkDialog* m_pPanel03_13 { nullptr };
    CBkDialog* m_pPanel05_02 { nullptr };
    CBkDialog* m_pPanel05_03 { nullptr };

    CButtonST* m_titles[7] {};
    CButtonST*& m_pTitle01 { m_titles[0] };
    CButtonST*& m_pTitle02 { m_titles[1] };
    CButtonST*& m_pTitle03 { m_titles[2] };
    CButtonST*& m_pTitle04 { m_titles[3] };
    CButtonST*& m_pTitle05 { m_titles[4] };
    CButtonST*& m_pTitle06 { m_titles[5] };
    CButtonST*& m_pTitle07 { m_titles[6] };

    CButtonST* m_items01[9] {};
    CButtonST*& m_pItem01_01 { m_items01[0] };
    CButtonST*& m_pItem01_02 { m_items01[1] };
    CButtonST*& m_pItem01_03 { m_items01[2] };
    CButtonST*& m_pItem01_04 { m_items01[3] };
    CButtonST*& m_pItem01_05 { m_items01[4] };
    CButtonST*& m_pItem01_06 { m_items01[5] };
    CButtonST*& m_pItem01_07 { m_items01[6] };
    CButtonST*& m_pItem01_08 { m_items01[7] };
    CButtonST*& m_pItem01_09 { m_items01[8] };

    CButtonST* m_items02[11] {};
    CButtonST*& m_pItem02_01 { m_items02[0] };
    CButtonST*& m_pItem02_02 { m_items02[1] };
    CButtonST*& m_pItem02_03 { m_items02[2] };
    CButtonST*& m_pItem02_04 { m_items02[3] };
    CButtonST*& m_pItem02_05 { m_items02[4] };
    CButtonST*& m_pItem02_06 { m_items02[5] };
    CButtonST*& m_pItem02_07 { m_items02[6] };
    CButtonST*& m_pItem02_08 { m_items02[7] };
    CButtonST*& m_pItem02_09 { m_items02[8] };
    CButtonST*& m_pItem02_10 { m_items02[9] };
    CButtonST*& m_pItem02_11 { m_items02[10] };

    CButtonST* m_items03[14] {};
    CButtonST*& m_pItem03_01 { m_items03[0] };
    CButtonST*& m_pItem03_02 { m_items03[1] };
    CButtonST*& m_pItem03_03 { m_items03[2] };
    CButtonST*& m_pItem03_04 { m_items03[3] };
    CButtonST*& m_pItem03_05 { m_items03[4] };
    CButtonST*& m_pItem03_06 { m_items03[5] };
    CButtonST*& m_pItem03_07 { m_items03[6] };
    CButtonST*& m_pItem03_08 { m_items03[7] };
    CButtonST*& m_pItem03_09 { m_items03[8] };
    CButtonST*& m_pItem03_10 { m_items03[9] };
    CButtonST*& m_pItem03_11 { m_items03[10] };
    CButtonST*& m_pItem03_12 { m_items03[11] };
    CButtonST*& m_pItem03_13 { m_items03[12] };
    CButtonST*& m_pItem03_14 { m_items03[13] };

    CButtonST* m_items04[10] {};
    CButtonST*& m_pItem04_01 { m_items04[0] };
    CButtonST*& m_pItem04_02 { m_items04[1] };
    CButtonST*& m_pItem04_03 { m_items04[2] };
    CButtonST*& m_pItem04_04 { m_items04[3] };
    CButtonST*& m_pItem04_05 { m_items04[4] };
    CButtonST*& m_pItem04_06 { m_items04[5] };
    CButtonST*& m_pItem04_07 { m_items04[6] };
    CButtonST*& m_pItem04_08 { m_items04[7] };
    CButtonST*& m_pItem04_09 { m_items04[8] };
    CButtonST*& m_pItem04_10 { m_items04[9] };

    CButtonST* m_items05[11] {};
    CButtonST*& m_pItem05_01 { m_items05[0] };
    CButtonST*& m_pItem05_02 { m_items05[1] };
    CButtonST*& m_pItem05_03 { m_items05[2] };
    CButtonST*& m_pItem05_04 { m_items05[3] };
    CButtonST*& m_pItem05_05 { m_items05[4] };
    CButtonST*& m_pItem05_06 { m_items05[5] };
    CButtonST*& m_pItem05_07 { m_items05[6] };
    CButtonST*& m_pItem05_08 { m_items05[7] };
    CButtonST*& m_pItem05_09 { m_items05[8] };
    CButtonST*& m_pItem05_10 { m_items05[9] };
    CButtonST*& m_pItem05_11 { m_items05[10] };

    CButtonST* m_items06[8] {};
    CButtonST*& m_pItem06_01 { m_items06[0] };
    CButtonST*& m_pItem06_02 { m_items06[1] };
    CButtonST*& m_pItem06_03 { m_items06[2] };
    CButtonST*& m_pItem06_04 { m_items06[3] };
    CButtonST*& m_pItem06_05 { m_items06[4] };
    CButtonST*& m_pItem06_06 { m_items06[5] };
    CButtonST*& m_pItem06_07 { m_items06[6] };
    CButtonST*& m_pItem06_08 { m_items06[7] };

    CButtonST* m_items07[4] {};
    CButtonST*& m_pItem07_01 { m_items07[0] };
    CButtonST*& m_pItem07_02 { m_items07[1] };
    CButtonST*& m_pItem07_03 { m_items07[2] };
    CButtonST*& m_pItem07_04 { m_items07[3] };

    CButtonST* m_items03_05[2] {};
    CButtonST*& m_pItem03_05_01 { m_items03_05[0] };
    CButtonST*& m_pItem03_05_02 { m_items03_05[1] };

    CButtonST* m_items03_13[6] {};
    CButtonST*& m_pItem03_13_01 { m_items03_13[0] };
    CButtonST*& m_pItem03_13_02 { m_items03_13[1] };
    CButtonST*& m_pItem03_13_03 { m_items03_13[2] };
    CButtonST*& m_pItem03_13_04 { m_items03_13[3] };
    CButtonST*& m_pItem03_13_05 { m_items03_13[4] };
    CButtonST*& m_pItem03_13_06 { m_items03_13[5] };

    CButtonST* m_items05_02[4] {};
    CButtonST*& m_pItem05_02_01 { m_items05_02[0] };
    CButtonST*& m_pItem05_02_02 { m_items05_02[1] };
    CButtonST*& m_pItem05_02_03 { m_items05_02[2] };
    CButtonST*& m_pItem05_02_04 { m_items05_02[3] };

    CButtonST* m_items05_03[8] {};
    CButtonST*& m_pItem05_03_01 { m_items05_03[0] };
    CButtonST*& m_pItem05_03_02 { m_items05_03[1] };
    CButtonST*& m_pItem05_03_03 { m_items05_03[2] };
    CButtonST*& m_pItem05_03_04 { m_items05_03[3] };
    CButtonST*& m_pItem05_03_05 { m_items05_03[4] };
    CButtonST*& m_pItem05_03_06 { m_items05_03[5] };
    CButtonST*& m_pItem05_03_07 { m_items05_03[6] };
    CButtonST*& m_pItem05_03_08 { m_items05_03[7] };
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

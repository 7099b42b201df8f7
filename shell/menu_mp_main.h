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

    // Each builds its panel hidden with its items and attaches it; the step window's next layout places
    // it. Called again, it makes a new panel and keeps that one; the old one stays hidden.
    void BuildMenu01();
    void BuildMenu02();
    void BuildMenu03();
    void BuildMenu04();
    void BuildMenu05();
    void BuildSubmenu01_06();
    void BuildSubmenu01_10();
    void BuildSubmenu02_03();
    void BuildSubmenu02_04();
    void BuildSubmenu02_05();
    void BuildSubmenu02_06();
    void BuildSubmenu02_07();
    void BuildSubmenu02_08();
    void BuildSubmenu02_09();
    void BuildSubmenu02_17();
    void BuildSubmenu03_11();
    void BuildSubmenu03_12();
    void BuildSubmenu03_13();
    void BuildSubmenu04_01();
    void BuildSubmenu04_03();
    void BuildSubmenu02_06_03();
    void BuildSubmenu02_06_04();
    void BuildSubmenu02_06_05();
    void BuildSubmenu02_06_06();
    void BuildSubmenu02_06_07();
    void BuildSubmenu02_06_08();
    void BuildSubmenu02_06_09();

    // Hides the panels of the bar the hook gives; titles and menu mode stay as they are.

    static const MenuBarTable<CMenu_MpMain> kTable;

    CString m_strFolder { "menu_mpmain" };

    CBkDialog* m_pPanel01 { nullptr };
    CBkDialog* m_pPanel02 { nullptr };
    CBkDialog* m_pPanel03 { nullptr };
    CBkDialog* m_pPanel04 { nullptr };
    CBkDialog* m_pPanel05 { nullptr };
    CBkDialog* m_pPanel01_06 { nullptr };
    CBkDialog* m_pPanel01_10 { nullptr };
    CBkDialog* m_pPanel02_03 { nullptr };
    CBkDialog* m_pPanel02_04 { nullptr };
    CBkDialog* m_pPanel02_05 { nullptr };
    CBkDialog* m_pPanel02_06 { nullptr };
    CBkDialog* m_pPanel02_07 { nullptr };
    CBkDialog* m_pPanel02_08 { nullptr };
    CBkDialog* m_pPanel02_09 { nullptr };
    CBkDialog* m_pPanel02_17 { nullptr };
    CBkDialog* m_pPanel03_11 { nullptr };
    CBkDialog* m_pPanel03_12 { nullptr };
    CBkDialog* m_pPanel03_13 { nullptr };
    CBkDialog* m_pPanel04_01 { nullptr };
    CBkDialog* m_pPanel04_03 { nullptr };
    CBkDialog* m_pPanel02_06_03 { nullptr };
    CBkDialog* m_pPanel02_06_04 { nullptr };
    CBkDialog* m_pPanel02_06_05 { nullptr };
    CBkDialog* m_pPanel02_06_06 { nullptr };
    CBkDialog* m_pPanel02_06_07 { nullptr };
    CBkDialog* m_pPanel02_06_08 { nullptr };
    CBkDialog* m_pPanel02_06_09 { nullptr };

    CButtonST* m_titles[5] {};
    CButtonST*& m_pTitle01 { m_titles[0] };
    CButtonST*& m_pTitle02 { m_titles[1] };
    CButtonST*& m_pTitle03 { m_titles[2] };
    CButtonST*& m_pTitle04 { m_titles[3] };
    CButtonST*& m_pTitle05 { m_titles[4] };

    CButtonST* m_items01[14] {};
    CButtonST*& m_pItem01_01 { m_items01[0] };
    CButtonST*& m_pItem01_02 { m_items01[1] };
    CButtonST*& m_pItem01_03 { m_items01[2] };
    CButtonST*& m_pItem01_04 { m_items01[3] };
    CButtonST*& m_pItem01_05 { m_items01[4] };
    CButtonST*& m_pItem01_06 { m_items01[5] };
    CButtonST*& m_pItem01_07 { m_items01[6] };
    CButtonST*& m_pItem01_08 { m_items01[7] };
    CButtonST*& m_pItem01_09 { m_items01[8] };
    CButtonST*& m_pItem01_10 { m_items01[9] };
    CButtonST*& m_pItem01_11 { m_items01[10] };
    CButtonST*& m_pItem01_12 { m_items01[11] };
    CButtonST*& m_pItem01_13 { m_items01[12] };
    CButtonST*& m_pItem01_14 { m_items01[13] };

    CButtonST* m_items02[17] {};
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
    CButtonST*& m_pItem02_12 { m_items02[11] };
    CButtonST*& m_pItem02_13 { m_items02[12] };
    CButtonST*& m_pItem02_14 { m_items02[13] };
    CButtonST*& m_pItem02_15 { m_items02[14] };
    CButtonST*& m_pItem02_16 { m_items02[15] };
    CButtonST*& m_pItem02_17 { m_items02[16] };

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

    CButtonST* m_items04[5] {};
    CButtonST*& m_pItem04_01 { m_items04[0] };
    CButtonST*& m_pItem04_02 { m_items04[1] };
    CButtonST*& m_pItem04_03 { m_items04[2] };
    CButtonST*& m_pItem04_04 { m_items04[3] };
    CButtonST*& m_pItem04_05 { m_items04[4] };

    CButtonST* m_items05[5] {};
    CButtonST*& m_pItem05_01 { m_items05[0] };
    CButtonST*& m_pItem05_02 { m_items05[1] };
    CButtonST*& m_pItem05_03 { m_items05[2] };
    CButtonST*& m_pItem05_04 { m_items05[3] };
    CButtonST*& m_pItem05_05 { m_items05[4] };

    CButtonST* m_items01_06[7] {};
    CButtonST*& m_pItem01_06_01 { m_items01_06[0] };
    CButtonST*& m_pItem01_06_02 { m_items01_06[1] };
    CButtonST*& m_pItem01_06_03 { m_items01_06[2] };
    CButtonST*& m_pItem01_06_04 { m_items01_06[3] };
    CButtonST*& m_pItem01_06_05 { m_items01_06[4] };
    CButtonST*& m_pItem01_06_06 { m_items01_06[5] };
    CButtonST*& m_pItem01_06_07 { m_items01_06[6] };

    CButtonST* m_items01_10[3] {};
    CButtonST*& m_pItem01_10_01 { m_items01_10[0] };
    CButtonST*& m_pItem01_10_02 { m_items01_10[1] };
    CButtonST*& m_pItem01_10_03 { m_items01_10[2] };

    CButtonST* m_items02_03[4] {};
    CButtonST*& m_pItem02_03_01 { m_items02_03[0] };
    CButtonST*& m_pItem02_03_02 { m_items02_03[1] };
    CButtonST*& m_pItem02_03_03 { m_items02_03[2] };
    CButtonST*& m_pItem02_03_04 { m_items02_03[3] };

    CButtonST* m_items02_04[8] {};
    CButtonST*& m_pItem02_04_01 { m_items02_04[0] };
    CButtonST*& m_pItem02_04_02 { m_items02_04[1] };
    CButtonST*& m_pItem02_04_03 { m_items02_04[2] };
    CButtonST*& m_pItem02_04_04 { m_items02_04[3] };
    CButtonST*& m_pItem02_04_05 { m_items02_04[4] };
    CButtonST*& m_pItem02_04_06 { m_items02_04[5] };
    CButtonST*& m_pItem02_04_07 { m_items02_04[6] };
    CButtonST*& m_pItem02_04_08 { m_items02_04[7] };

    CButtonST* m_items02_05[4] {};
    CButtonST*& m_pItem02_05_01 { m_items02_05[0] };
    CButtonST*& m_pItem02_05_02 { m_items02_05[1] };
    CButtonST*& m_pItem02_05_03 { m_items02_05[2] };
    CButtonST*& m_pItem02_05_04 { m_items02_05[3] };

    CButtonST* m_items02_06[11] {};
    CButtonST*& m_pItem02_06_01 { m_items02_06[0] };
    CButtonST*& m_pItem02_06_02 { m_items02_06[1] };
    CButtonST*& m_pItem02_06_03 { m_items02_06[2] };
    CButtonST*& m_pItem02_06_04 { m_items02_06[3] };
    CButtonST*& m_pItem02_06_05 { m_items02_06[4] };
    CButtonST*& m_pItem02_06_06 { m_items02_06[5] };
    CButtonST*& m_pItem02_06_07 { m_items02_06[6] };
    CButtonST*& m_pItem02_06_08 { m_items02_06[7] };
    CButtonST*& m_pItem02_06_09 { m_items02_06[8] };
    CButtonST*& m_pItem02_06_10 { m_items02_06[9] };
    CButtonST*& m_pItem02_06_11 { m_items02_06[10] };

    CButtonST* m_items02_07[2] {};
    CButtonST*& m_pItem02_07_01 { m_items02_07[0] };
    CButtonST*& m_pItem02_07_02 { m_items02_07[1] };

    CButtonST* m_items02_08[3] {};
    CButtonST*& m_pItem02_08_01 { m_items02_08[0] };
    CButtonST*& m_pItem02_08_02 { m_items02_08[1] };
    CButtonST*& m_pItem02_08_03 { m_items02_08[2] };

    CButtonST* m_items02_09[9] {};
    CButtonST*& m_pItem02_09_01 { m_items02_09[0] };
    CButtonST*& m_pItem02_09_02 { m_items02_09[1] };
    CButtonST*& m_pItem02_09_03 { m_items02_09[2] };
    CButtonST*& m_pItem02_09_04 { m_items02_09[3] };
    CButtonST*& m_pItem02_09_05 { m_items02_09[4] };
    CButtonST*& m_pItem02_09_06 { m_items02_09[5] };
    CButtonST*& m_pItem02_09_07 { m_items02_09[6] };
    CButtonST*& m_pItem02_09_08 { m_items02_09[7] };
    CButtonST*& m_pItem02_09_09 { m_items02_09[8] };

    CButtonST* m_items02_17[5] {};
    CButtonST*& m_pItem02_17_01 { m_items02_17[0] };
    CButtonST*& m_pItem02_17_02 { m_items02_17[1] };
    CButtonST*& m_pItem02_17_03 { m_items02_17[2] };
    CButtonST*& m_pItem02_17_04 { m_items02_17[3] };
    CButtonST*& m_pItem02_17_05 { m_items02_17[4] };

    CButtonST* m_items03_11[1] {};
    CButtonST*& m_pItem03_11_01 { m_items03_11[0] };

    CButtonST* m_items03_12[3] {};
    CButtonST*& m_pItem03_12_01 { m_items03_12[0] };
    CButtonST*& m_pItem03_12_02 { m_items03_12[1] };
    CButtonST*& m_pItem03_12_03 { m_items03_12[2] };

    CButtonST* m_items03_13[3] {};
    CButtonST*& m_pItem03_13_01 { m_items03_13[0] };
    CButtonST*& m_pItem03_13_02 { m_items03_13[1] };
    CButtonST*& m_pItem03_13_03 { m_items03_13[2] };

    CButtonST* m_items04_01[4] {};
    CButtonST*& m_pItem04_01_01 { m_items04_01[0] };
    CButtonST*& m_pItem04_01_02 { m_items04_01[1] };
    CButtonST*& m_pItem04_01_03 { m_items04_01[2] };
    CButtonST*& m_pItem04_01_04 { m_items04_01[3] };

    CButtonST* m_items04_03[3] {};
    CButtonST*& m_pItem04_03_01 { m_items04_03[0] };
    CButtonST*& m_pItem04_03_02 { m_items04_03[1] };
    CButtonST*& m_pItem04_03_03 { m_items04_03[2] };

    CButtonST* m_items02_06_03[1] {};
    CButtonST*& m_pItem02_06_03_01 { m_items02_06_03[0] };

    CButtonST* m_items02_06_04[14] {};
    CButtonST*& m_pItem02_06_04_01 { m_items02_06_04[0] };
    CButtonST*& m_pItem02_06_04_02 { m_items02_06_04[1] };
    CButtonST*& m_pItem02_06_04_03 { m_items02_06_04[2] };
    CButtonST*& m_pItem02_06_04_04 { m_items02_06_04[3] };
    CButtonST*& m_pItem02_06_04_05 { m_items02_06_04[4] };
    CButtonST*& m_pItem02_06_04_06 { m_items02_06_04[5] };
    CButtonST*& m_pItem02_06_04_07 { m_items02_06_04[6] };
    CButtonST*& m_pItem02_06_04_08 { m_items02_06_04[7] };
    CButtonST*& m_pItem02_06_04_09 { m_items02_06_04[8] };
    CButtonST*& m_pItem02_06_04_10 { m_items02_06_04[9] };
    CButtonST*& m_pItem02_06_04_11 { m_items02_06_04[10] };
    CButtonST*& m_pItem02_06_04_12 { m_items02_06_04[11] };
    CButtonST*& m_pItem02_06_04_13 { m_items02_06_04[12] };
    CButtonST*& m_pItem02_06_04_14 { m_items02_06_04[13] };

    CButtonST* m_items02_06_05[4] {};
    CButtonST*& m_pItem02_06_05_01 { m_items02_06_05[0] };
    CButtonST*& m_pItem02_06_05_02 { m_items02_06_05[1] };
    CButtonST*& m_pItem02_06_05_03 { m_items02_06_05[2] };
    CButtonST*& m_pItem02_06_05_04 { m_items02_06_05[3] };

    CButtonST* m_items02_06_06[26] {};
    CButtonST*& m_pItem02_06_06_01 { m_items02_06_06[0] };
    CButtonST*& m_pItem02_06_06_02 { m_items02_06_06[1] };
    CButtonST*& m_pItem02_06_06_03 { m_items02_06_06[2] };
    CButtonST*& m_pItem02_06_06_04 { m_items02_06_06[3] };
    CButtonST*& m_pItem02_06_06_05 { m_items02_06_06[4] };
    CButtonST*& m_pItem02_06_06_06 { m_items02_06_06[5] };
    CButtonST*& m_pItem02_06_06_07 { m_items02_06_06[6] };
    CButtonST*& m_pItem02_06_06_08 { m_items02_06_06[7] };
    CButtonST*& m_pItem02_06_06_09 { m_items02_06_06[8] };
    CButtonST*& m_pItem02_06_06_10 { m_items02_06_06[9] };
    CButtonST*& m_pItem02_06_06_11 { m_items02_06_06[10] };
    CButtonST*& m_pItem02_06_06_12 { m_items02_06_06[11] };
    CButtonST*& m_pItem02_06_06_13 { m_items02_06_06[12] };
    CButtonST*& m_pItem02_06_06_14 { m_items02_06_06[13] };
    CButtonST*& m_pItem02_06_06_15 { m_items02_06_06[14] };
    CButtonST*& m_pItem02_06_06_16 { m_items02_06_06[15] };
    CButtonST*& m_pItem02_06_06_17 { m_items02_06_06[16] };
    CButtonST*& m_pItem02_06_06_18 { m_items02_06_06[17] };
    CButtonST*& m_pItem02_06_06_19 { m_items02_06_06[18] };
    CButtonST*& m_pItem02_06_06_20 { m_items02_06_06[19] };
    CButtonST*& m_pItem02_06_06_21 { m_items02_06_06[20] };
    CButtonST*& m_pItem02_06_06_22 { m_items02_06_06[21] };
    CButtonST*& m_pItem02_06_06_23 { m_items02_06_06[22] };
    CButtonST*& m_pItem02_06_06_24 { m_items02_06_06[23] };
    CButtonST*& m_pItem02_06_06_25 { m_items02_06_06[24] };
    CButtonST*& m_pItem02_06_06_26 { m_items02_06_06[25] };

    CButtonST* m_items02_06_07[2] {};
    CButtonST*& m_pItem02_06_07_01 { m_items02_06_07[0] };
    CButtonST*& m_pItem02_06_07_02 { m_items02_06_07[1] };

    CButtonST* m_items02_06_08[7] {};
    CButtonST*& m_pItem02_06_08_01 { m_items02_06_08[0] };
    CButtonST*& m_pItem02_06_08_02 { m_items02_06_08[1] };
    CButtonST*& m_pItem02_06_08_03 { m_items02_06_08[2] };
    CButtonST*& m_pItem02_06_08_04 { m_items02_06_08[3] };
    CButtonST*& m_pItem02_06_08_05 { m_items02_06_08[4] };
    CButtonST*& m_pItem02_06_08_06 { m_items02_06_08[5] };
    CButtonST*& m_pItem02_06_08_07 { m_items02_06_08[6] };

    CButtonST* m_items02_06_09[2] {};
    CButtonST*& m_pItem02_06_09_01 { m_items02_06_09[0] };
    CButtonST*& m_pItem02_06_09_02 { m_items02_06_09[1] };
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

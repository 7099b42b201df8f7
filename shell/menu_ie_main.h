#pragma once
// CMenu_IEMain: the menu bar of the simulated Internet Explorer window, six check-box titles (File, Edit,
// View, Favorites, Tools, Help), their drop-downs and ten submenus, all pictures of the pack "menu_iemain".
// Panels are built on first use, or by a question step in advance; they are pop-ups that follow the step
// window, or its children while a demonstration runs, on the same spot either way. In menu mode resting on
// a title shows its drop-down with every title unchecked; an opener shows its submenu alone; resting on
// any other drop-down item hides the submenus; an item click closes the bar. Deleting a bar clears the
// hook g_pfnGetMenu_IEMain.

#include "shell/menu_table.h"

class CMenu_IEMain : public CMenuBarOf<CMenu_IEMain> {
public:
    // Registers the bar with the current question and puts the titles at (x, y).
    CMenu_IEMain(CFrame* frame, int x, int y);

    // Each builds its panel hidden with its items, attaches it and lays the step window out. Called
    // again, it makes a new panel and keeps that one; the old one stays hidden.
    void BuildFileMenu();
    void BuildEditMenu();
    void BuildViewMenu();
    void BuildFavoritesMenu();
    void BuildToolsMenu();
    void BuildHelpMenu();
    void BuildFile01Submenu();
    void BuildFile09Submenu();
    void BuildView01Submenu();
    void BuildView03Submenu();
    void BuildView04Submenu();
    void BuildView07Submenu();
    void BuildView08Submenu();
    void BuildFavorites03Submenu();
    void BuildTools01Submenu();
    void BuildTools02Submenu();

    static const MenuBarTable<CMenu_IEMain> kTable;

    CButtonST* m_titles[6] {};
    CButtonST*& m_pTitleFile { m_titles[0] };
    CButtonST*& m_pTitleEdit { m_titles[1] };
    CButtonST*& m_pTitleView { m_titles[2] };
    CButtonST*& m_pTitleFavorites { m_titles[3] };
    CButtonST*& m_pTitleTools { m_titles[4] };
    CButtonST*& m_pTitleHelp { m_titles[5] };

    CBkDialog* m_pPanelFile { nullptr };
    CBkDialog* m_pPanelEdit { nullptr };
    CBkDialog* m_pPanelView { nullptr };
    CBkDialog* m_pPanelFavorites { nullptr };
    CBkDialog* m_pPanelTools { nullptr };
    CBkDialog* m_pPanelHelp { nullptr };
    CBkDialog* m_pPanelFile01 { nullptr };
    CBkDialog* m_pPanelFile09 { nullptr };
    CBkDialog* m_pPanelView01 { nullptr };
    CBkDialog* m_pPanelView03 { nullptr };
    CBkDialog* m_pPanelView04 { nullptr };
    CBkDialog* m_pPanelView07 { nullptr };
    CBkDialog* m_pPanelView08 { nullptr };
    CBkDialog* m_pPanelFavorites03 { nullptr };
    CBkDialog* m_pPanelTools01 { nullptr };
    CBkDialog* m_pPanelTools02 { nullptr };

    CButtonST* m_itemsFile[13] {};
    CButtonST*& m_pItemFile01 { m_itemsFile[0] };
    CButtonST*& m_pItemFile02 { m_itemsFile[1] };
    CButtonST*& m_pItemFile03 { m_itemsFile[2] };
    CButtonST*& m_pItemFile04 { m_itemsFile[3] };
    CButtonST*& m_pItemFile05 { m_itemsFile[4] };
    CButtonST*& m_pItemFile06 { m_itemsFile[5] };
    CButtonST*& m_pItemFile07 { m_itemsFile[6] };
    CButtonST*& m_pItemFile08 { m_itemsFile[7] };
    CButtonST*& m_pItemFile09 { m_itemsFile[8] };
    CButtonST*& m_pItemFile10 { m_itemsFile[9] };
    CButtonST*& m_pItemFile11 { m_itemsFile[10] };
    CButtonST*& m_pItemFile12 { m_itemsFile[11] };
    CButtonST*& m_pItemFile13 { m_itemsFile[12] };

    CButtonST* m_itemsEdit[5] {};
    CButtonST*& m_pItemEdit01 { m_itemsEdit[0] };
    CButtonST*& m_pItemEdit02 { m_itemsEdit[1] };
    CButtonST*& m_pItemEdit03 { m_itemsEdit[2] };
    CButtonST*& m_pItemEdit04 { m_itemsEdit[3] };
    CButtonST*& m_pItemEdit05 { m_itemsEdit[4] };

    CButtonST* m_itemsView[11] {};
    CButtonST*& m_pItemView01 { m_itemsView[0] };
    CButtonST*& m_pItemView02 { m_itemsView[1] };
    CButtonST*& m_pItemView03 { m_itemsView[2] };
    CButtonST*& m_pItemView04 { m_itemsView[3] };
    CButtonST*& m_pItemView05 { m_itemsView[4] };
    CButtonST*& m_pItemView06 { m_itemsView[5] };
    CButtonST*& m_pItemView07 { m_itemsView[6] };
    CButtonST*& m_pItemView08 { m_itemsView[7] };
    CButtonST*& m_pItemView09 { m_itemsView[8] };
    CButtonST*& m_pItemView10 { m_itemsView[9] };
    CButtonST*& m_pItemView11 { m_itemsView[10] };

    CButtonST* m_itemsFavorites[3] {};
    CButtonST*& m_pItemFavorites01 { m_itemsFavorites[0] };
    CButtonST*& m_pItemFavorites02 { m_itemsFavorites[1] };
    CButtonST*& m_pItemFavorites03 { m_itemsFavorites[2] };

    CButtonST* m_itemsTools[6] {};
    CButtonST*& m_pItemTools01 { m_itemsTools[0] };
    CButtonST*& m_pItemTools02 { m_itemsTools[1] };
    CButtonST*& m_pItemTools03 { m_itemsTools[2] };
    CButtonST*& m_pItemTools04 { m_itemsTools[3] };
    CButtonST*& m_pItemTools05 { m_itemsTools[4] };
    CButtonST*& m_pItemTools06 { m_itemsTools[5] };

    CButtonST* m_itemsHelp[6] {};
    CButtonST*& m_pItemHelp01 { m_itemsHelp[0] };
    CButtonST*& m_pItemHelp02 { m_itemsHelp[1] };
    CButtonST*& m_pItemHelp03 { m_itemsHelp[2] };
    CButtonST*& m_pItemHelp04 { m_itemsHelp[3] };
    CButtonST*& m_pItemHelp05 { m_itemsHelp[4] };
    CButtonST*& m_pItemHelp06 { m_itemsHelp[5] };

    CButtonST* m_itemsFile01[5] {};
    CButtonST*& m_pItemFile01_01 { m_itemsFile01[0] };
    CButtonST*& m_pItemFile01_02 { m_itemsFile01[1] };
    CButtonST*& m_pItemFile01_03 { m_itemsFile01[2] };
    CButtonST*& m_pItemFile01_04 { m_itemsFile01[3] };
    CButtonST*& m_pItemFile01_05 { m_itemsFile01[4] };

    CButtonST* m_itemsFile09[3] {};
    CButtonST*& m_pItemFile09_01 { m_itemsFile09[0] };
    CButtonST*& m_pItemFile09_02 { m_itemsFile09[1] };
    CButtonST*& m_pItemFile09_03 { m_itemsFile09[2] };

    CButtonST* m_itemsView01[5] {};
    CButtonST*& m_pItemView01_01 { m_itemsView01[0] };
    CButtonST*& m_pItemView01_02 { m_itemsView01[1] };
    CButtonST*& m_pItemView01_03 { m_itemsView01[2] };
    CButtonST*& m_pItemView01_04 { m_itemsView01[3] };
    CButtonST*& m_pItemView01_05 { m_itemsView01[4] };

    CButtonST* m_itemsView03[7] {};
    CButtonST*& m_pItemView03_01 { m_itemsView03[0] };
    CButtonST*& m_pItemView03_02 { m_itemsView03[1] };
    CButtonST*& m_pItemView03_03 { m_itemsView03[2] };
    CButtonST*& m_pItemView03_04 { m_itemsView03[3] };
    CButtonST*& m_pItemView03_05 { m_itemsView03[4] };
    CButtonST*& m_pItemView03_06 { m_itemsView03[5] };
    CButtonST*& m_pItemView03_07 { m_itemsView03[6] };

    CButtonST* m_itemsView04[4] {};
    CButtonST*& m_pItemView04_01 { m_itemsView04[0] };
    CButtonST*& m_pItemView04_02 { m_itemsView04[1] };
    CButtonST*& m_pItemView04_03 { m_itemsView04[2] };
    CButtonST*& m_pItemView04_04 { m_itemsView04[3] };

    CButtonST* m_itemsView07[5] {};
    CButtonST*& m_pItemView07_01 { m_itemsView07[0] };
    CButtonST*& m_pItemView07_02 { m_itemsView07[1] };
    CButtonST*& m_pItemView07_03 { m_itemsView07[2] };
    CButtonST*& m_pItemView07_04 { m_itemsView07[3] };
    CButtonST*& m_pItemView07_05 { m_itemsView07[4] };

    CButtonST* m_itemsView08[6] {};
    CButtonST*& m_pItemView08_01 { m_itemsView08[0] };
    CButtonST*& m_pItemView08_02 { m_itemsView08[1] };
    CButtonST*& m_pItemView08_03 { m_itemsView08[2] };
    CButtonST*& m_pItemView08_04 { m_itemsView08[3] };
    CButtonST*& m_pItemView08_05 { m_itemsView08[4] };
    CButtonST*& m_pItemView08_06 { m_itemsView08[5] };

    CButtonST* m_itemsFavorites03[4] {};
    CButtonST*& m_pItemFavorites03_01 { m_itemsFavorites03[0] };
    CButtonST*& m_pItemFavorites03_02 { m_itemsFavorites03[1] };
    CButtonST*& m_pItemFavorites03_03 { m_itemsFavorites03[2] };
    CButtonST*& m_pItemFavorites03_04 { m_itemsFavorites03[3] };

    CButtonST* m_itemsTools01[5] {};
    CButtonST*& m_pItemTools01_01 { m_itemsTools01[0] };
    CButtonST*& m_pItemTools01_02 { m_itemsTools01[1] };
    CButtonST*& m_pItemTools01_03 { m_itemsTools01[2] };
    CButtonST*& m_pItemTools01_04 { m_itemsTools01[3] };
    CButtonST*& m_pItemTools01_05 { m_itemsTools01[4] };

    CButtonST* m_itemsTools02[2] {};
    CButtonST*& m_pItemTools02_01 { m_itemsTools02[0] };
    CButtonST*& m_pItemTools02_02 { m_itemsTools02[1] };
};

using GetIEMainMenu = CMenu_IEMain* (*)();
extern GetIEMainMenu g_pfnGetMenu_IEMain;

// The default click of every item that opens nothing: closes the bar and leaves menu mode.
int CloseIEMainMenu(CWnd* raiser);
// The hover of the drop-down items that open nothing: hides the submenus.
int OnIEMainItemHover(CWnd* raiser);
// The hover of the submenu items: changes nothing.
int OnIEMainSubItemHover(CWnd* raiser);
// The Edit title's click: closes everything once more before the title click.
int OnIEMainEditClick(CWnd* raiser);
// The hover and click of the items that open a submenu.
int OpenIEMainFile01Submenu(CWnd* raiser);
int OpenIEMainFile09Submenu(CWnd* raiser);
int OpenIEMainView01Submenu(CWnd* raiser);
int OpenIEMainView03Submenu(CWnd* raiser);
int OpenIEMainView04Submenu(CWnd* raiser);
int OpenIEMainView07Submenu(CWnd* raiser);
int OpenIEMainView08Submenu(CWnd* raiser);
int OpenIEMainFavorites03Submenu(CWnd* raiser);
int OpenIEMainTools01Submenu(CWnd* raiser);
int OpenIEMainTools02Submenu(CWnd* raiser);

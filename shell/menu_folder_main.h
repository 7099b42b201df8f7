#pragma once
// CMenu_FolderMain: the menu bar of the simulated Explorer folder windows, six titles (File, Edit, View,
// Favorites, Tools, Help) with their drop-downs and six submenus, all pictures of the pack
// "menu_foldermain". A click on a title opens its drop-down and enters menu mode (m_bOpen); in menu mode
// resting on another title switches drop-downs; resting on or clicking an item with a submenu opens it;
// resting on any other drop-down item hides the submenus; a click on such an item closes the bar.
//
// Panels are built on first use, or by a question step in advance so that it can replace an item's
// click with its own; a panel once built is reused. The buttons' callbacks work on the bar that
// g_pfnGetMenu_FolderMain returns and do nothing without one. Deleting a bar clears the hook, so a hook
// never outlives the question that set it.

#include "shell/menu_table.h"

class CMenu_FolderMain : public CMenuBarOf<CMenu_FolderMain> {
public:
    // Registers the bar with the current question and puts the six titles on the step window from (x, y).
    CMenu_FolderMain(CFrame* frame, int x, int y);

    // Each builds its panel hidden, with its items, attaches it and lays the step window out. Called
    // again, it makes a new panel and keeps that one; the old one stays hidden.
    void BuildFileMenu();
    void BuildEditMenu();
    void BuildViewMenu();
    void BuildFavoritesMenu();
    void BuildToolsMenu();
    void BuildHelpMenu();
    void BuildFile01Submenu();
    void BuildView01Submenu();
    void BuildView03Submenu();
    void BuildView09Submenu();
    void BuildView11Submenu();
    void BuildFav03Submenu();

    // Unchecks the titles and hides every built panel of this bar; menu mode is left to the caller.
    void CloseAll();

    static const MenuBarTable<CMenu_FolderMain> kTable;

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
    CBkDialog* m_pPanelView01 { nullptr };
    CBkDialog* m_pPanelView03 { nullptr };
    CBkDialog* m_pPanelView09 { nullptr };
    CBkDialog* m_pPanelView11 { nullptr };
    CBkDialog* m_pPanelFavorites { nullptr };
    CBkDialog* m_pPanelTools { nullptr };
    CBkDialog* m_pPanelHelp { nullptr };
    CBkDialog* m_pPanelFile01 { nullptr };
    CBkDialog* m_pPanelFavorites03 { nullptr };

    // Items, valid once their panel is built; the View 11 and Favorites 03 submenus keep theirs on the
    // panel only.
    CButtonST* m_fileItems[6] {};
    CButtonST*& m_pItemFile01 { m_fileItems[0] };
    CButtonST*& m_pItemFile02 { m_fileItems[1] };
    CButtonST*& m_pItemFile03 { m_fileItems[2] };
    CButtonST*& m_pItemFile04 { m_fileItems[3] };
    CButtonST*& m_pItemFile05 { m_fileItems[4] };
    CButtonST*& m_pItemFile06 { m_fileItems[5] };

    CButtonST* m_viewItems[12] {};
    CButtonST*& m_pItemView01 { m_viewItems[0] };
    CButtonST*& m_pItemView02 { m_viewItems[1] };
    CButtonST*& m_pItemView03 { m_viewItems[2] };
    CButtonST*& m_pItemView04 { m_viewItems[3] };
    CButtonST*& m_pItemView05 { m_viewItems[4] };
    CButtonST*& m_pItemView06 { m_viewItems[5] };
    CButtonST*& m_pItemView07 { m_viewItems[6] };
    CButtonST*& m_pItemView08 { m_viewItems[7] };
    CButtonST*& m_pItemView09 { m_viewItems[8] };
    CButtonST*& m_pItemView10 { m_viewItems[9] };
    CButtonST*& m_pItemView11 { m_viewItems[10] };
    CButtonST*& m_pItemView12 { m_viewItems[11] };

    CButtonST* m_file01Items[8] {};
    CButtonST*& m_pItemFile01_01 { m_file01Items[0] };
    CButtonST*& m_pItemFile01_02 { m_file01Items[1] };
    CButtonST*& m_pItemFile01_03 { m_file01Items[2] };
    CButtonST*& m_pItemFile01_04 { m_file01Items[3] };
    CButtonST*& m_pItemFile01_05 { m_file01Items[4] };
    CButtonST*& m_pItemFile01_06 { m_file01Items[5] };
    CButtonST*& m_pItemFile01_07 { m_file01Items[6] };
    CButtonST*& m_pItemFile01_08 { m_file01Items[7] };

    CButtonST* m_view01Items[6] {};
    CButtonST*& m_pItemView01_01 { m_view01Items[0] };
    CButtonST*& m_pItemView01_02 { m_view01Items[1] };
    CButtonST*& m_pItemView01_03 { m_view01Items[2] };
    CButtonST*& m_pItemView01_04 { m_view01Items[3] };
    CButtonST*& m_pItemView01_05 { m_view01Items[4] };
    CButtonST*& m_pItemView01_06 { m_view01Items[5] };

    CButtonST* m_view03Items[7] {};
    CButtonST*& m_pItemView03_01 { m_view03Items[0] };
    CButtonST*& m_pItemView03_02 { m_view03Items[1] };
    CButtonST*& m_pItemView03_03 { m_view03Items[2] };
    CButtonST*& m_pItemView03_04 { m_view03Items[3] };
    CButtonST*& m_pItemView03_05 { m_view03Items[4] };
    CButtonST*& m_pItemView03_06 { m_view03Items[5] };
    CButtonST*& m_pItemView03_07 { m_view03Items[6] };

    CButtonST* m_view09Items[7] {};
    CButtonST*& m_pItemView09_01 { m_view09Items[0] };
    CButtonST*& m_pItemView09_02 { m_view09Items[1] };
    CButtonST*& m_pItemView09_03 { m_view09Items[2] };
    CButtonST*& m_pItemView09_04 { m_view09Items[3] };
    CButtonST*& m_pItemView09_05 { m_view09Items[4] };
    CButtonST*& m_pItemView09_06 { m_view09Items[5] };
    CButtonST*& m_pItemView09_07 { m_view09Items[6] };

    CButtonST* m_editItems[9] {};
    CButtonST*& m_pItemEdit01 { m_editItems[0] };
    CButtonST*& m_pItemEdit02 { m_editItems[1] };
    CButtonST*& m_pItemEdit03 { m_editItems[2] };
    CButtonST*& m_pItemEdit04 { m_editItems[3] };
    CButtonST*& m_pItemEdit05 { m_editItems[4] };
    CButtonST*& m_pItemEdit06 { m_editItems[5] };
    CButtonST*& m_pItemEdit07 { m_editItems[6] };
    CButtonST*& m_pItemEdit08 { m_editItems[7] };
    CButtonST*& m_pItemEdit09 { m_editItems[8] };

    CButtonST* m_toolsItems[4] {};
    CButtonST*& m_pItemTools01 { m_toolsItems[0] };
    CButtonST*& m_pItemTools02 { m_toolsItems[1] };
    CButtonST*& m_pItemTools03 { m_toolsItems[2] };
    CButtonST*& m_pItemTools04 { m_toolsItems[3] };

    CButtonST* m_helpItems[3] {};
    CButtonST*& m_pItemHelp01 { m_helpItems[0] };
    CButtonST*& m_pItemHelp02 { m_helpItems[1] };
    CButtonST*& m_pItemHelp03 { m_helpItems[2] };

    CButtonST* m_favoritesItems[3] {};
    CButtonST*& m_pItemFavorites01 { m_favoritesItems[0] };
    CButtonST*& m_pItemFavorites02 { m_favoritesItems[1] };
    CButtonST*& m_pItemFavorites03 { m_favoritesItems[2] };
};

// The bar the bar's callbacks act on; set by the question step that builds the bar.
using GetFolderMainMenu = CMenu_FolderMain* (*)();
extern GetFolderMainMenu g_pfnGetMenu_FolderMain;

// The default click of every item without a submenu: closes the bar and leaves menu mode.
int CloseFolderMainMenu(CWnd* raiser);
// The hover of every drop-down item without a submenu: hides the submenus.
int HideFolderMainSubmenus(CWnd* raiser);
// The hover and click of the items that open a submenu.
int OpenFolderMainFile01Submenu(CWnd* raiser);
int OpenFolderMainView01Submenu(CWnd* raiser);
int OpenFolderMainView03Submenu(CWnd* raiser);
int OpenFolderMainView09Submenu(CWnd* raiser);
int OpenFolderMainView11Submenu(CWnd* raiser);
int OpenFolderMainFavorites03Submenu(CWnd* raiser);
// The titles' hover and click.
int OnFolderMainFileHover(CWnd* raiser);
int OnFolderMainEditHover(CWnd* raiser);
int OnFolderMainViewHover(CWnd* raiser);
int OnFolderMainFavoritesHover(CWnd* raiser);
int OnFolderMainToolsHover(CWnd* raiser);
int OnFolderMainHelpHover(CWnd* raiser);
int OnFolderMainFileClick(CWnd* raiser);
int OnFolderMainEditClick(CWnd* raiser);
int OnFolderMainViewClick(CWnd* raiser);
int OnFolderMainFavoritesClick(CWnd* raiser);
int OnFolderMainToolsClick(CWnd* raiser);
int OnFolderMainHelpClick(CWnd* raiser);

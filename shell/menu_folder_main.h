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

    // Unchecks the titles and hides every built panel of this bar; menu mode is left to the caller.
    void CloseAll();

    static const MenuBarTable<CMenu_FolderMain> kTable;

    MENU_TITLES(6, File, Edit, View, Favorites, Tools, Help);

    // Each panel follows its builder, which builds it hidden, with its items, attaches it and lays the step
    // window out. Called again, a builder makes a new panel and keeps that one; the old one stays hidden.
    // Items are valid once their panel is built; the View 11 and Favorites 03 submenus keep theirs on the
    // panel only.
    void BuildFileMenu();
    MENU_PANEL(m_pPanelFile, m_fileItems, m_pItemFile, 6);
    void BuildEditMenu();
    MENU_PANEL(m_pPanelEdit, m_editItems, m_pItemEdit, 9);
    void BuildViewMenu();
    MENU_PANEL(m_pPanelView, m_viewItems, m_pItemView, 12);
    void BuildFavoritesMenu();
    MENU_PANEL(m_pPanelFavorites, m_favoritesItems, m_pItemFavorites, 3);
    void BuildToolsMenu();
    MENU_PANEL(m_pPanelTools, m_toolsItems, m_pItemTools, 4);
    void BuildHelpMenu();
    MENU_PANEL(m_pPanelHelp, m_helpItems, m_pItemHelp, 3);
    void BuildFile01Submenu();
    MENU_PANEL(m_pPanelFile01, m_file01Items, m_pItemFile01_, 8);
    void BuildView01Submenu();
    MENU_PANEL(m_pPanelView01, m_view01Items, m_pItemView01_, 6);
    void BuildView03Submenu();
    MENU_PANEL(m_pPanelView03, m_view03Items, m_pItemView03_, 7);
    void BuildView09Submenu();
    MENU_PANEL(m_pPanelView09, m_view09Items, m_pItemView09_, 7);
    void BuildView11Submenu();
    CBkDialog* m_pPanelView11 { nullptr };
    void BuildFav03Submenu();
    CBkDialog* m_pPanelFavorites03 { nullptr };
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

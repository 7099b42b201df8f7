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

    static const MenuBarTable<CMenu_IEMain> kTable;

    MENU_TITLES(6, File, Edit, View, Favorites, Tools, Help);

    // Each panel follows its builder, which builds it hidden with its items, attaches it and lays the step
    // window out. Called again, a builder makes a new panel and keeps that one; the old one stays hidden.
    void BuildFileMenu();
    MENU_PANEL(m_pPanelFile, m_itemsFile, m_pItemFile, 13);
    void BuildEditMenu();
    MENU_PANEL(m_pPanelEdit, m_itemsEdit, m_pItemEdit, 5);
    void BuildViewMenu();
    MENU_PANEL(m_pPanelView, m_itemsView, m_pItemView, 11);
    void BuildFavoritesMenu();
    MENU_PANEL(m_pPanelFavorites, m_itemsFavorites, m_pItemFavorites, 3);
    void BuildToolsMenu();
    MENU_PANEL(m_pPanelTools, m_itemsTools, m_pItemTools, 6);
    void BuildHelpMenu();
    MENU_PANEL(m_pPanelHelp, m_itemsHelp, m_pItemHelp, 6);
    void BuildFile01Submenu();
    MENU_PANEL(m_pPanelFile01, m_itemsFile01, m_pItemFile01_, 5);
    void BuildFile09Submenu();
    MENU_PANEL(m_pPanelFile09, m_itemsFile09, m_pItemFile09_, 3);
    void BuildView01Submenu();
    MENU_PANEL(m_pPanelView01, m_itemsView01, m_pItemView01_, 5);
    void BuildView03Submenu();
    MENU_PANEL(m_pPanelView03, m_itemsView03, m_pItemView03_, 7);
    void BuildView04Submenu();
    MENU_PANEL(m_pPanelView04, m_itemsView04, m_pItemView04_, 4);
    void BuildView07Submenu();
    MENU_PANEL(m_pPanelView07, m_itemsView07, m_pItemView07_, 5);
    void BuildView08Submenu();
    MENU_PANEL(m_pPanelView08, m_itemsView08, m_pItemView08_, 6);
    void BuildFavorites03Submenu();
    MENU_PANEL(m_pPanelFavorites03, m_itemsFavorites03, m_pItemFavorites03_, 4);
    void BuildTools01Submenu();
    MENU_PANEL(m_pPanelTools01, m_itemsTools01, m_pItemTools01_, 5);
    void BuildTools02Submenu();
    MENU_PANEL(m_pPanelTools02, m_itemsTools02, m_pItemTools02_, 2);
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

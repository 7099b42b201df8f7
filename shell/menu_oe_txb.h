#pragma once
// CMenu_OETxb: the menu bar of the simulated Address Book window, five check-box titles (File, Edit,
// View, Tools, Help) with their drop-downs and four submenus, all pictures of the pack "Menu_OETxb"; a
// title shows its "_ro" picture when pressed or checked. The constructor builds every panel, after the
// titles: pop-ups that follow the step window, or its children while a demonstration runs; the step
// window's next layout places them. In menu mode resting on a title shows its drop-down with every title
// unchecked; an opener shows its submenu alone; resting on any other drop-down item hides the submenus;
// an item click closes the bar. Deleting a bar clears the hook g_pfnGetMenu_OETxb.

#include "shell/menu_table.h"

class CMenu_OETxb : public CMenuBarOf<CMenu_OETxb> {
public:
    // Registers the bar with the current question, puts the titles at (x, y) and builds every panel.
    CMenu_OETxb(CFrame* frame, int x, int y);

    static const MenuBarTable<CMenu_OETxb> kTable;

    MENU_TITLES(5, File, Edit, View, Tools, Help);

    // Each panel follows its builder, which builds it hidden with its items and attaches it; a drop-down's
    // builder builds its submenus last. None lays the step window out.
    void BuildFileMenu();
    MENU_PANEL(m_pPanelFile, m_itemsFile, m_pItemFile, 9);
    void BuildEditMenu();
    MENU_PANEL(m_pPanelEdit, m_itemsEdit, m_pItemEdit, 5);
    void BuildViewMenu();
    MENU_PANEL(m_pPanelView, m_itemsView, m_pItemView, 9);
    void BuildToolsMenu();
    MENU_PANEL(m_pPanelTools, m_itemsTools, m_pItemTools, 2);
    void BuildHelpMenu();
    MENU_PANEL(m_pPanelHelp, m_itemsHelp, m_pItemHelp, 2);
    void BuildFile06Submenu();
    MENU_PANEL(m_pPanelFile06, m_itemsFile06, m_pItemFile06_, 3);
    void BuildFile07Submenu();
    MENU_PANEL(m_pPanelFile07, m_itemsFile07, m_pItemFile07_, 3);
    void BuildTools02Submenu();
    MENU_PANEL(m_pPanelTools02, m_itemsTools02, m_pItemTools02_, 4);
    void BuildView08Submenu();
    MENU_PANEL(m_pPanelView08, m_itemsView08, m_pItemView08_, 8);
};

using GetOETxbMenu = CMenu_OETxb* (*)();
extern GetOETxbMenu g_pfnGetMenu_OETxb;

// The default click of every item that opens nothing: closes the bar and leaves menu mode.
int CloseOETxbMenu(CWnd* raiser);
// The hover of the drop-down items that open nothing: hides the submenus.
int HideOETxbSubmenus(CWnd* raiser);
// The hover and click of the items that open a submenu.
int OpenOETxbFile06Submenu(CWnd* raiser);
int OpenOETxbFile07Submenu(CWnd* raiser);
int OpenOETxbTools02Submenu(CWnd* raiser);
int OpenOETxbView08Submenu(CWnd* raiser);

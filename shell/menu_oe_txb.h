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

    // Each builds its panel hidden with its items and attaches it; a drop-down builds its submenus last.
    // None lays the step window out.
    void BuildFileMenu();
    void BuildEditMenu();
    void BuildViewMenu();
    void BuildToolsMenu();
    void BuildHelpMenu();
    void BuildFile06Submenu();
    void BuildFile07Submenu();
    void BuildTools02Submenu();
    void BuildView08Submenu();

    static const MenuBarTable<CMenu_OETxb> kTable;

    CButtonST* m_titles[5] {};
    CButtonST*& m_pTitleFile { m_titles[0] };
    CButtonST*& m_pTitleEdit { m_titles[1] };
    CButtonST*& m_pTitleView { m_titles[2] };
    CButtonST*& m_pTitleTools { m_titles[3] };
    CButtonST*& m_pTitleHelp { m_titles[4] };

    CBkDialog* m_pPanelFile { nullptr };
    CBkDialog* m_pPanelEdit { nullptr };
    CBkDialog* m_pPanelView { nullptr };
    CBkDialog* m_pPanelTools { nullptr };
    CBkDialog* m_pPanelHelp { nullptr };
    CBkDialog* m_pPanelFile06 { nullptr };
    CBkDialog* m_pPanelFile07 { nullptr };
    CBkDialog* m_pPanelTools02 { nullptr };
    CBkDialog* m_pPanelView08 { nullptr };

    CButtonST* m_itemsFile[9] {};
    CButtonST*& m_pItemFile01 { m_itemsFile[0] };
    CButtonST*& m_pItemFile02 { m_itemsFile[1] };
    CButtonST*& m_pItemFile03 { m_itemsFile[2] };
    CButtonST*& m_pItemFile04 { m_itemsFile[3] };
    CButtonST*& m_pItemFile05 { m_itemsFile[4] };
    CButtonST*& m_pItemFile06 { m_itemsFile[5] };
    CButtonST*& m_pItemFile07 { m_itemsFile[6] };
    CButtonST*& m_pItemFile08 { m_itemsFile[7] };
    CButtonST*& m_pItemFile09 { m_itemsFile[8] };

    CButtonST* m_itemsEdit[5] {};
    CButtonST*& m_pItemEdit01 { m_itemsEdit[0] };
    CButtonST*& m_pItemEdit02 { m_itemsEdit[1] };
    CButtonST*& m_pItemEdit03 { m_itemsEdit[2] };
    CButtonST*& m_pItemEdit04 { m_itemsEdit[3] };
    CButtonST*& m_pItemEdit05 { m_itemsEdit[4] };

    CButtonST* m_itemsView[9] {};
    CButtonST*& m_pItemView01 { m_itemsView[0] };
    CButtonST*& m_pItemView02 { m_itemsView[1] };
    CButtonST*& m_pItemView03 { m_itemsView[2] };
    CButtonST*& m_pItemView04 { m_itemsView[3] };
    CButtonST*& m_pItemView05 { m_itemsView[4] };
    CButtonST*& m_pItemView06 { m_itemsView[5] };
    CButtonST*& m_pItemView07 { m_itemsView[6] };
    CButtonST*& m_pItemView08 { m_itemsView[7] };
    CButtonST*& m_pItemView09 { m_itemsView[8] };

    CButtonST* m_itemsTools[2] {};
    CButtonST*& m_pItemTools01 { m_itemsTools[0] };
    CButtonST*& m_pItemTools02 { m_itemsTools[1] };

    CButtonST* m_itemsHelp[2] {};
    CButtonST*& m_pItemHelp01 { m_itemsHelp[0] };
    CButtonST*& m_pItemHelp02 { m_itemsHelp[1] };

    CButtonST* m_itemsFile06[3] {};
    CButtonST*& m_pItemFile06_01 { m_itemsFile06[0] };
    CButtonST*& m_pItemFile06_02 { m_itemsFile06[1] };
    CButtonST*& m_pItemFile06_03 { m_itemsFile06[2] };

    CButtonST* m_itemsFile07[3] {};
    CButtonST*& m_pItemFile07_01 { m_itemsFile07[0] };
    CButtonST*& m_pItemFile07_02 { m_itemsFile07[1] };
    CButtonST*& m_pItemFile07_03 { m_itemsFile07[2] };

    CButtonST* m_itemsTools02[4] {};
    CButtonST*& m_pItemTools02_01 { m_itemsTools02[0] };
    CButtonST*& m_pItemTools02_02 { m_itemsTools02[1] };
    CButtonST*& m_pItemTools02_03 { m_itemsTools02[2] };
    CButtonST*& m_pItemTools02_04 { m_itemsTools02[3] };

    CButtonST* m_itemsView08[8] {};
    CButtonST*& m_pItemView08_01 { m_itemsView08[0] };
    CButtonST*& m_pItemView08_02 { m_itemsView08[1] };
    CButtonST*& m_pItemView08_03 { m_itemsView08[2] };
    CButtonST*& m_pItemView08_04 { m_itemsView08[3] };
    CButtonST*& m_pItemView08_05 { m_itemsView08[4] };
    CButtonST*& m_pItemView08_06 { m_itemsView08[5] };
    CButtonST*& m_pItemView08_07 { m_itemsView08[6] };
    CButtonST*& m_pItemView08_08 { m_itemsView08[7] };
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

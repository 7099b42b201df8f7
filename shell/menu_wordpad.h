#pragma once
// CMenu_Wordpad: the menu bar of the simulated WordPad window, six check-box titles (File, Edit, View,
// Insert, Format, Help) with their drop-downs, all pictures of the pack "menu_wordpad". The constructor
// builds the six drop-downs hidden, before the titles; the step window's next layout places them.
// The titles behave as the other check-box bars' but File: in menu mode, resting on File shows its
// drop-down with every title unchecked, and resting on it again while that drop-down shows checks it.
//
// CloseAll unchecks the titles of the bar it is called on and hides the drop-downs of the bar that
// g_pfnGetMenu_Wordpad returns. Deleting a bar clears the hook.

#include "shell/menu_table.h"

class CMenu_Wordpad : public CMenuBarOf<CMenu_Wordpad> {
public:
    // Registers the bar with the current question, builds the drop-downs and puts the titles at (x, y).
    CMenu_Wordpad(CFrame* frame, int x, int y);

    // Hides the drop-downs of the bar the hook gives.
    void HideDropDowns();

    static const MenuBarTable<CMenu_Wordpad> kTable;

    MENU_TITLES(6, File, Edit, View, Insert, Format, Help);

    // Each drop-down follows its builder, which builds it hidden with its items and attaches it; no layout.
    void BuildFileMenu();
    MENU_PANEL(m_pPanelFile, m_fileItems, m_pItemFile, 11);
    void BuildEditMenu();
    MENU_PANEL(m_pPanelEdit, m_editItems, m_pItemEdit, 13);
    void BuildViewMenu();
    MENU_PANEL(m_pPanelView, m_viewItems, m_pItemView, 5);
    void BuildInsertMenu();
    MENU_PANEL(m_pPanelInsert, m_insertItems, m_pItemInsert, 2);
    void BuildFormatMenu();
    MENU_PANEL(m_pPanelFormat, m_formatItems, m_pItemFormat, 4);
    void BuildHelpMenu();
    MENU_PANEL(m_pPanelHelp, m_helpItems, m_pItemHelp, 2);
};

using GetWordpadMenu = CMenu_Wordpad* (*)();
extern GetWordpadMenu g_pfnGetMenu_Wordpad;

// The default click of every item: closes the bar and leaves menu mode.
int CloseWordpadMenu(CWnd* raiser);
// The hover of every item: asks the hook and changes nothing.
int OnWordpadItemHover(CWnd* raiser);
// The File title's hover.
int OnWordpadFileHover(CWnd* raiser);

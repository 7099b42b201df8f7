#pragma once
// CMenu_Notepad: the menu bar of the simulated Notepad window, five check-box titles (File, Edit, Format,
// View, Help) with their drop-downs, all pictures of the pack "menu_notepad". The constructor builds the
// five drop-downs hidden, before the titles; the step window's next layout places them. A title click
// opens its drop-down and enters menu mode; in menu mode resting on another title switches drop-downs;
// an item click closes the bar; resting on an item changes nothing.
//
// CloseAll unchecks the titles of the bar it is called on and hides the drop-downs of the bar that
// g_pfnGetMenu_Notepad returns. Deleting a bar clears the hook.

#include "shell/menu_table.h"

class CMenu_Notepad : public CMenuBarOf<CMenu_Notepad> {
public:
    // Registers the bar with the current question, builds the drop-downs and puts the titles at (x, y).
    CMenu_Notepad(CFrame* frame, int x, int y);

    static const MenuBarTable<CMenu_Notepad> kTable;

    // On screen left to right.
    MENU_TITLES(5, File, Edit, Format, View, Help);

    // Each drop-down follows its builder, which builds it hidden with its items and attaches it; no layout.
    // Called again, a builder makes a new panel and keeps that one; the old one stays hidden.
    void BuildFileMenu();
    MENU_PANEL(m_pPanelFile, m_fileItems, m_pItemFile, 7);
    void BuildEditMenu();
    MENU_PANEL(m_pPanelEdit, m_editItems, m_pItemEdit, 11);
    void BuildViewMenu();
    MENU_PANEL(m_pPanelView, m_viewItems, m_pItemView, 1);
    void BuildFormatMenu();
    MENU_PANEL(m_pPanelFormat, m_formatItems, m_pItemFormat, 2);
    void BuildHelpMenu();
    MENU_PANEL(m_pPanelHelp, m_helpItems, m_pItemHelp, 2);
};

using GetNotepadMenu = CMenu_Notepad* (*)();
extern GetNotepadMenu g_pfnGetMenu_Notepad;

// The default click of every item: closes the bar and leaves menu mode.
int CloseNotepadMenu(CWnd* raiser);
// The hover of every item: asks the hook and changes nothing.
int OnNotepadItemHover(CWnd* raiser);

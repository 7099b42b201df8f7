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

    // Each builds its drop-down hidden with its items and attaches it; no layout. Called again, it makes
    // a new panel and keeps that one; the old one stays hidden.
    void BuildFileMenu();
    void BuildEditMenu();
    void BuildViewMenu();
    void BuildFormatMenu();
    void BuildHelpMenu();

    static const MenuBarTable<CMenu_Notepad> kTable;

    // On screen left to right.
    CButtonST* m_titles[5] {};
    CButtonST*& m_pTitleFile { m_titles[0] };
    CButtonST*& m_pTitleEdit { m_titles[1] };
    CButtonST*& m_pTitleFormat { m_titles[2] };
    CButtonST*& m_pTitleView { m_titles[3] };
    CButtonST*& m_pTitleHelp { m_titles[4] };

    CBkDialog* m_pPanelFile { nullptr };
    CBkDialog* m_pPanelEdit { nullptr };
    CBkDialog* m_pPanelView { nullptr };
    CBkDialog* m_pPanelFormat { nullptr };
    CBkDialog* m_pPanelHelp { nullptr };

    CButtonST* m_editItems[11] {};
    CButtonST*& m_pItemEdit01 { m_editItems[0] };
    CButtonST*& m_pItemEdit02 { m_editItems[1] };
    CButtonST*& m_pItemEdit03 { m_editItems[2] };
    CButtonST*& m_pItemEdit04 { m_editItems[3] };
    CButtonST*& m_pItemEdit05 { m_editItems[4] };
    CButtonST*& m_pItemEdit06 { m_editItems[5] };
    CButtonST*& m_pItemEdit07 { m_editItems[6] };
    CButtonST*& m_pItemEdit08 { m_editItems[7] };
    CButtonST*& m_pItemEdit09 { m_editItems[8] };
    CButtonST*& m_pItemEdit10 { m_editItems[9] };
    CButtonST*& m_pItemEdit11 { m_editItems[10] };

    CButtonST* m_fileItems[7] {};
    CButtonST*& m_pItemFile01 { m_fileItems[0] };
    CButtonST*& m_pItemFile02 { m_fileItems[1] };
    CButtonST*& m_pItemFile03 { m_fileItems[2] };
    CButtonST*& m_pItemFile04 { m_fileItems[3] };
    CButtonST*& m_pItemFile05 { m_fileItems[4] };
    CButtonST*& m_pItemFile06 { m_fileItems[5] };
    CButtonST*& m_pItemFile07 { m_fileItems[6] };

    CButtonST* m_formatItems[2] {};
    CButtonST*& m_pItemFormat01 { m_formatItems[0] };
    CButtonST*& m_pItemFormat02 { m_formatItems[1] };

    CButtonST* m_helpItems[2] {};
    CButtonST*& m_pItemHelp01 { m_helpItems[0] };
    CButtonST*& m_pItemHelp02 { m_helpItems[1] };

    CButtonST* m_viewItems[1] {};
    CButtonST*& m_pItemView01 { m_viewItems[0] };
};

using GetNotepadMenu = CMenu_Notepad* (*)();
extern GetNotepadMenu g_pfnGetMenu_Notepad;

// The default click of every item: closes the bar and leaves menu mode.
int CloseNotepadMenu(CWnd* raiser);
// The hover of every item: asks the hook and changes nothing.
int OnNotepadItemHover(CWnd* raiser);

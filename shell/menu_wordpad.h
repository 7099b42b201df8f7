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

    void BuildFileMenu();
    void BuildEditMenu();
    void BuildViewMenu();
    void BuildInsertMenu();
    void BuildFormatMenu();
    void BuildHelpMenu();

    // Hides the drop-downs of the bar the hook gives.
    void HideDropDowns();

    static const MenuBarTable<CMenu_Wordpad> kTable;

    CButtonST* m_titles[6] {};
    CButtonST*& m_pTitleFile { m_titles[0] };
    CButtonST*& m_pTitleEdit { m_titles[1] };
    CButtonST*& m_pTitleView { m_titles[2] };
    CButtonST*& m_pTitleInsert { m_titles[3] };
    CButtonST*& m_pTitleFormat { m_titles[4] };
    CButtonST*& m_pTitleHelp { m_titles[5] };

    CBkDialog* m_pPanelFile { nullptr };
    CBkDialog* m_pPanelEdit { nullptr };
    CBkDialog* m_pPanelView { nullptr };
    CBkDialog* m_pPanelInsert { nullptr };
    CBkDialog* m_pPanelFormat { nullptr };
    CBkDialog* m_pPanelHelp { nullptr };

    CButtonST* m_editItems[13] {};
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
    CButtonST*& m_pItemEdit12 { m_editItems[11] };
    CButtonST*& m_pItemEdit13 { m_editItems[12] };

    CButtonST* m_fileItems[11] {};
    CButtonST*& m_pItemFile01 { m_fileItems[0] };
    CButtonST*& m_pItemFile02 { m_fileItems[1] };
    CButtonST*& m_pItemFile03 { m_fileItems[2] };
    CButtonST*& m_pItemFile04 { m_fileItems[3] };
    CButtonST*& m_pItemFile05 { m_fileItems[4] };
    CButtonST*& m_pItemFile06 { m_fileItems[5] };
    CButtonST*& m_pItemFile07 { m_fileItems[6] };
    CButtonST*& m_pItemFile08 { m_fileItems[7] };
    CButtonST*& m_pItemFile09 { m_fileItems[8] };
    CButtonST*& m_pItemFile10 { m_fileItems[9] };
    CButtonST*& m_pItemFile11 { m_fileItems[10] };

    CButtonST* m_formatItems[4] {};
    CButtonST*& m_pItemFormat01 { m_formatItems[0] };
    CButtonST*& m_pItemFormat02 { m_formatItems[1] };
    CButtonST*& m_pItemFormat03 { m_formatItems[2] };
    CButtonST*& m_pItemFormat04 { m_formatItems[3] };

    CButtonST* m_helpItems[2] {};
    CButtonST*& m_pItemHelp01 { m_helpItems[0] };
    CButtonST*& m_pItemHelp02 { m_helpItems[1] };

    CButtonST* m_insertItems[2] {};
    CButtonST*& m_pItemInsert01 { m_insertItems[0] };
    CButtonST*& m_pItemInsert02 { m_insertItems[1] };

    CButtonST* m_viewItems[5] {};
    CButtonST*& m_pItemView01 { m_viewItems[0] };
    CButtonST*& m_pItemView02 { m_viewItems[1] };
    CButtonST*& m_pItemView03 { m_viewItems[2] };
    CButtonST*& m_pItemView04 { m_viewItems[3] };
    CButtonST*& m_pItemView05 { m_viewItems[4] };
};

using GetWordpadMenu = CMenu_Wordpad* (*)();
extern GetWordpadMenu g_pfnGetMenu_Wordpad;

// The default click of every item: closes the bar and leaves menu mode.
int CloseWordpadMenu(CWnd* raiser);
// The hover of every item: asks the hook and changes nothing.
int OnWordpadItemHover(CWnd* raiser);
// The File title's hover.
int OnWordpadFileHover(CWnd* raiser);

#pragma once
// CMenu_Painter: the menu bar of the simulated Paint window, six check-box titles (File, Edit, View,
// Image, Colors, Help), their drop-downs and the submenu of View item 05, all pictures of the pack
// "menu_painter". The constructor builds the seven panels hidden, before the titles; the step window's
// next layout places them. Resting on or clicking View item 05 shows its submenu; resting on any other
// drop-down item hides it; resting on a submenu item changes nothing; an item click closes the bar.
//
// CloseAll unchecks the titles of the bar it is called on and hides the panels of the bar that
// g_pfnGetMenu_Painter returns. Deleting a bar clears the hook.

#include "shell/menu_table.h"

class CMenu_Painter : public CMenuBarOf<CMenu_Painter> {
public:
    // Registers the bar with the current question, builds the panels and puts the titles at (x, y).
    CMenu_Painter(CFrame* frame, int x, int y);

    void BuildFileMenu();
    void BuildEditMenu();
    void BuildViewMenu();
    void BuildImageMenu();
    void BuildColorsMenu();
    void BuildHelpMenu();
    void BuildView05Submenu();

    static const MenuBarTable<CMenu_Painter> kTable;

    CButtonST* m_titles[6] {};
    CButtonST*& m_pTitleFile { m_titles[0] };
    CButtonST*& m_pTitleEdit { m_titles[1] };
    CButtonST*& m_pTitleView { m_titles[2] };
    CButtonST*& m_pTitleImage { m_titles[3] };
    CButtonST*& m_pTitleColors { m_titles[4] };
    CButtonST*& m_pTitleHelp { m_titles[5] };

    CBkDialog* m_pPanelFile { nullptr };
    CBkDialog* m_pPanelEdit { nullptr };
    CBkDialog* m_pPanelView { nullptr };
    CBkDialog* m_pPanelImage { nullptr };
    CBkDialog* m_pPanelColors { nullptr };
    CBkDialog* m_pPanelHelp { nullptr };
    CBkDialog* m_pPanelView05 { nullptr };

    CButtonST* m_colorsItems[1] {};
    CButtonST*& m_pItemColors01 { m_colorsItems[0] };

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

    CButtonST* m_fileItems[16] {};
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
    CButtonST*& m_pItemFile12 { m_fileItems[11] };
    CButtonST*& m_pItemFile13 { m_fileItems[12] };
    CButtonST*& m_pItemFile14 { m_fileItems[13] };
    CButtonST*& m_pItemFile15 { m_fileItems[14] };
    CButtonST*& m_pItemFile16 { m_fileItems[15] };

    CButtonST* m_helpItems[2] {};
    CButtonST*& m_pItemHelp01 { m_helpItems[0] };
    CButtonST*& m_pItemHelp02 { m_helpItems[1] };

    CButtonST* m_imageItems[6] {};
    CButtonST*& m_pItemImage01 { m_imageItems[0] };
    CButtonST*& m_pItemImage02 { m_imageItems[1] };
    CButtonST*& m_pItemImage03 { m_imageItems[2] };
    CButtonST*& m_pItemImage04 { m_imageItems[3] };
    CButtonST*& m_pItemImage05 { m_imageItems[4] };
    CButtonST*& m_pItemImage06 { m_imageItems[5] };

    CButtonST* m_viewItems[6] {};
    CButtonST*& m_pItemView01 { m_viewItems[0] };
    CButtonST*& m_pItemView02 { m_viewItems[1] };
    CButtonST*& m_pItemView03 { m_viewItems[2] };
    CButtonST*& m_pItemView04 { m_viewItems[3] };
    CButtonST*& m_pItemView05 { m_viewItems[4] };
    CButtonST*& m_pItemView06 { m_viewItems[5] };

    CButtonST* m_view05Items[5] {};
    CButtonST*& m_pItemView05_01 { m_view05Items[0] };
    CButtonST*& m_pItemView05_02 { m_view05Items[1] };
    CButtonST*& m_pItemView05_03 { m_view05Items[2] };
    CButtonST*& m_pItemView05_04 { m_view05Items[3] };
    CButtonST*& m_pItemView05_05 { m_view05Items[4] };
};

using GetPainterMenu = CMenu_Painter* (*)();
extern GetPainterMenu g_pfnGetMenu_Painter;

// The default click of every item without a submenu: closes the bar and leaves menu mode.
int ClosePainterMenu(CWnd* raiser);
// The hover of the drop-down items but View 05: hides the View 05 submenu.
int HidePainterSubmenu(CWnd* raiser);
// The hover and click of View item 05: shows its submenu.
int OpenPainterView05Submenu(CWnd* raiser);

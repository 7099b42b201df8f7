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

    static const MenuBarTable<CMenu_Painter> kTable;

    MENU_TITLES(6, File, Edit, View, Image, Colors, Help);

    // Each panel follows its builder, which builds it hidden with its items and attaches it; no layout.
    void BuildFileMenu();
    MENU_PANEL(m_pPanelFile, m_fileItems, m_pItemFile, 16);
    void BuildEditMenu();
    MENU_PANEL(m_pPanelEdit, m_editItems, m_pItemEdit, 9);
    void BuildViewMenu();
    MENU_PANEL(m_pPanelView, m_viewItems, m_pItemView, 6);
    void BuildImageMenu();
    MENU_PANEL(m_pPanelImage, m_imageItems, m_pItemImage, 6);
    void BuildColorsMenu();
    MENU_PANEL(m_pPanelColors, m_colorsItems, m_pItemColors, 1);
    void BuildHelpMenu();
    MENU_PANEL(m_pPanelHelp, m_helpItems, m_pItemHelp, 2);
    void BuildView05Submenu();
    MENU_PANEL(m_pPanelView05, m_view05Items, m_pItemView05_, 5);
};

using GetPainterMenu = CMenu_Painter* (*)();
extern GetPainterMenu g_pfnGetMenu_Painter;

// The default click of every item without a submenu: closes the bar and leaves menu mode.
int ClosePainterMenu(CWnd* raiser);
// The hover of the drop-down items but View 05: hides the View 05 submenu.
int HidePainterSubmenu(CWnd* raiser);
// The hover and click of View item 05: shows its submenu.
int OpenPainterView05Submenu(CWnd* raiser);

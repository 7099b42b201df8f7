/*
 * Describes a bar of six drop-downs and one submenu as constant rows and passes each action to
 * MenuBarKit. The constructor builds all seven panels from the rows and makes the titles last. The
 * handlers at the end are named by the rows and kTable: leaves of a drop-down hide the submenu,
 * one item of View shows it, and a click on a leaf closes the bar.
 */
#include "shell/menu_painter.h"

GetPainterMenu g_pfnGetMenu_Painter = nullptr;

namespace {

using Bar = CMenu_Painter;
using Kit = MenuBarKit<Bar>;
using Row = MenuPanelRow<Bar>;

// Steps of 18, or 27 between groups, as from 56 to 83. One entry for each of the 16 items of
// MENU_PANEL.
constexpr int kFileY[] = { 2, 20, 38, 56, 83, 110, 128, 146, 173, 200, 218, 245, 263, 281, 299, 326 };
constexpr int kEditY[] = { 2, 20, 47, 65, 83, 101, 119, 146, 164 };
constexpr int kViewY[] = { 2, 20, 38, 56, 83, 101 };
constexpr int kImageY[] = { 2, 20, 38, 56, 74, 92 };
constexpr int kColorsY[] = { 2 };
constexpr int kHelpY[] = { 2, 29 };
constexpr int kView05Y[] = { 2, 20, 38, 65, 83 };

#define PAINTER(name) "menu_painter\\" name

const Row kFile { &Bar::m_pPanelFile, PAINTER("bk_file.jpg"), PAINTER("btn_file"), 0, 18, kFileY,
    MenuItems<&Bar::m_fileItems>, HidePainterSubmenu };
const Row kEdit { &Bar::m_pPanelEdit, PAINTER("bk_edit.jpg"), PAINTER("btn_edit"), 54, 18, kEditY,
    MenuItems<&Bar::m_editItems>, HidePainterSubmenu };
// Index 4, counted from 0, is the fifth item, hence the 05 in the names.
const MenuOpener kViewOpeners[] { { 4, OpenPainterView05Submenu } };
// The 4 and the level 0 are spelled out only because the opener list comes after them; the other
// drop-downs leave them to their defaults.
const Row kView { &Bar::m_pPanelView, PAINTER("bk_view.jpg"), PAINTER("btn_view"), 108, 18, kViewY,
    MenuItems<&Bar::m_viewItems>, HidePainterSubmenu, 4, 0, kViewOpeners };
const Row kImage { &Bar::m_pPanelImage, PAINTER("bk_image.jpg"), PAINTER("btn_image"), 162, 18, kImageY,
    MenuItems<&Bar::m_imageItems>, HidePainterSubmenu };
const Row kColors { &Bar::m_pPanelColors, PAINTER("bk_color.jpg"), PAINTER("btn_color"), 216, 18, kColorsY,
    MenuItems<&Bar::m_colorsItems>, HidePainterSubmenu };
const Row kHelp { &Bar::m_pPanelHelp, PAINTER("bk_help.jpg"), PAINTER("btn_help"), 270, 18, kHelpY,
    MenuItems<&Bar::m_helpItems>, HidePainterSubmenu };
// Level 1 is what lets HidePainterSubmenu find this panel. Its opener is at 18 + 83 = 101 and its
// first item at 98 + 2 = 100.
const Row kView05 { &Bar::m_pPanelView05, PAINTER("bk_view_05.jpg"), PAINTER("btn_view_05"), 273, 98, kView05Y,
    MenuItems<&Bar::m_view05Items>, Kit::Inert, 4, 1 };

// CloseAll hides them in this order: the submenu first.
const Row kPanels[] { kView05, kFile, kEdit, kView, kImage, kColors, kHelp };

const MenuTitleRow<Bar> kTitles[] { { &kFile }, { &kEdit }, { &kView }, { &kImage }, { &kColors }, { &kHelp } };

#undef PAINTER

} // namespace

// 54 and 18 agree with the x step and y of the six drop-downs; change them together.
const MenuBarTable<CMenu_Painter> CMenu_Painter::kTable { kTitles, kPanels, ClosePainterMenu, &g_pfnGetMenu_Painter,
    TitleHover::CloseThenOpen, 54, 18 };

CMenu_Painter::CMenu_Painter(CFrame* frame, int x, int y)
    : CMenuBarOf(frame, x, y)
{
    BuildFileMenu();
    BuildEditMenu();
    BuildViewMenu();
    BuildImageMenu();
    BuildColorsMenu();
    BuildHelpMenu();
    // Unlike the drop-downs it has no title, so it needs its own call: BuildViewMenu does not ask
    // for it.
    BuildView05Submenu();
    Kit::CreateTitles(*this);
}

void CMenu_Painter::BuildFileMenu() { Kit::Build(*this, kFile); }
void CMenu_Painter::BuildEditMenu() { Kit::Build(*this, kEdit); }
void CMenu_Painter::BuildViewMenu() { Kit::Build(*this, kView); }
void CMenu_Painter::BuildImageMenu() { Kit::Build(*this, kImage); }
void CMenu_Painter::BuildColorsMenu() { Kit::Build(*this, kColors); }
void CMenu_Painter::BuildHelpMenu() { Kit::Build(*this, kHelp); }
void CMenu_Painter::BuildView05Submenu() { Kit::Build(*this, kView05); }

int ClosePainterMenu(CWnd* raiser) { return Kit::CloseMenu(raiser); }

// Starts at level 1, so the drop-down that holds the raiser stays open.
int HidePainterSubmenu(CWnd* raiser) { return Kit::HideFrom<1>(raiser); }
// Serves both hover and click of the opener; the row is fixed, so the raiser is not used.
int OpenPainterView05Submenu(CWnd*) { return Kit::Open(kView05); }

/*
 * Describes a bar of five drop-downs and four submenus as constant rows and passes each action to
 * MenuBarKit. The constructor makes the titles and then calls the five drop-down builders, three
 * of which go on to build their own submenus, so all nine panels exist when it returns. From then
 * on the handlers at the end hide or show panels by row and level, and kTable ties them to the bar
 * through the hook.
 */
#include "shell/menu_oe_txb.h"

GetOETxbMenu g_pfnGetMenu_OETxb = nullptr;

namespace {

using Bar = CMenu_OETxb;
using Kit = MenuBarKit<Bar>;
using Row = MenuPanelRow<Bar>;

// Written out in full because the steps are uneven, from 18 to 27 pixels. Moving one item does not
// move the later ones, nor the submenu beside it.
constexpr int kFileY[] = { 2, 20, 38, 65, 83, 108, 132, 158, 183 };
constexpr int kEditY[] = { 2, 24, 45, 73, 101 };
constexpr int kViewY[] = { 2, 20, 38, 64, 82, 102, 119, 144, 170 };
constexpr int kToolsY[] = { 2, 30 };
constexpr int kHelpY[] = { 2, 29 };
constexpr int kFile06Y[] = { 2, 20, 38 };
constexpr int kFile07Y[] = { 2, 20, 38 };
constexpr int kTools02Y[] = { 2, 20, 38, 56 };
constexpr int kView08Y[] = { 2, 20, 38, 56, 83, 101, 128, 146 };

#define PICTURE(name) "Menu_OETxb\\" name

// Indexes count from 0 and names from 1: index 5 opens File06. Each list must be declared before
// the row that uses it.
const MenuOpener kFileOpeners[] { { 5, OpenOETxbFile06Submenu }, { 6, OpenOETxbFile07Submenu } };
const MenuOpener kViewOpeners[] { { 7, OpenOETxbView08Submenu } };
const MenuOpener kToolsOpeners[] { { 1, OpenOETxbTools02Submenu } };
const Row kFile { &Bar::m_pPanelFile, PICTURE("bk_file.jpg"), PICTURE("btn_file"), 0, 20, kFileY,
    MenuItems<&Bar::m_itemsFile>, HideOETxbSubmenus, 4, 0, kFileOpeners };
const Row kEdit { &Bar::m_pPanelEdit, PICTURE("bk_edit.jpg"), PICTURE("btn_edit"), 58, 20, kEditY,
    MenuItems<&Bar::m_itemsEdit>, HideOETxbSubmenus, 4, 0 };
const Row kView { &Bar::m_pPanelView, PICTURE("bk_view.jpg"), PICTURE("btn_view"), 116, 20, kViewY,
    MenuItems<&Bar::m_itemsView>, HideOETxbSubmenus, 4, 0, kViewOpeners };
// This panel and Help start at y 18, the other three at 20, so its submenu has to be placed from
// 18.
const Row kTools { &Bar::m_pPanelTools, PICTURE("bk_tool.jpg"), PICTURE("btn_tool"), 174, 18, kToolsY,
    MenuItems<&Bar::m_itemsTools>, HideOETxbSubmenus, 4, 0, kToolsOpeners };
const Row kHelp { &Bar::m_pPanelHelp, PICTURE("bk_help.jpg"), PICTURE("btn_help"), 232, 18, kHelpY,
    MenuItems<&Bar::m_itemsHelp>, HideOETxbSubmenus, 4, 0 };
// Placed from the same origin as the drop-downs: the opener is at 20 + 108 = 128 and the first
// item here at 127 + 2 = 129, one pixel lower.
const Row kFile06 { &Bar::m_pPanelFile06, PICTURE("bk_file_06.jpg"), PICTURE("btn_file_06"), 197, 127, kFile06Y,
    MenuItems<&Bar::m_itemsFile06>, Kit::Inert, 4, 1 };
// Inert serves directly as the hover handler, as no level lies below the submenus.
const Row kFile07 { &Bar::m_pPanelFile07, PICTURE("bk_File_07.jpg"), PICTURE("btn_file_07"), 197, 150, kFile07Y,
    MenuItems<&Bar::m_itemsFile07>, Kit::Inert, 4, 1 };
const Row kTools02 { &Bar::m_pPanelTools02, PICTURE("bk_tool_02.jpg"), PICTURE("btn_tool_02"), 277, 44, kTools02Y,
    MenuItems<&Bar::m_itemsTools02>, Kit::Inert, 4, 1 };
// Index 7 of kViewY is at 144, plus 20 makes 164, which is this panel's own y; its first item is
// then 2 pixels below the opener.
const Row kView08 { &Bar::m_pPanelView08, PICTURE("bk_view_08.jpg"), PICTURE("btn_view_08"), 253, 164, kView08Y,
    MenuItems<&Bar::m_itemsView08>, Kit::Inert, 4, 1 };

// CloseAll hides them in this order: the submenus first.
const Row kPanels[] { kFile06, kFile07, kTools02, kView08, kFile, kEdit, kView, kTools, kHelp };

const MenuTitleRow<Bar> kTitles[] { { &kFile }, { &kEdit }, { &kView }, { &kTools }, { &kHelp } };

#undef PICTURE

} // namespace

// 58 and 20 match the x step of the drop-downs and the y of the first three.
const MenuBarTable<CMenu_OETxb> CMenu_OETxb::kTable { kTitles, kPanels, CloseOETxbMenu, &g_pfnGetMenu_OETxb,
    TitleHover::CloseAllThenShow, 58, 20, MenuPanels::PopupUnlessDemo, "_ro.jpg" };

CMenu_OETxb::CMenu_OETxb(CFrame* frame, int x, int y)
    : CMenuBarOf(frame, x, y)
{
    Kit::CreateTitles(*this);
    // The order differs from the screen order, which comes from kTitles and the x of each row.
    // Submenus are not called here because their drop-down's builder makes them; a call here as
    // well would build them twice.
    BuildEditMenu();
    BuildFileMenu();
    BuildHelpMenu();
    BuildToolsMenu();
    BuildViewMenu();
}

void CMenu_OETxb::BuildFileMenu()
{
    Kit::Build(*this, kFile);
    // Calling this builder again also replaces both submenus, not just the drop-down.
    BuildFile06Submenu();
    BuildFile07Submenu();
}
void CMenu_OETxb::BuildEditMenu() { Kit::Build(*this, kEdit); }
void CMenu_OETxb::BuildViewMenu()
{
    Kit::Build(*this, kView);
    BuildView08Submenu();
}
void CMenu_OETxb::BuildToolsMenu()
{
    Kit::Build(*this, kTools);
    BuildTools02Submenu();
}
void CMenu_OETxb::BuildHelpMenu() { Kit::Build(*this, kHelp); }
void CMenu_OETxb::BuildFile06Submenu() { Kit::Build(*this, kFile06); }
void CMenu_OETxb::BuildFile07Submenu() { Kit::Build(*this, kFile07); }
void CMenu_OETxb::BuildTools02Submenu() { Kit::Build(*this, kTools02); }
void CMenu_OETxb::BuildView08Submenu() { Kit::Build(*this, kView08); }

int CloseOETxbMenu(CWnd* raiser) { return Kit::CloseMenu(raiser); }
// Hides from level 1 on, so the drop-down under the pointer, level 0, stays.
int HideOETxbSubmenus(CWnd* raiser) { return Kit::HideFrom<1>(raiser); }
// The raiser is ignored because the row alone names the panel to show.
int OpenOETxbFile06Submenu(CWnd*) { return Kit::Open(kFile06); }
int OpenOETxbFile07Submenu(CWnd*) { return Kit::Open(kFile07); }
int OpenOETxbTools02Submenu(CWnd*) { return Kit::Open(kTools02); }
int OpenOETxbView08Submenu(CWnd*) { return Kit::Open(kView08); }

/*
 * Describes a bar of 27 panels on three levels as constant tables and leaves the work to
 * MenuBarKit. A MenuRows array gives the item positions; a Row ties them to a panel member, its
 * pictures, hover handler, level and openers; kTable gathers titles, panels, close function and
 * hook. The constructor makes the titles, each builder builds the panel of one row, and the free
 * functions at the end are the handlers that the rows, the opener lists and kTable name.
 */
#include "shell/menu_mp_main.h"

// Null until a getter is set. kTable keeps the address of this variable, not its value, so a
// getter set or cleared later is seen without touching the table.
GetMpMainMenu g_pfnGetMenu_MpMain = nullptr;

namespace {

using Bar = CMenu_MpMain;
using Kit = MenuBarKit<Bar>;
using Row = MenuPanelRow<Bar>;

// Each item 18 pixels below the one before, plus its extra offset.
constexpr auto k01Y = MenuRows(2, 18, { 0, 1, 0, 7, 0, 1, 0, 1, 0, 7, 9, 0, 7, 9 });
// Positions add up: 2, then 2 + 18 + 1 = 21, then 21 + 18 + 7 = 46. An extra offset therefore
// moves all later items of the panel too, while the submenu rows below hold plain numbers and do
// not follow.
constexpr auto k02Y = MenuRows(2, 18, { 0, 1, 7, 0, 7, 0, 1, 0, 1, 9, 9, 9, 1, 0, 9, 1, 0 });
// One entry per item: 14 here, the same count as MENU_PANEL gives m_items03 in the header. Adding
// an item means changing both.
constexpr auto k03Y = MenuRows(2, 18, { 0, 1, 0, 9, 9, 0, 1, 0, 9, 0, 7, 0, 1, 8 });
constexpr auto k04Y = MenuRows(2, 18, { 0, 0, 9, 0, 9 });
constexpr auto k05Y = MenuRows(2, 18, { 0, 9, 0, 1, 0 });
constexpr auto k01_06Y = MenuRows(2, 18, { 0, 0, 9, 0, 1, 0, 1 });
constexpr auto k01_10Y = MenuRows(2, 18, { 0, 1, 0 });
constexpr auto k02_03Y = MenuRows(2, 18, { 0, 0, 0, 9 });
constexpr auto k02_04Y = MenuRows(2, 18, { 0, 1, 0, 1, 0, 1, 0, 1 });
constexpr auto k02_05Y = MenuRows(2, 18, { 0, 0, 0, 0 });
// The 9 before index 1 carries on to the rest: 2, 29, 47, 65 and so on. The y of the third-level
// rows depends on these positions.
constexpr auto k02_06Y = MenuRows(2, 18, { 0, 9, 0, 0, 0, 0, 0, 0, 0, 9, 0 });
constexpr auto k02_07Y = MenuRows(2, 18, { 0, 0 });
constexpr auto k02_08Y = MenuRows(2, 18, { 0, 9, 0 });
constexpr auto k02_09Y = MenuRows(2, 18, { 0, 9, 0, 1, 0, 1, 0, 1, 0 });
constexpr auto k02_17Y = MenuRows(2, 18, { 0, 0, 9, 0, 0 });
constexpr auto k03_11Y = MenuRows(2, 18, { 0 });
constexpr auto k03_12Y = MenuRows(2, 18, { 0, 5, 7 });
constexpr auto k03_13Y = MenuRows(2, 18, { 0, 5, 0 });
constexpr auto k04_01Y = MenuRows(2, 18, { 0, 5, 0, 5 });
constexpr auto k04_03Y = MenuRows(2, 18, { 0, 7, 0 });
constexpr auto k02_06_03Y = MenuRows(2, 18, { 0 });
// Extras of 5 on every second item make steps of 23 and 18 in turn: 2, 25, 43, 66.
constexpr auto k02_06_04Y = MenuRows(2, 18, { 0, 5, 0, 5, 0, 5, 0, 5, 0, 5, 0, 5, 0, 5 });
constexpr auto k02_06_05Y = MenuRows(2, 18, { 0, 5, 0, 5 });
// With no extras, index n lies at 2 + 18 * n, so the last of the 26 items is at 452.
constexpr auto k02_06_06Y
    = MenuRows(2, 18, { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 });
constexpr auto k02_06_07Y = MenuRows(2, 18, { 0, 5 });
constexpr auto k02_06_08Y = MenuRows(2, 18, { 0, 0, 0, 0, 0, 0, 0 });
constexpr auto k02_06_09Y = MenuRows(2, 18, { 0, 0 });

// Adjacent string literals are joined at compile time, so the argument must itself be a literal.
#define PICTURE(name) "menu_mpmain\\" name

// The number counts items from 0 while the function names count from 1: index 5 opens 01_06. An
// item inserted above an opener shifts it, so its index must go up as well.
const MenuOpener k01Openers[] { { 5, OpenMpMainSubmenu01_06 }, { 9, OpenMpMainSubmenu01_10 } };
// Index 16 is the last of this panel's 17 items; an index has to stay below the item count.
const MenuOpener k02Openers[] { { 2, OpenMpMainSubmenu02_03 }, { 3, OpenMpMainSubmenu02_04 },
    { 4, OpenMpMainSubmenu02_05 }, { 5, OpenMpMainSubmenu02_06 }, { 6, OpenMpMainSubmenu02_07 },
    { 7, OpenMpMainSubmenu02_08 }, { 8, OpenMpMainSubmenu02_09 }, { 16, OpenMpMainSubmenu02_17 } };
const MenuOpener k03Openers[] { { 10, OpenMpMainSubmenu03_11 }, { 11, OpenMpMainSubmenu03_12 },
    { 12, OpenMpMainSubmenu03_13 } };
// Index 0 is a real opener, the top item; index 1, between the two, stays a leaf.
const MenuOpener k04Openers[] { { 0, OpenMpMainSubmenu04_01 }, { 2, OpenMpMainSubmenu04_03 } };
// The one opener list of a submenu, and so the only way from an item to the third level.
const MenuOpener k02_06Openers[] { { 2, OpenMpMainSubmenu02_06_03 }, { 3, OpenMpMainSubmenu02_06_04 },
    { 4, OpenMpMainSubmenu02_06_05 }, { 5, OpenMpMainSubmenu02_06_06 }, { 6, OpenMpMainSubmenu02_06_07 },
    { 7, OpenMpMainSubmenu02_06_08 }, { 8, OpenMpMainSubmenu02_06_09 } };
// After the pictures come the panel's x and y. The last number before the openers is its level: 0
// for a drop-down, 1 for a submenu, 2 for the third level. The hover handlers hide by level, so a
// wrong one would leave a panel open or hide one still in use.
const Row k01 { &Bar::m_pPanel01, PICTURE("bk_01.jpg"), PICTURE("btn_01"), 0, 19, k01Y, MenuItems<&Bar::m_items01>,
    OnMpMainItemHover, 2, 0, k01Openers };
const Row k02 { &Bar::m_pPanel02, PICTURE("bk_02.jpg"), PICTURE("btn_02"), 55, 19, k02Y, MenuItems<&Bar::m_items02>,
    OnMpMainItemHover, 2, 0, k02Openers };
const Row k03 { &Bar::m_pPanel03, PICTURE("bk_03.jpg"), PICTURE("btn_03"), 110, 19, k03Y, MenuItems<&Bar::m_items03>,
    OnMpMainItemHover, 2, 0, k03Openers };
const Row k04 { &Bar::m_pPanel04, PICTURE("bk_04.jpg"), PICTURE("btn_04"), 165, 19, k04Y, MenuItems<&Bar::m_items04>,
    OnMpMainItemHover, 2, 0, k04Openers };
// No opener list, so each of the five items is a leaf with the hover handler named here.
const Row k05 { &Bar::m_pPanel05, PICTURE("bk_05.jpg"), PICTURE("btn_05"), 220, 19, k05Y, MenuItems<&Bar::m_items05>,
    OnMpMainItemHover, 2, 0 };
// x and y count from the same origin as the drop-downs, not from the parent panel. The y sets the
// first item beside its opener: index 5 of k01Y is at 101, plus 19 for the drop-down makes 120,
// and here 118 + 2 = 120.
const Row k01_06 { &Bar::m_pPanel01_06, PICTURE("bk_01_06.jpg"), PICTURE("btn_01_06"), 218, 118, k01_06Y,
    MenuItems<&Bar::m_items01_06>, OnMpMainSubItemHover, 2, 1 };
const Row k01_10 { &Bar::m_pPanel01_10, PICTURE("bk_01_10.jpg"), PICTURE("btn_01_10"), 218, 199, k01_10Y,
    MenuItems<&Bar::m_items01_10>, OnMpMainSubItemHover, 2, 1 };
// The submenus of drop-down 02 share x 272 and may overlap, because an opener shows its panel
// alone on the level.
const Row k02_03 { &Bar::m_pPanel02_03, PICTURE("bk_02_03.jpg"), PICTURE("btn_02_03"), 272, 64, k02_03Y,
    MenuItems<&Bar::m_items02_03>, OnMpMainSubItemHover, 2, 1 };
const Row k02_04 { &Bar::m_pPanel02_04, PICTURE("bk_02_04.jpg"), PICTURE("btn_02_04"), 272, 82, k02_04Y,
    MenuItems<&Bar::m_items02_04>, OnMpMainSubItemHover, 2, 1 };
const Row k02_05 { &Bar::m_pPanel02_05, PICTURE("bk_02_05.jpg"), PICTURE("btn_02_05"), 272, 108, k02_05Y,
    MenuItems<&Bar::m_items02_05>, OnMpMainSubItemHover, 2, 1 };
// Its leaves hide level 2 and keep this panel open; items 2 to 8 open a third-level panel instead.
const Row k02_06 { &Bar::m_pPanel02_06, PICTURE("bk_02_06.jpg"), PICTURE("btn_02_06"), 272, 126, k02_06Y,
    MenuItems<&Bar::m_items02_06>, OnMpMainSubItemHover, 2, 1, k02_06Openers };
const Row k02_07 { &Bar::m_pPanel02_07, PICTURE("bk_02_07.jpg"), PICTURE("btn_02_07"), 272, 145, k02_07Y,
    MenuItems<&Bar::m_items02_07>, OnMpMainSubItemHover, 2, 1 };
const Row k02_08 { &Bar::m_pPanel02_08, PICTURE("bk_02_08.jpg"), PICTURE("btn_02_08"), 272, 163, k02_08Y,
    MenuItems<&Bar::m_items02_08>, OnMpMainSubItemHover, 2, 1 };
const Row k02_09 { &Bar::m_pPanel02_09, PICTURE("bk_02_09.jpg"), PICTURE("btn_02_09"), 272, 181, k02_09Y,
    MenuItems<&Bar::m_items02_09>, OnMpMainSubItemHover, 2, 1 };
// The match with the opener is close rather than exact: index 16 of k02Y gives 345 + 19 = 364, the
// first item here 361 + 2 = 363.
const Row k02_17 { &Bar::m_pPanel02_17, PICTURE("bk_02_17.jpg"), PICTURE("btn_02_17"), 272, 361, k02_17Y,
    MenuItems<&Bar::m_items02_17>, OnMpMainSubItemHover, 2, 1 };
const Row k03_11 { &Bar::m_pPanel03_11, PICTURE("bk_03_11.jpg"), PICTURE("btn_03_11"), 364, 235, k03_11Y,
    MenuItems<&Bar::m_items03_11>, OnMpMainSubItemHover, 2, 1 };
const Row k03_12 { &Bar::m_pPanel03_12, PICTURE("bk_03_12.jpg"), PICTURE("btn_03_12"), 364, 253, k03_12Y,
    MenuItems<&Bar::m_items03_12>, OnMpMainSubItemHover, 2, 1 };
const Row k03_13 { &Bar::m_pPanel03_13, PICTURE("bk_03_13.jpg"), PICTURE("btn_03_13"), 364, 271, k03_13Y,
    MenuItems<&Bar::m_items03_13>, OnMpMainSubItemHover, 2, 1 };
// Opened by the top item, so it has the same y as its parent and both first items stand on one
// line.
const Row k04_01 { &Bar::m_pPanel04_01, PICTURE("bk_04_01.jpg"), PICTURE("btn_04_01"), 335, 19, k04_01Y,
    MenuItems<&Bar::m_items04_01>, OnMpMainSubItemHover, 2, 1 };
const Row k04_03 { &Bar::m_pPanel04_03, PICTURE("bk_04_03.jpg"), PICTURE("btn_04_03"), 335, 64, k04_03Y,
    MenuItems<&Bar::m_items04_03>, OnMpMainSubItemHover, 2, 1 };
// Placed from k02_06: its index 2 is at 126 + 47 = 173, and here 171 + 2 = 173. If k02_06 moves
// down, the seven third-level rows must move by the same amount.
const Row k02_06_03 { &Bar::m_pPanel02_06_03, PICTURE("bk_02_06_03.jpg"), PICTURE("btn_02_06_03"), 416, 171, k02_06_03Y,
    MenuItems<&Bar::m_items02_06_03>, OnMpMainThirdItemHover, 2, 2 };
const Row k02_06_04 { &Bar::m_pPanel02_06_04, PICTURE("bk_02_06_04.jpg"), PICTURE("btn_02_06_04"), 416, 189, k02_06_04Y,
    MenuItems<&Bar::m_items02_06_04>, OnMpMainThirdItemHover, 2, 2 };
const Row k02_06_05 { &Bar::m_pPanel02_06_05, PICTURE("bk_02_06_05.jpg"), PICTURE("btn_02_06_05"), 416, 207, k02_06_05Y,
    MenuItems<&Bar::m_items02_06_05>, OnMpMainThirdItemHover, 2, 2 };
const Row k02_06_06 { &Bar::m_pPanel02_06_06, PICTURE("bk_02_06_06.jpg"), PICTURE("btn_02_06_06"), 416, 225, k02_06_06Y,
    MenuItems<&Bar::m_items02_06_06>, OnMpMainThirdItemHover, 2, 2 };
const Row k02_06_07 { &Bar::m_pPanel02_06_07, PICTURE("bk_02_06_07.jpg"), PICTURE("btn_02_06_07"), 416, 243, k02_06_07Y,
    MenuItems<&Bar::m_items02_06_07>, OnMpMainThirdItemHover, 2, 2 };
const Row k02_06_08 { &Bar::m_pPanel02_06_08, PICTURE("bk_02_06_08.jpg"), PICTURE("btn_02_06_08"), 416, 261, k02_06_08Y,
    MenuItems<&Bar::m_items02_06_08>, OnMpMainThirdItemHover, 2, 2 };
const Row k02_06_09 { &Bar::m_pPanel02_06_09, PICTURE("bk_02_06_09.jpg"), PICTURE("btn_02_06_09"), 416, 279, k02_06_09Y,
    MenuItems<&Bar::m_items02_06_09>, OnMpMainThirdItemHover, 2, 2 };

// CloseAll hides them in this order: the lowest level first.
const Row kPanels[] { k02_06_03, k02_06_04, k02_06_05, k02_06_06, k02_06_07, k02_06_08, k02_06_09, k01_06, k01_10,
    k02_03, k02_04, k02_05, k02_06, k02_07, k02_08, k02_09, k02_17, k03_11, k03_12, k03_13, k04_01, k04_03, k01, k02,
    k03, k04, k05 };

// Listed in screen order. These are pointers to the rows while kPanels holds copies, so the rows
// must come before both.
const MenuTitleRow<Bar> kTitles[] { { &k01 }, { &k02 }, { &k03 }, { &k04 }, { &k05 } };

#undef PICTURE

} // namespace

// BuildAndSwitch suits the constructor, which builds no panel: a drop-down is made when its title
// needs it.
const MenuBarTable<CMenu_MpMain> CMenu_MpMain::kTable { kTitles, kPanels, CloseMpMainMenu, &g_pfnGetMenu_MpMain,
    TitleHover::BuildAndSwitch, 0, 0 };

CMenu_MpMain::CMenu_MpMain(CFrame* frame, int x, int y)
    : CMenuBarOf(frame, x, y)
{
    // Only the titles exist after this. Code that needs a panel before its title or opener has
    // been used must call the builder first.
    Kit::CreateTitles(*this);
}

// The row decides what is built and which member receives it, so a builder paired with the wrong
// row would replace another panel.
void CMenu_MpMain::BuildMenu01() { Kit::Build(*this, k01); }
void CMenu_MpMain::BuildMenu02() { Kit::Build(*this, k02); }
void CMenu_MpMain::BuildMenu03() { Kit::Build(*this, k03); }
void CMenu_MpMain::BuildMenu04() { Kit::Build(*this, k04); }
void CMenu_MpMain::BuildMenu05() { Kit::Build(*this, k05); }
void CMenu_MpMain::BuildSubmenu01_06() { Kit::Build(*this, k01_06); }
void CMenu_MpMain::BuildSubmenu01_10() { Kit::Build(*this, k01_10); }
void CMenu_MpMain::BuildSubmenu02_03() { Kit::Build(*this, k02_03); }
void CMenu_MpMain::BuildSubmenu02_04() { Kit::Build(*this, k02_04); }
void CMenu_MpMain::BuildSubmenu02_05() { Kit::Build(*this, k02_05); }
void CMenu_MpMain::BuildSubmenu02_06() { Kit::Build(*this, k02_06); }
void CMenu_MpMain::BuildSubmenu02_07() { Kit::Build(*this, k02_07); }
void CMenu_MpMain::BuildSubmenu02_08() { Kit::Build(*this, k02_08); }
void CMenu_MpMain::BuildSubmenu02_09() { Kit::Build(*this, k02_09); }
void CMenu_MpMain::BuildSubmenu02_17() { Kit::Build(*this, k02_17); }
void CMenu_MpMain::BuildSubmenu03_11() { Kit::Build(*this, k03_11); }
void CMenu_MpMain::BuildSubmenu03_12() { Kit::Build(*this, k03_12); }
void CMenu_MpMain::BuildSubmenu03_13() { Kit::Build(*this, k03_13); }
void CMenu_MpMain::BuildSubmenu04_01() { Kit::Build(*this, k04_01); }
void CMenu_MpMain::BuildSubmenu04_03() { Kit::Build(*this, k04_03); }
void CMenu_MpMain::BuildSubmenu02_06_03() { Kit::Build(*this, k02_06_03); }
void CMenu_MpMain::BuildSubmenu02_06_04() { Kit::Build(*this, k02_06_04); }
void CMenu_MpMain::BuildSubmenu02_06_05() { Kit::Build(*this, k02_06_05); }
void CMenu_MpMain::BuildSubmenu02_06_06() { Kit::Build(*this, k02_06_06); }
void CMenu_MpMain::BuildSubmenu02_06_07() { Kit::Build(*this, k02_06_07); }
void CMenu_MpMain::BuildSubmenu02_06_08() { Kit::Build(*this, k02_06_08); }
void CMenu_MpMain::BuildSubmenu02_06_09() { Kit::Build(*this, k02_06_09); }

int CloseMpMainMenu(CWnd* raiser) { return Kit::CloseMenu(raiser); }
// The argument is the first level to hide: 1 takes the submenus and the third level and keeps the
// drop-down that holds the raiser.
int OnMpMainItemHover(CWnd* raiser) { return Kit::HideFrom<1>(raiser); }
// Starts at 2, so the submenu under the pointer stays; starting at 1 would hide it.
int OnMpMainSubItemHover(CWnd* raiser) { return Kit::HideFrom<2>(raiser); }
// No level lies below the third, so there is nothing to hide.
int OnMpMainThirdItemHover(CWnd* raiser) { return Kit::Inert(raiser); }
// The raiser is not needed, as the row is fixed here; this lets hover and click share one
// function.
int OpenMpMainSubmenu01_06(CWnd*) { return Kit::Open(k01_06); }
int OpenMpMainSubmenu01_10(CWnd*) { return Kit::Open(k01_10); }
int OpenMpMainSubmenu02_03(CWnd*) { return Kit::Open(k02_03); }
int OpenMpMainSubmenu02_04(CWnd*) { return Kit::Open(k02_04); }
int OpenMpMainSubmenu02_05(CWnd*) { return Kit::Open(k02_05); }
int OpenMpMainSubmenu02_06(CWnd*) { return Kit::Open(k02_06); }
int OpenMpMainSubmenu02_07(CWnd*) { return Kit::Open(k02_07); }
int OpenMpMainSubmenu02_08(CWnd*) { return Kit::Open(k02_08); }
int OpenMpMainSubmenu02_09(CWnd*) { return Kit::Open(k02_09); }
int OpenMpMainSubmenu02_17(CWnd*) { return Kit::Open(k02_17); }
int OpenMpMainSubmenu03_11(CWnd*) { return Kit::Open(k03_11); }
int OpenMpMainSubmenu03_12(CWnd*) { return Kit::Open(k03_12); }
int OpenMpMainSubmenu03_13(CWnd*) { return Kit::Open(k03_13); }
int OpenMpMainSubmenu04_01(CWnd*) { return Kit::Open(k04_01); }
int OpenMpMainSubmenu04_03(CWnd*) { return Kit::Open(k04_03); }
// A panel is alone only on its own level, so submenu 02_06 stays open beside the one shown here.
int OpenMpMainSubmenu02_06_03(CWnd*) { return Kit::Open(k02_06_03); }
int OpenMpMainSubmenu02_06_04(CWnd*) { return Kit::Open(k02_06_04); }
int OpenMpMainSubmenu02_06_05(CWnd*) { return Kit::Open(k02_06_05); }
int OpenMpMainSubmenu02_06_06(CWnd*) { return Kit::Open(k02_06_06); }
int OpenMpMainSubmenu02_06_07(CWnd*) { return Kit::Open(k02_06_07); }
int OpenMpMainSubmenu02_06_08(CWnd*) { return Kit::Open(k02_06_08); }
int OpenMpMainSubmenu02_06_09(CWnd*) { return Kit::Open(k02_06_09); }

/*
 * Sets up the Movie Maker menu bar from tables: computed item tops, one row per panel, the openers
 * and the titles in order. Hovers and clicks arrive at small functions that pass a row or a level
 * to MenuBarKit, which finds the bar through g_pfnGetMenu_MovieMaker. The builders use the same
 * rows but do not lay out the step window, so a panel built in advance gets its place at the next
 * layout.
 */
#include "shell/menu_movie_maker.h"

GetMovieMakerMenu g_pfnGetMenu_MovieMaker = nullptr;

namespace {

using Bar = CMenu_MovieMaker;
using Kit = MenuBarKit<Bar>;
using Row = MenuPanelRow<Bar>;

// Each item 22 pixels below the one before, plus its extra offset.
constexpr auto k01Y = MenuRows(2, 22, { 0, 1, 0, 1, 9, 9, 0, 9, 9 });
constexpr auto k02Y = MenuRows(2, 22, { 0, 1, 9, 0, 1, 0, 9, 11, 0, 9, 10 });
// Extras add up down the panel, so changing one moves every later item. The first five tops are 4,
// 35, 57, 79 and 110: the second is 4 + 22 + 9, the fifth 79 + 22 + 9. The list needs one extra
// per item, 14 here, to match MENU_PANEL.
constexpr auto k03Y = MenuRows(4, 22, { 0, 9, 0, 0, 9, 0, 9, 0, 1, 1, 9, 0, 10, 9 });
constexpr auto k04Y = MenuRows(4, 22, { 0, 1, 9, 0, 8, 0, 1, 0, 9, 9 });
constexpr auto k05Y = MenuRows(4, 22, { 0, 0, 0, 9, 0, 0, 9, 0, 0, 0, 9 });
constexpr auto k06Y = MenuRows(2, 22, { 0, 1, 0, 1, 9, 0, 1, 0 });
constexpr auto k07Y = MenuRows(2, 22, { 0, 0, 0, 9 });
constexpr auto k03_05Y = MenuRows(4, 22, { 0, 0 });
constexpr auto k03_13Y = MenuRows(2, 22, { 0, 1, 0, 1, 0, 1 });
constexpr auto k05_02Y = MenuRows(2, 22, { 0, 1, 0, 1 });
constexpr auto k05_03Y = MenuRows(2, 22, { 0, 0, 0 });

#define PICTURE(name) "menu_mmmain\\" name

// Indexes count from 0 and names from 1: item 4 opens 03_05 and item 12 opens 03_13.
const MenuOpener k03Openers[] { { 4, OpenMovieMakerSubmenu03_05 }, { 12, OpenMovieMakerSubmenu03_13 } };
const MenuOpener k05Openers[] { { 1, OpenMovieMakerSubmenu05_02 }, { 2, OpenMovieMakerSubmenu05_03 } };
const Row k01 { &Bar::m_pPanel01, PICTURE("bk_01.jpg"), PICTURE("btn_01"), 0, 19, k01Y, MenuItems<&Bar::m_items01>,
    OnMovieMakerItemHover, 2, 0 };
const Row k02 { &Bar::m_pPanel02, PICTURE("bk_02.jpg"), PICTURE("btn_02"), 58, 19, k02Y, MenuItems<&Bar::m_items02>,
    OnMovieMakerItemHover, 2, 0 };
const Row k03 { &Bar::m_pPanel03, PICTURE("bk_03.jpg"), PICTURE("btn_03"), 116, 19, k03Y, MenuItems<&Bar::m_items03>,
    OnMovieMakerItemHover, 2, 0, k03Openers };
const Row k04 { &Bar::m_pPanel04, PICTURE("bk_04.jpg"), PICTURE("btn_04"), 174, 19, k04Y, MenuItems<&Bar::m_items04>,
    OnMovieMakerItemHover, 2, 0 };
// The x is the title's index times 58, here 4 * 58 = 232, and does not depend on how wide the
// title pictures are.
const Row k05 { &Bar::m_pPanel05, PICTURE("bk_05.jpg"), PICTURE("btn_05"), 232, 19, k05Y, MenuItems<&Bar::m_items05>,
    OnMovieMakerItemHover, 2, 0, k05Openers };
const Row k06 { &Bar::m_pPanel06, PICTURE("bk_06.jpg"), PICTURE("btn_06"), 290, 19, k06Y, MenuItems<&Bar::m_items06>,
    OnMovieMakerItemHover, 2, 0 };
const Row k07 { &Bar::m_pPanel07, PICTURE("bk_07.jpg"), PICTURE("btn_07"), 348, 19, k07Y, MenuItems<&Bar::m_items07>,
    OnMovieMakerItemHover, 2, 0 };
// Item 4 of menu 03 has its top at 110; with the drop-down's 19 that is 129, and the submenu opens
// one pixel higher. Changing an extra in k03Y up to that item calls for a new y here.
const Row k03_05 { &Bar::m_pPanel03_05, PICTURE("bk_03_05.jpg"), PICTURE("btn_03_05"), 279, 128, k03_05Y,
    MenuItems<&Bar::m_items03_05>, OnMovieMakerSubItemHover, 2, 1 };
// Item 12 is at 4 + 12 * 22 + 48 = 316, where 48 is the sum of the extras so far; adding 19 gives
// 335, next to this 336.
const Row k03_13 { &Bar::m_pPanel03_13, PICTURE("bk_03_13.jpg"), PICTURE("btn_03_13"), 273, 336, k03_13Y,
    MenuItems<&Bar::m_items03_13>, OnMovieMakerSubItemHover, 2, 1 };
const Row k05_02 { &Bar::m_pPanel05_02, PICTURE("bk_05_02.jpg"), PICTURE("btn_05_02"), 467, 41, k05_02Y,
    MenuItems<&Bar::m_items05_02>, OnMovieMakerSubItemHover, 2, 1 };
// Lies 22 pixels below 05_02, one row step, because their openers are neighbours in menu 05 with
// no extra between them.
const Row k05_03 { &Bar::m_pPanel05_03, PICTURE("bk_05_03.jpg"), PICTURE("btn_05_03"), 467, 63, k05_03Y,
    MenuItems<&Bar::m_items05_03>, OnMovieMakerSubItemHover, 2, 1 };

// CloseAll hides them in this order: the lowest level first.
const Row kPanels[] { k03_05, k03_13, k05_02, k05_03, k01, k02, k03, k04, k05, k06, k07 };

// No title has callbacks or pictures of its own, so they all take the table's hover and their
// row's picture name.
const MenuTitleRow<Bar> kTitles[] { { &k01 }, { &k02 }, { &k03 }, { &k04 }, { &k05 }, { &k06 }, { &k07 } };

#undef PICTURE

} // namespace

// BuildAndSwitch builds the drop-down even outside menu mode, so a panel pointer that is set does
// not mean the menu was ever shown.
const MenuBarTable<CMenu_MovieMaker> CMenu_MovieMaker::kTable { kTitles, kPanels, CloseMovieMakerMenu,
    &g_pfnGetMenu_MovieMaker, TitleHover::BuildAndSwitch, 0, 0 };

CMenu_MovieMaker::CMenu_MovieMaker(CFrame* frame, int x, int y)
    : CMenuBarOf(frame, x, y)
{
    Kit::CreateTitles(*this);
}

// Build, unlike the other bars' BuildPlaced, does not lay out the step window; code that needs the
// panel's final position must wait for the next layout.
void CMenu_MovieMaker::BuildMenu01() { Kit::Build(*this, k01); }
void CMenu_MovieMaker::BuildMenu02() { Kit::Build(*this, k02); }
void CMenu_MovieMaker::BuildMenu03() { Kit::Build(*this, k03); }
void CMenu_MovieMaker::BuildMenu04() { Kit::Build(*this, k04); }
void CMenu_MovieMaker::BuildMenu05() { Kit::Build(*this, k05); }
void CMenu_MovieMaker::BuildMenu06() { Kit::Build(*this, k06); }
void CMenu_MovieMaker::BuildMenu07() { Kit::Build(*this, k07); }
void CMenu_MovieMaker::BuildSubmenu03_05() { Kit::Build(*this, k03_05); }
void CMenu_MovieMaker::BuildSubmenu03_13() { Kit::Build(*this, k03_13); }
void CMenu_MovieMaker::BuildSubmenu05_02() { Kit::Build(*this, k05_02); }
void CMenu_MovieMaker::BuildSubmenu05_03() { Kit::Build(*this, k05_03); }

int CloseMovieMakerMenu(CWnd* raiser) { return Kit::CloseMenu(raiser); }
// Hides level 1 and leaves the level 0 drop-down, so moving from an opener to a plain item closes
// just the submenu.
int OnMovieMakerItemHover(CWnd* raiser) { return Kit::HideFrom<1>(raiser); }
// Does nothing on purpose: hiding level 1 from here would remove the submenu the pointer is in.
int OnMovieMakerSubItemHover(CWnd* raiser) { return Kit::Inert(raiser); }
// Serves as hover and click alike, so clicking an item already rested on shows the same submenu
// again and does not close the bar.
int OpenMovieMakerSubmenu03_05(CWnd*) { return Kit::Open(k03_05); }
int OpenMovieMakerSubmenu03_13(CWnd*) { return Kit::Open(k03_13); }
int OpenMovieMakerSubmenu05_02(CWnd*) { return Kit::Open(k05_02); }
int OpenMovieMakerSubmenu05_03(CWnd*) { return Kit::Open(k05_03); }

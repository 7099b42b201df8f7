/*
 * Four constant rows describe the drop-downs, and the shared kit reads them through kTable to
 * create the titles, build panels and answer the mouse. The constructor makes only the titles; a
 * drop-down is built when its title is first hovered or opened, then reused. The kit's callbacks
 * find the bar through g_pfnGetMenu_RecordMain and do nothing while that hook is null.
 */
#include "shell/menu_record_main.h"

GetRecordMainMenu g_pfnGetMenu_RecordMain = nullptr;

namespace {

using Bar = CMenu_RecordMain;
using Kit = MenuBarKit<Bar>;
using Row = MenuPanelRow<Bar>;

// Each item 18 pixels below the one before, plus its extra offset.
constexpr auto k01Y = MenuRows(2, 18, { 0, 0, 0, 0, 0, 0, 9 });
// An extra offset also pushes down every later row: these come out at 2, 20, 38, 65, 83, 110, 128
// and 155, one for each of the eight entries of m_items02.
constexpr auto k02Y = MenuRows(2, 18, { 0, 0, 0, 9, 0, 9, 0, 9 });
constexpr auto k03Y = MenuRows(2, 18, { 0, 0, 9, 0, 9, 0 });
constexpr auto k04Y = MenuRows(2, 18, { 0, 9 });

#define PICTURE(name) "gjl_lyj\\" name

const Row k01 { &Bar::m_pPanel01, PICTURE("bk_01.jpg"), PICTURE("btn_01"), 0, 19, k01Y, MenuItems<&Bar::m_items01>,
    OnRecordMainItemHover, 2, 0 };
const Row k02 { &Bar::m_pPanel02, PICTURE("bk_02.jpg"), PICTURE("btn_02"), 55, 19, k02Y, MenuItems<&Bar::m_items02>,
    OnRecordMainItemHover, 2, 0 };
const Row k03 { &Bar::m_pPanel03, PICTURE("bk_03.jpg"), PICTURE("btn_03"), 110, 19, k03Y, MenuItems<&Bar::m_items03>,
    OnRecordMainItemHover, 2, 0 };
const Row k04 { &Bar::m_pPanel04, PICTURE("bk_04.jpg"), PICTURE("btn_04"), 165, 19, k04Y, MenuItems<&Bar::m_items04>,
    OnRecordMainItemHover, 2, 0 };

// CloseAll hides them in this order: the lowest level first.
const Row kPanels[] { k01, k02, k03, k04 };

// The position here is the title's index in m_titles, so the order must match MENU_TITLES.
const MenuTitleRow<Bar> kTitles[] { { &k01 }, { &k02 }, { &k03 }, { &k04 } };

#undef PICTURE

} // namespace

const MenuBarTable<CMenu_RecordMain> CMenu_RecordMain::kTable { kTitles, kPanels, CloseRecordMainMenu,
    &g_pfnGetMenu_RecordMain, TitleHover::BuildAndSwitch, 0, 0 };

CMenu_RecordMain::CMenu_RecordMain(CFrame* frame, int x, int y)
    : CMenuBarOf(frame, x, y)
{
    Kit::CreateTitles(*this);
}

void CMenu_RecordMain::BuildMenu01() { Kit::Build(*this, k01); }
void CMenu_RecordMain::BuildMenu02() { Kit::Build(*this, k02); }
void CMenu_RecordMain::BuildMenu03() { Kit::Build(*this, k03); }
void CMenu_RecordMain::BuildMenu04() { Kit::Build(*this, k04); }

int CloseRecordMainMenu(CWnd* raiser) { return Kit::CloseMenu(raiser); }
int OnRecordMainItemHover(CWnd* raiser) { return Kit::Inert(raiser); }

/*
 * Defines the Internet Explorer menu bar as tables of panels, openers and titles, and connects
 * them to MenuBarKit. A title leads to its drop-down's row; an opener item calls a function that
 * passes a submenu's row to Kit::Open, and the other items get a hover that depends on their level
 * and the shared closing click. Builders use the same rows, so a panel looks alike whether a
 * question step built it in advance or the pointer called for it. The callbacks reach the current
 * bar through g_pfnGetMenu_IEMain, which must be set for them to have any effect.
 */
#include "shell/menu_ie_main.h"

// Starts null, so callbacks have no bar to act on until a getter is stored here.
GetIEMainMenu g_pfnGetMenu_IEMain = nullptr;

namespace {

using Bar = CMenu_IEMain;
using Kit = MenuBarKit<Bar>;
using Row = MenuPanelRow<Bar>;

// One top per item, as many as the panel's MENU_PANEL count, here 13. The step is 18 pixels, or 27
// before items 5, 8 and 10 counted from 0: item 4 is at 74 and item 5 at 101. A changed entry
// moves only its own item, so the later ones need the same shift.
constexpr int kFileY[] = { 2, 20, 38, 56, 74, 101, 119, 137, 164, 182, 209, 227, 245 };
constexpr int kEditY[] = { 2, 20, 38, 65, 92 };
constexpr int kViewY[] = { 2, 20, 38, 65, 83, 101, 128, 146, 173, 191, 209 };
constexpr int kFavoritesY[] = { 2, 20, 47 };
constexpr int kToolsY[] = { 2, 20, 38, 56, 74, 101 };
constexpr int kHelpY[] = { 2, 20, 38, 56, 74, 101 };
// Submenu tables follow their own pictures and not the drop-downs' 18 and 27: the steps here are
// 23, 18, 18 and 20.
constexpr int kFile01Y[] = { 2, 25, 43, 61, 81 };
constexpr int kFile09Y[] = { 2, 25, 43 };
constexpr int kView01Y[] = { 2, 20, 38, 61, 79 };
constexpr int kView03Y[] = { 2, 20, 38, 56, 74, 101, 119 };
constexpr int kView04Y[] = { 2, 20, 47, 74 };
constexpr int kView07Y[] = { 2, 20, 38, 56, 74 };
constexpr int kView08Y[] = { 2, 29, 47, 65, 83, 101 };
constexpr int kFavorites03Y[] = { 2, 20, 38, 56 };
constexpr int kTools01Y[] = { 2, 20, 38, 56, 83 };
constexpr int kTools02Y[] = { 2, 20 };

#define PICTURE(name) "menu_iemain\\" name

const MenuOpener kFileOpeners[] { { 0, OpenIEMainFile01Submenu }, { 8, OpenIEMainFile09Submenu } };
// Indexes count from 0 and submenu names from 1, so item 6 opens View 07. An item missing from
// this list gets the closing click and the hover that hides submenus.
const MenuOpener kViewOpeners[] { { 0, OpenIEMainView01Submenu }, { 2, OpenIEMainView03Submenu },
    { 3, OpenIEMainView04Submenu }, { 6, OpenIEMainView07Submenu }, { 7, OpenIEMainView08Submenu } };
const MenuOpener kFavoritesOpeners[] { { 2, OpenIEMainFavorites03Submenu } };
const MenuOpener kToolsOpeners[] { { 0, OpenIEMainTools01Submenu }, { 1, OpenIEMainTools02Submenu } };
// These two items sit in the Favorites 03 submenu and name the opener of that same panel. Resting
// on or clicking them therefore shows the panel they are already on, and a click does not close
// the bar as it does for the submenu's first two items.
const MenuOpener kFavorites03Openers[] { { 2, OpenIEMainFavorites03Submenu }, { 3, OpenIEMainFavorites03Submenu } };
const Row kFile { &Bar::m_pPanelFile, PICTURE("bk_file.jpg"), PICTURE("btn_file"), 0, 20, kFileY,
    MenuItems<&Bar::m_itemsFile>, OnIEMainItemHover, 4, 0, kFileOpeners };
// Without an opener list each Edit item keeps the default click, CloseIEMainMenu, unless a
// question step replaces it.
const Row kEdit { &Bar::m_pPanelEdit, PICTURE("bk_edit.jpg"), PICTURE("btn_edit"), 60, 20, kEditY,
    MenuItems<&Bar::m_itemsEdit>, OnIEMainItemHover, 4, 0 };
const Row kView { &Bar::m_pPanelView, PICTURE("bk_view.jpg"), PICTURE("btn_view"), 120, 20, kViewY,
    MenuItems<&Bar::m_itemsView>, OnIEMainItemHover, 4, 0, kViewOpeners };
// The background and the item pictures use the stem favdlg; the title's own picture, btn_fav, is
// given in kTitles.
const Row kFavorites { &Bar::m_pPanelFavorites, PICTURE("bk_favdlg.jpg"), PICTURE("btn_favdlg"), 180, 20, kFavoritesY,
    MenuItems<&Bar::m_itemsFavorites>, OnIEMainItemHover, 4, 0, kFavoritesOpeners };
const Row kTools { &Bar::m_pPanelTools, PICTURE("bk_tool.jpg"), PICTURE("btn_tool"), 240, 20, kToolsY,
    MenuItems<&Bar::m_itemsTools>, OnIEMainItemHover, 4, 0, kToolsOpeners };
const Row kHelp { &Bar::m_pPanelHelp, PICTURE("bk_help.jpg"), PICTURE("btn_help"), 300, 20, kHelpY,
    MenuItems<&Bar::m_itemsHelp>, OnIEMainItemHover, 4, 0 };
// Level 1 puts this panel among those that OnIEMainItemHover hides. A submenu entered with level 0
// would stay on screen when the pointer moves to a plain drop-down item.
const Row kFile01 { &Bar::m_pPanelFile01, PICTURE("bk_file_01.jpg"), PICTURE("btn_file_01"), 286, 25, kFile01Y,
    MenuItems<&Bar::m_itemsFile01>, OnIEMainSubItemHover, 4, 1 };
// The y is the File panel's 20 plus kFileY[8], 164, which makes 184 and puts the submenu level
// with the item that opens it.
const Row kFile09 { &Bar::m_pPanelFile09, PICTURE("bk_file_09.jpg"), PICTURE("btn_file_09"), 286, 184, kFile09Y,
    MenuItems<&Bar::m_itemsFile09>, OnIEMainSubItemHover, 4, 1 };
const Row kView01 { &Bar::m_pPanelView01, PICTURE("bk_view_01.jpg"), PICTURE("btn_view_01"), 268, 22, kView01Y,
    MenuItems<&Bar::m_itemsView01>, OnIEMainSubItemHover, 4, 1 };
const Row kView03 { &Bar::m_pPanelView03, PICTURE("bk_view_03.jpg"), PICTURE("btn_view_03"), 268, 58, kView03Y,
    MenuItems<&Bar::m_itemsView03>, OnIEMainSubItemHover, 4, 1 };
// Follows the same sum to within a pixel: 20 plus kViewY[3], 65, is 85, and the panel is at 84.
// Moving an opener item means changing its submenu's y by hand, since nothing here links the two.
const Row kView04 { &Bar::m_pPanelView04, PICTURE("bk_view_04.jpg"), PICTURE("btn_view_04"), 268, 84, kView04Y,
    MenuItems<&Bar::m_itemsView04>, OnIEMainSubItemHover, 4, 1 };
const Row kView07 { &Bar::m_pPanelView07, PICTURE("bk_view_07.jpg"), PICTURE("btn_view_07"), 268, 147, kView07Y,
    MenuItems<&Bar::m_itemsView07>, OnIEMainSubItemHover, 4, 1 };
const Row kView08 { &Bar::m_pPanelView08, PICTURE("bk_view_08.jpg"), PICTURE("btn_view_08"), 268, 165, kView08Y,
    MenuItems<&Bar::m_itemsView08>, OnIEMainSubItemHover, 4, 1 };
// The one submenu row with an opener list; its y is 20 plus kFavoritesY[2], 47, which makes 67.
const Row kFavorites03 { &Bar::m_pPanelFavorites03, PICTURE("bk_favdlg_03.jpg"), PICTURE("btn_favdlg_03"), 338, 67,
    kFavorites03Y, MenuItems<&Bar::m_itemsFavorites03>, OnIEMainSubItemHover, 4, 1, kFavorites03Openers };
const Row kTools01 { &Bar::m_pPanelTools01, PICTURE("bk_tool_01.jpg"), PICTURE("btn_tool_01"), 390, 22, kTools01Y,
    MenuItems<&Bar::m_itemsTools01>, OnIEMainSubItemHover, 4, 1 };
// Shares its x of 390 with Tools 01, as both open from the same drop-down. Their areas can
// overlap, which does no harm because Open shows one submenu alone.
const Row kTools02 { &Bar::m_pPanelTools02, PICTURE("bk_tool_02.jpg"), PICTURE("btn_tool_02"), 390, 43, kTools02Y,
    MenuItems<&Bar::m_itemsTools02>, OnIEMainSubItemHover, 4, 1 };

// CloseAll hides them in this order: the submenus first.
const Row kPanels[] { kFile01, kFile09, kView01, kView03, kView04, kView07, kView08, kFavorites03, kTools01, kTools02,
    kFile, kEdit, kView, kFavorites, kTools, kHelp };

// The Favorites title alone has pictures of another name than its drop-down's items.
const MenuTitleRow<Bar> kTitles[] {
    { &kFile },
    { &kEdit, nullptr, OnIEMainEditClick },
    { &kView },
    { &kFavorites, nullptr, nullptr, PICTURE("btn_fav") },
    { &kTools },
    { &kHelp },
};

#undef PICTURE

} // namespace

// The titles without callbacks of their own in kTitles get the hover chosen here,
// CloseAllThenShow. CloseIEMainMenu is passed as the default click, so items need no click of
// their own in the rows.
const MenuBarTable<CMenu_IEMain> CMenu_IEMain::kTable { kTitles, kPanels, CloseIEMainMenu, &g_pfnGetMenu_IEMain,
    TitleHover::CloseAllThenShow, 58, 20, MenuPanels::PopupUnlessDemo };

// The base registers the bar before the titles are made; panels wait for a builder or first use.
CMenu_IEMain::CMenu_IEMain(CFrame* frame, int x, int y)
    : CMenuBarOf(frame, x, y)
{
    Kit::CreateTitles(*this);
}

// Each builder only picks a row. The row's member pointer decides which panel field is filled, so
// a builder given the wrong row would replace another menu's panel and leave its own null.
void CMenu_IEMain::BuildFileMenu() { Kit::BuildPlaced(*this, kFile); }
void CMenu_IEMain::BuildEditMenu() { Kit::BuildPlaced(*this, kEdit); }
void CMenu_IEMain::BuildViewMenu() { Kit::BuildPlaced(*this, kView); }
void CMenu_IEMain::BuildFavoritesMenu() { Kit::BuildPlaced(*this, kFavorites); }
void CMenu_IEMain::BuildToolsMenu() { Kit::BuildPlaced(*this, kTools); }
void CMenu_IEMain::BuildHelpMenu() { Kit::BuildPlaced(*this, kHelp); }
void CMenu_IEMain::BuildFile01Submenu() { Kit::BuildPlaced(*this, kFile01); }
void CMenu_IEMain::BuildFile09Submenu() { Kit::BuildPlaced(*this, kFile09); }
void CMenu_IEMain::BuildView01Submenu() { Kit::BuildPlaced(*this, kView01); }
void CMenu_IEMain::BuildView03Submenu() { Kit::BuildPlaced(*this, kView03); }
void CMenu_IEMain::BuildView04Submenu() { Kit::BuildPlaced(*this, kView04); }
void CMenu_IEMain::BuildView07Submenu() { Kit::BuildPlaced(*this, kView07); }
void CMenu_IEMain::BuildView08Submenu() { Kit::BuildPlaced(*this, kView08); }
void CMenu_IEMain::BuildFavorites03Submenu() { Kit::BuildPlaced(*this, kFavorites03); }
void CMenu_IEMain::BuildTools01Submenu() { Kit::BuildPlaced(*this, kTools01); }
void CMenu_IEMain::BuildTools02Submenu() { Kit::BuildPlaced(*this, kTools02); }

// Also leaves menu mode, which hiding the panels alone would not do; otherwise resting on a title
// afterwards would open a drop-down again.
int CloseIEMainMenu(CWnd* raiser) { return Kit::CloseMenu(raiser); }
int OnIEMainItemHover(CWnd* raiser) { return Kit::HideFrom<1>(raiser); }
// Must do nothing: submenus are level 1, so the drop-down items' hover used here would hide the
// panel under the pointer.
int OnIEMainSubItemHover(CWnd* raiser) { return Kit::Inert(raiser); }
int OnIEMainEditClick(CWnd* raiser)
{
    // Closing comes before the title click, because closing after it would hide a drop-down the
    // click had just shown. The null test covers a hook that is not set.
    if (Bar* bar = Kit::Hooked())
        bar->CloseAll();
    // The 1 is Edit's position in kTitles and has to follow it if the titles are reordered.
    return Kit::ClickTitle<1>(raiser);
}
// Open hides any other submenu, unlike the folder bar's Show, so moving straight from one opener
// to the next never leaves two submenus visible.
int OpenIEMainFile01Submenu(CWnd*) { return Kit::Open(kFile01); }
int OpenIEMainFile09Submenu(CWnd*) { return Kit::Open(kFile09); }
int OpenIEMainView01Submenu(CWnd*) { return Kit::Open(kView01); }
int OpenIEMainView03Submenu(CWnd*) { return Kit::Open(kView03); }
int OpenIEMainView04Submenu(CWnd*) { return Kit::Open(kView04); }
int OpenIEMainView07Submenu(CWnd*) { return Kit::Open(kView07); }
int OpenIEMainView08Submenu(CWnd*) { return Kit::Open(kView08); }
// Called from the Favorites drop-down and also from two items of the submenu itself, so it has to
// work while its panel is already showing.
int OpenIEMainFavorites03Submenu(CWnd*) { return Kit::Open(kFavorites03); }
int OpenIEMainTools01Submenu(CWnd*) { return Kit::Open(kTools01); }
int OpenIEMainTools02Submenu(CWnd*) { return Kit::Open(kTools02); }

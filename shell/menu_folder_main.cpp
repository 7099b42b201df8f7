/*
 * Describes one menu bar almost entirely as constant data: a row gives each panel its pictures,
 * place, item heights, hover and openers, and a title table ties each title to its drop-down. The
 * constructor makes only the titles; the builders and the free callback functions hand a row or a
 * title index to MenuBarKit, which does the work. The callbacks find their bar through the hook
 * g_pfnGetMenu_FolderMain, so a question step has to set it before the bar can respond. Title
 * order, item order and panel level are plain numbers shared between the tables and the callbacks,
 * so they have to change together.
 */
#include "shell/menu_folder_main.h"

GetFolderMainMenu g_pfnGetMenu_FolderMain = nullptr;

namespace {

using Bar = CMenu_FolderMain;
using Kit = MenuBarKit<Bar>;
using Row = MenuPanelRow<Bar>;

// Item tops within a panel, one entry per item in item order. The count must match the panel's
// MENU_PANEL in the header, here six. The steps vary, 25, 19, 19, 19 and 25, so a top cannot be
// computed from the index.
constexpr int kFileY[] = { 2, 27, 46, 65, 84, 109 };
constexpr int kEditY[] = { 2, 27, 47, 66, 86, 109, 130, 155, 174 };
constexpr int kViewY[] = { 2, 21, 40, 63, 82, 101, 120, 139, 163, 189, 208, 227 };
constexpr int kFavoritesY[] = { 2, 22, 48 };
constexpr int kToolsY[] = { 2, 21, 40, 63 };
constexpr int kHelpY[] = { 2, 28, 48 };
constexpr int kFile01Y[] = { 2, 25, 44, 63, 83, 104, 125, 146 };
constexpr int kView01Y[] = { 2, 21, 40, 59, 81, 100 };
constexpr int kView03Y[] = { 2, 21, 40, 59, 78, 101, 120 };
constexpr int kView09Y[] = { 2, 21, 40, 59, 82, 101, 120 };
// This table and kFav03Y have no item array in the class to agree with; their lengths, six and
// four, are the only item counts given for these panels.
constexpr int kView11Y[] = { 2, 21, 40, 64, 89, 108 };
constexpr int kFav03Y[] = { 2, 21, 40, 59 };

// Works by joining adjacent literals, so the argument must itself be a string literal.
#define FOLDER(name) "menu_foldermain\\" name

const MenuOpener kFileOpeners[] { { 0, OpenFolderMainFile01Submenu } };
// Openers count items from 0 while the submenu names count from 1: item 2 opens View 03 and item 8
// opens View 09. Inserting an item above an opener shifts its index, and its submenu's y should
// move too.
const MenuOpener kViewOpeners[] { { 0, OpenFolderMainView01Submenu }, { 2, OpenFolderMainView03Submenu },
    { 8, OpenFolderMainView09Submenu }, { 10, OpenFolderMainView11Submenu } };
const MenuOpener kFavoritesOpeners[] { { 2, OpenFolderMainFavorites03Submenu } };

// Drop-down items hide the submenus under the pointer; submenu items do nothing under it.
const Row kFile { &Bar::m_pPanelFile, FOLDER("bk_file.jpg"), FOLDER("btn_file"), 0, 20, kFileY,
    MenuItems<&Bar::m_fileItems>, HideFolderMainSubmenus, 4, 0, kFileOpeners };
// MenuItems takes the member as a template argument, so rows whose item arrays differ in length,
// six for File and nine for Edit, still share the one type Row. The number after the 4 is the
// panel's level: 0 for a drop-down, 1 for a submenu.
const Row kEdit { &Bar::m_pPanelEdit, FOLDER("bk_edit.jpg"), FOLDER("btn_edit"), 60, 20, kEditY,
    MenuItems<&Bar::m_editItems>, HideFolderMainSubmenus, 4, 0 };
const Row kView { &Bar::m_pPanelView, FOLDER("bk_view.jpg"), FOLDER("btn_view"), 120, 20, kViewY,
    MenuItems<&Bar::m_viewItems>, HideFolderMainSubmenus, 4, 0, kViewOpeners };
const Row kFavorites { &Bar::m_pPanelFavorites, FOLDER("bk_favorite.jpg"), FOLDER("btn_fav"), 180, 20, kFavoritesY,
    MenuItems<&Bar::m_favoritesItems>, HideFolderMainSubmenus, 4, 0, kFavoritesOpeners };
// Drop-down offsets grow by 60 per title while the titles lie 58 apart, so this fifth panel has
// 240 where the fifth title has 4 * 58 = 232.
const Row kTools { &Bar::m_pPanelTools, FOLDER("bk_tools.jpg"), FOLDER("btn_tool"), 240, 20, kToolsY,
    MenuItems<&Bar::m_toolsItems>, HideFolderMainSubmenus, 4, 0 };
const Row kHelp { &Bar::m_pPanelHelp, FOLDER("bk_help.jpg"), FOLDER("btn_help"), 300, 20, kHelpY,
    MenuItems<&Bar::m_helpItems>, HideFolderMainSubmenus, 4, 0 };
const Row kFile01 { &Bar::m_pPanelFile01, FOLDER("bk_file_01.jpg"), FOLDER("btn_file_01"), 130, 20, kFile01Y,
    MenuItems<&Bar::m_file01Items>, nullptr, 4, 1 };
// The View submenus' backgrounds are numbered by their order among the View submenus.
const Row kView01 { &Bar::m_pPanelView01, FOLDER("bk_view_01.jpg"), FOLDER("btn_view_01"), 270, 20, kView01Y,
    MenuItems<&Bar::m_view01Items>, nullptr, 4, 1 };
// Three numberings meet here: the opener's index is 2, the item pictures say 03 and the background
// says 02. The y of 60 is the View panel's 20 plus kViewY[2], which is 40, so the submenu opens
// level with its item. The other submenus keep within 12 pixels of that sum.
const Row kView03 { &Bar::m_pPanelView03, FOLDER("bk_view_02.jpg"), FOLDER("btn_view_03"), 270, 60, kView03Y,
    MenuItems<&Bar::m_view03Items>, nullptr, 4, 1 };
const Row kView09 { &Bar::m_pPanelView09, FOLDER("bk_view_03.jpg"), FOLDER("btn_view_09"), 270, 180, kView09Y,
    MenuItems<&Bar::m_view09Items>, nullptr, 4, 1 };
// With no item array, a question step has no member through which to replace the click of one of
// these items, as it can for the View 09 submenu.
const Row kView11 { &Bar::m_pPanelView11, FOLDER("bk_view_04.jpg"), FOLDER("btn_view_11"), 270, 240, kView11Y, nullptr,
    nullptr, 4, 1 };
const Row kFav03 { &Bar::m_pPanelFavorites03, FOLDER("bk_fav_03.jpg"), FOLDER("btn_fav_03"), 339, 65, kFav03Y, nullptr,
    nullptr, 4, 1 };

// CloseAll hides them in this order: the drop-downs, then the submenus.
const Row kPanels[] { kFile, kEdit, kView, kFavorites, kTools, kHelp, kFile01, kView01, kView03, kView09, kView11,
    kFav03 };

// The position in this table is the index that HoverTitle and ClickTitle take below, and it
// follows the order of MENU_TITLES. The titles point at the rows while kPanels holds copies; both
// carry the same member pointer and so lead to the same panel of the bar.
const MenuTitleRow<Bar> kTitles[] {
    { &kFile, OnFolderMainFileHover, OnFolderMainFileClick },
    { &kEdit, OnFolderMainEditHover, OnFolderMainEditClick },
    { &kView, OnFolderMainViewHover, OnFolderMainViewClick },
    { &kFavorites, OnFolderMainFavoritesHover, OnFolderMainFavoritesClick },
    { &kTools, OnFolderMainToolsHover, OnFolderMainToolsClick },
    { &kHelp, OnFolderMainHelpHover, OnFolderMainHelpClick },
};

#undef FOLDER

} // namespace

// Plain titles 58 pixels apart.
const MenuBarTable<CMenu_FolderMain> CMenu_FolderMain::kTable { kTitles, kPanels, CloseFolderMainMenu,
    &g_pfnGetMenu_FolderMain, TitleHover::CloseThenOpen, 0, 0, MenuPanels::Child, "_in.jpg", 58 };

// After construction the panel pointers are still null, so items must not be touched before their
// builder has run.
CMenu_FolderMain::CMenu_FolderMain(CFrame* frame, int x, int y)
    : CMenuBarOf(frame, x, y)
{
    Kit::CreateTitles(*this);
}

// A second call replaces the panel and its items, so a click that a step set on the earlier items
// stays behind on the hidden panel. Build first, then set the click, and do not build again.
void CMenu_FolderMain::BuildFileMenu() { Kit::BuildPlaced(*this, kFile); }
void CMenu_FolderMain::BuildEditMenu() { Kit::BuildPlaced(*this, kEdit); }
void CMenu_FolderMain::BuildViewMenu() { Kit::BuildPlaced(*this, kView); }
void CMenu_FolderMain::BuildFavoritesMenu() { Kit::BuildPlaced(*this, kFavorites); }
void CMenu_FolderMain::BuildToolsMenu() { Kit::BuildPlaced(*this, kTools); }
void CMenu_FolderMain::BuildHelpMenu() { Kit::BuildPlaced(*this, kHelp); }
void CMenu_FolderMain::BuildFile01Submenu() { Kit::BuildPlaced(*this, kFile01); }
void CMenu_FolderMain::BuildView01Submenu() { Kit::BuildPlaced(*this, kView01); }
void CMenu_FolderMain::BuildView03Submenu() { Kit::BuildPlaced(*this, kView03); }
void CMenu_FolderMain::BuildView09Submenu() { Kit::BuildPlaced(*this, kView09); }
void CMenu_FolderMain::BuildView11Submenu() { Kit::BuildPlaced(*this, kView11); }
void CMenu_FolderMain::BuildFav03Submenu() { Kit::BuildPlaced(*this, kFav03); }
// Leaves m_bOpen as it is, which lets OnFolderMainEditClick call this and still have ClickTitle
// see the mode the bar was in.
void CMenu_FolderMain::CloseAll() { Kit::CloseOwn(*this); }

int CloseFolderMainMenu(CWnd* raiser) { return Kit::CloseMenu(raiser); }
// Level 1 is the submenus, so the drop-down under the pointer, level 0, stays open.
int HideFolderMainSubmenus(CWnd* raiser) { return Kit::HideFrom<1>(raiser); }
// A submenu opens beside any other one already open.
int OpenFolderMainFile01Submenu(CWnd*) { return Kit::Show(kFile01); }
// The raiser is ignored because the row already names the panel, so one function can serve as both
// hover and click.
int OpenFolderMainView01Submenu(CWnd*) { return Kit::Show(kView01); }
int OpenFolderMainView03Submenu(CWnd*) { return Kit::Show(kView03); }
int OpenFolderMainView09Submenu(CWnd*) { return Kit::Show(kView09); }
int OpenFolderMainView11Submenu(CWnd*) { return Kit::Show(kView11); }
int OpenFolderMainFavorites03Submenu(CWnd*) { return Kit::Show(kFav03); }

int OnFolderMainFileHover(CWnd* raiser) { return Kit::HoverTitle<0>(raiser); }
int OnFolderMainEditHover(CWnd* raiser) { return Kit::HoverTitle<1>(raiser); }
int OnFolderMainViewHover(CWnd* raiser) { return Kit::HoverTitle<2>(raiser); }
int OnFolderMainFavoritesHover(CWnd* raiser) { return Kit::HoverTitle<3>(raiser); }
int OnFolderMainToolsHover(CWnd* raiser) { return Kit::HoverTitle<4>(raiser); }
int OnFolderMainHelpHover(CWnd* raiser) { return Kit::HoverTitle<5>(raiser); }
int OnFolderMainFileClick(CWnd* raiser) { return Kit::ClickTitle<0>(raiser); }
// The Edit title closes everything once more before it looks at menu mode.
int OnFolderMainEditClick(CWnd* raiser)
{
    // Without a bar only this extra closing is skipped; the title click below is still called and
    // copes with the missing bar itself.
    if (Bar* bar = Kit::Hooked())
        bar->CloseAll();
    return Kit::ClickTitle<1>(raiser);
}
int OnFolderMainViewClick(CWnd* raiser) { return Kit::ClickTitle<2>(raiser); }
int OnFolderMainFavoritesClick(CWnd* raiser) { return Kit::ClickTitle<3>(raiser); }
int OnFolderMainToolsClick(CWnd* raiser) { return Kit::ClickTitle<4>(raiser); }
int OnFolderMainHelpClick(CWnd* raiser) { return Kit::ClickTitle<5>(raiser); }

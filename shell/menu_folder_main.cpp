#include "shell/menu_folder_main.h"

#include "engine/frame_mgr.h"

GetFolderMainMenu g_pfnGetMenu_FolderMain = nullptr;

namespace {

using Panel = CBkDialog* CMenu_FolderMain::*;
using Builder = void (CMenu_FolderMain::*)();

// One drop-down or submenu: where it stands from the bar's origin, its pictures and its items' rows.
struct PanelSpec {
    Panel panel;
    const char* background;
    const char* itemStem;
    int dx;
    int dy;
    std::span<const int> ys;
    bool submenu; // submenu items have no hover callback
};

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
constexpr int kView11Y[] = { 2, 21, 40, 64, 89, 108 };
constexpr int kFav03Y[] = { 2, 21, 40, 59 };

#define FOLDER_PICTURE(name) "menu_foldermain\\" name

const PanelSpec kFile { &CMenu_FolderMain::m_pPanelFile, FOLDER_PICTURE("bk_file.jpg"), FOLDER_PICTURE("btn_file"), 0,
    20, kFileY, false };
const PanelSpec kEdit { &CMenu_FolderMain::m_pPanelEdit, FOLDER_PICTURE("bk_edit.jpg"), FOLDER_PICTURE("btn_edit"), 60,
    20, kEditY, false };
const PanelSpec kView { &CMenu_FolderMain::m_pPanelView, FOLDER_PICTURE("bk_view.jpg"), FOLDER_PICTURE("btn_view"), 120,
    20, kViewY, false };
const PanelSpec kFavorites { &CMenu_FolderMain::m_pPanelFavorites, FOLDER_PICTURE("bk_favorite.jpg"),
    FOLDER_PICTURE("btn_fav"), 180, 20, kFavoritesY, false };
const PanelSpec kTools { &CMenu_FolderMain::m_pPanelTools, FOLDER_PICTURE("bk_tools.jpg"), FOLDER_PICTURE("btn_tool"),
    240, 20, kToolsY, false };
const PanelSpec kHelp { &CMenu_FolderMain::m_pPanelHelp, FOLDER_PICTURE("bk_help.jpg"), FOLDER_PICTURE("btn_help"), 300,
    20, kHelpY, false };
const PanelSpec kFile01 { &CMenu_FolderMain::m_pPanelFile01, FOLDER_PICTURE("bk_file_01.jpg"),
    FOLDER_PICTURE("btn_file_01"), 130, 20, kFile01Y, true };
// The View submenus' backgrounds are numbered by their order among the View submenus.
const PanelSpec kView01 { &CMenu_FolderMain::m_pPanelView01, FOLDER_PICTURE("bk_view_01.jpg"),
    FOLDER_PICTURE("btn_view_01"), 270, 20, kView01Y, true };
const PanelSpec kView03 { &CMenu_FolderMain::m_pPanelView03, FOLDER_PICTURE("bk_view_02.jpg"),
    FOLDER_PICTURE("btn_view_03"), 270, 60, kView03Y, true };
const PanelSpec kView09 { &CMenu_FolderMain::m_pPanelView09, FOLDER_PICTURE("bk_view_03.jpg"),
    FOLDER_PICTURE("btn_view_09"), 270, 180, kView09Y, true };
const PanelSpec kView11 { &CMenu_FolderMain::m_pPanelView11, FOLDER_PICTURE("bk_view_04.jpg"),
    FOLDER_PICTURE("btn_view_11"), 270, 240, kView11Y, true };
const PanelSpec kFav03 { &CMenu_FolderMain::m_pPanelFavorites03, FOLDER_PICTURE("bk_fav_03.jpg"),
    FOLDER_PICTURE("btn_fav_03"), 339, 65, kFav03Y, true };

// A title: its picture word, its callbacks and its drop-down.
struct TitleSpec {
    const char* stem;
    WndCallback hover;
    WndCallback click;
    Panel dropDown;
    Builder build;
};

const TitleSpec kTitles[6] {
    { FOLDER_PICTURE("btn_file"), OnFolderMainFileHover, OnFolderMainFileClick, &CMenu_FolderMain::m_pPanelFile,
        &CMenu_FolderMain::BuildFileMenu },
    { FOLDER_PICTURE("btn_edit"), OnFolderMainEditHover, OnFolderMainEditClick, &CMenu_FolderMain::m_pPanelEdit,
        &CMenu_FolderMain::BuildEditMenu },
    { FOLDER_PICTURE("btn_view"), OnFolderMainViewHover, OnFolderMainViewClick, &CMenu_FolderMain::m_pPanelView,
        &CMenu_FolderMain::BuildViewMenu },
    { FOLDER_PICTURE("btn_fav"), OnFolderMainFavoritesHover, OnFolderMainFavoritesClick,
        &CMenu_FolderMain::m_pPanelFavorites, &CMenu_FolderMain::BuildFavoritesMenu },
    { FOLDER_PICTURE("btn_tool"), OnFolderMainToolsHover, OnFolderMainToolsClick, &CMenu_FolderMain::m_pPanelTools,
        &CMenu_FolderMain::BuildToolsMenu },
    { FOLDER_PICTURE("btn_help"), OnFolderMainHelpHover, OnFolderMainHelpClick, &CMenu_FolderMain::m_pPanelHelp,
        &CMenu_FolderMain::BuildHelpMenu },
};

#undef FOLDER_PICTURE

constexpr Panel kDropDowns[] { &CMenu_FolderMain::m_pPanelFile, &CMenu_FolderMain::m_pPanelEdit,
    &CMenu_FolderMain::m_pPanelView, &CMenu_FolderMain::m_pPanelFavorites, &CMenu_FolderMain::m_pPanelTools,
    &CMenu_FolderMain::m_pPanelHelp };
constexpr Panel kSubmenus[] { &CMenu_FolderMain::m_pPanelFile01, &CMenu_FolderMain::m_pPanelView01,
    &CMenu_FolderMain::m_pPanelView03, &CMenu_FolderMain::m_pPanelView09, &CMenu_FolderMain::m_pPanelView11,
    &CMenu_FolderMain::m_pPanelFavorites03 };

// The bar the hook gives; nullptr without a hook.
CMenu_FolderMain* HookedBar() { return g_pfnGetMenu_FolderMain ? g_pfnGetMenu_FolderMain() : nullptr; }

// Makes the panel a row of the table describes, with its items (leaves: close on click, hide the submenus on hover
// unless they are submenu items) and attaches it at its place.
void BuildPanel(CMenu_FolderMain& bar, const PanelSpec& shape, std::span<CButtonST*> items)
{
    CBkDialog* panel = CreateMenuPanel(bar.m_pFrame, PanelKind::Child, shape.background);
    bar.*shape.panel = panel;
    AttachMenuPanel(bar.m_pFrame, panel, PanelKind::Child, bar.m_x + shape.dx, bar.m_y + shape.dy);
    CreateMenuItems(panel, 4, shape.ys, shape.itemStem, 1001, shape.submenu ? nullptr : HideFolderMainSubmenus,
        CloseFolderMainMenu, items);
}

void SetOpener(CButtonST* item, WndCallback opener)
{
    item->m_pfnHover = opener;
    item->m_pfnLDown = opener;
}

// The panel of the bar, built and laid out first when it is missing, then shown.
void ShowBuilt(CMenu_FolderMain& bar, Panel panel, Builder build)
{
    if (!(bar.*panel)) {
        (bar.*build)();
        bar.m_pFrame->LayoutChildren();
    }
    ShowPanel(bar.*panel);
}

int TitleHover(int k)
{
    CMenu_FolderMain* bar = HookedBar();
    if (!bar)
        return 0;
    bar->CloseAll();
    if (!bar->m_bOpen)
        return 0;
    bar->m_titles[k]->SetCheck(1, TRUE);
    ShowBuilt(*bar, kTitles[k].dropDown, kTitles[k].build);
    return 0;
}

int TitleClick(int k)
{
    CMenu_FolderMain* bar = HookedBar();
    if (!bar)
        return 0;
    if (bar->m_bOpen) {
        bar->m_bOpen = FALSE;
        bar->CloseAll();
        return 0;
    }
    bar->m_bOpen = TRUE;
    bar->m_titles[k]->SetCheck(1, TRUE);
    ShowBuilt(*bar, kTitles[k].dropDown, kTitles[k].build);
    return 0;
}

int OpenSubmenu(Panel panel, Builder build)
{
    if (CMenu_FolderMain* bar = HookedBar())
        ShowBuilt(*bar, panel, build);
    return 0;
}

} // namespace

CMenu_FolderMain::CMenu_FolderMain(CFrame* frame, int x, int y)
    : CStepMenu(frame)
    , m_x(x)
    , m_y(y)
    , m_pFrame(frame)
{
    RegisterWithCurrentQuestion(this);
    for (int k = 0; k < 6; ++k)
        m_titles[k] = CreateMenuButton(frame, x + 58 * k, y, kTitles[k].stem,
            { .width = 60, .height = 20, .hover = kTitles[k].hover, .click = kTitles[k].click });
}

CMenu_FolderMain::~CMenu_FolderMain() { g_pfnGetMenu_FolderMain = nullptr; }

void CMenu_FolderMain::BuildFileMenu()
{
    BuildPanel(*this, kFile, m_fileItems);
    SetOpener(m_pItemFile01, OpenFolderMainFile01Submenu);
    m_pFrame->LayoutChildren();
}

void CMenu_FolderMain::BuildEditMenu()
{
    BuildPanel(*this, kEdit, m_editItems);
    m_pFrame->LayoutChildren();
}

void CMenu_FolderMain::BuildViewMenu()
{
    BuildPanel(*this, kView, m_viewItems);
    SetOpener(m_pItemView01, OpenFolderMainView01Submenu);
    SetOpener(m_pItemView03, OpenFolderMainView03Submenu);
    SetOpener(m_pItemView09, OpenFolderMainView09Submenu);
    SetOpener(m_pItemView11, OpenFolderMainView11Submenu);
    m_pFrame->LayoutChildren();
}

void CMenu_FolderMain::BuildFavoritesMenu()
{
    BuildPanel(*this, kFavorites, m_favoritesItems);
    SetOpener(m_pItemFavorites03, OpenFolderMainFavorites03Submenu);
    m_pFrame->LayoutChildren();
}

void CMenu_FolderMain::BuildToolsMenu()
{
    BuildPanel(*this, kTools, m_toolsItems);
    m_pFrame->LayoutChildren();
}

void CMenu_FolderMain::BuildHelpMenu()
{
    BuildPanel(*this, kHelp, m_helpItems);
    m_pFrame->LayoutChildren();
}

void CMenu_FolderMain::BuildFile01Submenu()
{
    BuildPanel(*this, kFile01, m_file01Items);
    m_pFrame->LayoutChildren();
}

void CMenu_FolderMain::BuildView01Submenu()
{
    BuildPanel(*this, kView01, m_view01Items);
    m_pFrame->LayoutChildren();
}

void CMenu_FolderMain::BuildView03Submenu()
{
    BuildPanel(*this, kView03, m_view03Items);
    m_pFrame->LayoutChildren();
}

void CMenu_FolderMain::BuildView09Submenu()
{
    BuildPanel(*this, kView09, m_view09Items);
    m_pFrame->LayoutChildren();
}

void CMenu_FolderMain::BuildView11Submenu()
{
    CButtonST* items[std::size(kView11Y)] {};
    BuildPanel(*this, kView11, items);
    m_pFrame->LayoutChildren();
}

void CMenu_FolderMain::BuildFav03Submenu()
{
    CButtonST* items[std::size(kFav03Y)] {};
    BuildPanel(*this, kFav03, items);
    m_pFrame->LayoutChildren();
}

void CMenu_FolderMain::CloseAll()
{
    for (CButtonST* title : m_titles)
        title->SetCheck(0, TRUE);
    for (Panel panel : kDropDowns)
        HidePanel(this->*panel);
    for (Panel panel : kSubmenus)
        HidePanel(this->*panel);
}

void CMenu_FolderMain::PutAway()
{
    m_bOpen = FALSE;
    CloseAll();
}

int CloseFolderMainMenu(CWnd*)
{
    CMenu_FolderMain* bar = HookedBar();
    if (!bar)
        return 0;
    bar->CloseAll();
    bar->m_bOpen = FALSE;
    return 0;
}

int HideFolderMainSubmenus(CWnd*)
{
    if (CMenu_FolderMain* bar = HookedBar())
        for (Panel panel : kSubmenus)
            HidePanel(bar->*panel);
    return 0;
}

int OpenFolderMainFile01Submenu(CWnd*)
{
    return OpenSubmenu(&CMenu_FolderMain::m_pPanelFile01, &CMenu_FolderMain::BuildFile01Submenu);
}
int OpenFolderMainView01Submenu(CWnd*)
{
    return OpenSubmenu(&CMenu_FolderMain::m_pPanelView01, &CMenu_FolderMain::BuildView01Submenu);
}
int OpenFolderMainView03Submenu(CWnd*)
{
    return OpenSubmenu(&CMenu_FolderMain::m_pPanelView03, &CMenu_FolderMain::BuildView03Submenu);
}
int OpenFolderMainView09Submenu(CWnd*)
{
    return OpenSubmenu(&CMenu_FolderMain::m_pPanelView09, &CMenu_FolderMain::BuildView09Submenu);
}
int OpenFolderMainView11Submenu(CWnd*)
{
    return OpenSubmenu(&CMenu_FolderMain::m_pPanelView11, &CMenu_FolderMain::BuildView11Submenu);
}
int OpenFolderMainFavorites03Submenu(CWnd*)
{
    return OpenSubmenu(&CMenu_FolderMain::m_pPanelFavorites03, &CMenu_FolderMain::BuildFav03Submenu);
}

int OnFolderMainFileHover(CWnd*) { return TitleHover(0); }
int OnFolderMainEditHover(CWnd*) { return TitleHover(1); }
int OnFolderMainViewHover(CWnd*) { return TitleHover(2); }
int OnFolderMainFavoritesHover(CWnd*) { return TitleHover(3); }
int OnFolderMainToolsHover(CWnd*) { return TitleHover(4); }
int OnFolderMainHelpHover(CWnd*) { return TitleHover(5); }
int OnFolderMainFileClick(CWnd*) { return TitleClick(0); }
// The Edit title closes everything once more before it looks at menu mode.
int OnFolderMainEditClick(CWnd*)
{
    if (CMenu_FolderMain* bar = HookedBar())
        bar->CloseAll();
    return TitleClick(1);
}
int OnFolderMainViewClick(CWnd*) { return TitleClick(2); }
int OnFolderMainFavoritesClick(CWnd*) { return TitleClick(3); }
int OnFolderMainToolsClick(CWnd*) { return TitleClick(4); }
int OnFolderMainHelpClick(CWnd*) { return TitleClick(5); }

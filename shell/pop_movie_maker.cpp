/*
 * Two pop-up menus share one base class that builds a hidden panel with its items from a table of
 * pictures, rows and a click callback. ShowAt moves and reveals the panel; an item's default click
 * hides it again through the hook of its class, and does nothing while that hook is null or
 * returns null.
 */
#include "shell/pop_movie_maker.h"

#include "engine/frame_mgr.h"
#include "shell/menu_table.h"

GetPopMMJJ g_pfnGetPopMMJJ = nullptr;
GetPopMMQjty g_pfnGetPopMMQjty = nullptr;

namespace {

// Each item 22 pixels below the one before, plus its extra offset.
constexpr auto kClipY = MenuRows(2, 22, { 0, 1, 9, 0, 1, 0, 9, 0, 1, 0, 9 });
// Extra offsets add up down the panel: the rows are 2, 25, 47, 70, 101, 123, 154, 176, 199, 230
// and 252, one for each of the eleven items.
constexpr auto kStoryboardY = MenuRows(2, 22, { 0, 1, 0, 1, 9, 0, 9, 0, 1, 9, 0 });

const PopupMenuTable kClip { "popup_xp\\bk_tjqjty.jpg", "popup_xp\\btn_tjqjty", kClipY, OnPopMMJJItemClick };
const PopupMenuTable kStoryboard { "popup_xp\\bk_spxg.jpg", "popup_xp\\btn_spxg", kStoryboardY, OnPopMMQjtyItemClick };

void MoveTo(CBkDialog* panel, int x, int y)
{
    // SWP_NOSIZE and SWP_NOZORDER make the call ignore the zero size and the null window handle,
    // so only the position changes.
    panel->SetWindowPos(HWND {}, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

// The panel stands at (x, y) of the step window, out of its layout lists: ShowAt alone places it.
CPopupMenu::CPopupMenu(CFrame* frame, int x, int y, const PopupMenuTable& table)
    : CStepMenu(frame)
    , m_x(x)
    , m_y(y)
    , m_pFrame(frame)
{
    RegisterWithCurrentQuestion(this);
    m_pPanel = CreateMenuPanel(frame, PanelKind::Child, table.background);
    MoveTo(m_pPanel, x, y);
    CreateMenuItems(m_pPanel, 2, table.ys, table.itemStem, 1001, nullptr, table.click, m_items);
}

void CPopupMenu::ShowAt(int x, int y)
{
    m_x = x;
    m_y = y;
    // Moved while still hidden, so a first showing does not flash at the old place.
    MoveTo(m_pPanel, x, y);
    ShowPanel(m_pPanel);
}

CPopMMJJ::CPopMMJJ(CFrame* frame, int x, int y)
    : CPopupMenu(frame, x, y, kClip)
{
}

CPopMMJJ::~CPopMMJJ() { g_pfnGetPopMMJJ = nullptr; }

void CPopMMJJ::Hide() { HidePanel(m_pPanel); }

CPopMMQjty::CPopMMQjty(CFrame* frame, int x, int y)
    : CPopupMenu(frame, x, y, kStoryboard)
{
}

CPopMMQjty::~CPopMMQjty() { g_pfnGetPopMMQjty = nullptr; }

int OnPopMMJJItemClick(CWnd*)
{
    if (CPopMMJJ* popup = g_pfnGetPopMMJJ ? g_pfnGetPopMMJJ() : nullptr)
        popup->Hide();
    return 0;
}

int ClosePopMMQjty(CWnd*)
{
    if (CPopMMQjty* popup = g_pfnGetPopMMQjty ? g_pfnGetPopMMQjty() : nullptr)
        HidePanel(popup->m_pPanel);
    return 0;
}

int OnPopMMQjtyItemClick(CWnd* raiser) { return ClosePopMMQjty(raiser); }

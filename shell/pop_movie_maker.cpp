#include "shell/pop_movie_maker.h"

#include "engine/frame_mgr.h"
#include "shell/menu_table.h"

GetPopMMJJ g_pfnGetPopMMJJ = nullptr;
GetPopMMQjty g_pfnGetPopMMQjty = nullptr;

namespace {

// Each item 22 pixels below the one before, plus its extra offset.
constexpr auto kClipY = MenuRows(2, 22, { 0, 1, 9, 0, 1, 0, 9, 0, 1, 0, 9 });
constexpr auto kStoryboardY = MenuRows(2, 22, { 0, 1, 0, 1, 9, 0, 9, 0, 1, 9, 0 });

// The hidden panel at (x, y) of the step window, out of its layout lists, with its items at x 2.
CBkDialog* BuildPopup(CFrame* frame, int x, int y, const char* background, const char* itemStem,
    std::span<const int> ys, WndCallback click, std::span<CButtonST*> items)
{
    CBkDialog* panel = CreateMenuPanel(frame, PanelKind::Child, background);
    panel->SetWindowPos(HWND {}, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    CreateMenuItems(panel, 2, ys, itemStem, 1001, nullptr, click, items);
    return panel;
}

void MoveAndShow(CBkDialog* panel, int x, int y)
{
    panel->SetWindowPos(HWND {}, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowPanel(panel);
}

} // namespace

CPopMMJJ::CPopMMJJ(CFrame* frame, int x, int y)
    : CStepMenu(frame)
    , m_x(x)
    , m_y(y)
    , m_pFrame(frame)
{
    RegisterWithCurrentQuestion(this);
    m_pPanel = BuildPopup(
        frame, x, y, "popup_xp\\bk_tjqjty.jpg", "popup_xp\\btn_tjqjty", kClipY, OnPopMMJJItemClick, m_items);
}

CPopMMJJ::~CPopMMJJ() { g_pfnGetPopMMJJ = nullptr; }

void CPopMMJJ::ShowAt(int x, int y)
{
    m_x = x;
    m_y = y;
    MoveAndShow(m_pPanel, x, y);
}

void CPopMMJJ::Hide() { HidePanel(m_pPanel); }

CPopMMQjty::CPopMMQjty(CFrame* frame, int x, int y)
    : CStepMenu(frame)
    , m_x(x)
    , m_y(y)
    , m_pFrame(frame)
{
    RegisterWithCurrentQuestion(this);
    m_pPanel = BuildPopup(
        frame, x, y, "popup_xp\\bk_spxg.jpg", "popup_xp\\btn_spxg", kStoryboardY, OnPopMMQjtyItemClick, m_items);
}

CPopMMQjty::~CPopMMQjty() { g_pfnGetPopMMQjty = nullptr; }

void CPopMMQjty::ShowAt(int x, int y)
{
    m_x = x;
    m_y = y;
    MoveAndShow(m_pPanel, x, y);
}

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

#include "engine/trans_mouse_wnd.h"

#include "data/picture_file.h"
#include "engine/engine_types.h"
#include "engine/frame_mgr.h"
#include "state/globals.h"

#include <iterator>

namespace {

// The arrow's outline in client coordinates, from its tip round and back.
constexpr POINT kArrow[]
    = { { 1, 1 }, { 1, 18 }, { 2, 18 }, { 3, 17 }, { 4, 16 }, { 5, 15 }, { 6, 16 }, { 6, 17 }, { 7, 18 }, { 7, 19 },
          { 8, 20 }, { 9, 20 }, { 10, 20 }, { 10, 18 }, { 10, 17 }, { 9, 15 }, { 12, 15 }, { 12, 13 }, { 1, 1 } };

// The arrow's region, worked out once: a replay shows a pointer at every step, always of this shape.
const CRgn& ArrowRegion()
{
    static const CRgn arrow = [] {
        CRgn region;
        region.CreatePolygonRgn(kArrow, int(std::size(kArrow)), ALTERNATE);
        return region;
    }();
    return arrow;
}

} // namespace

CTransMouseWnd::CTransMouseWnd()
    : m_pQuestion(g_pCurQuestion)
{
    RegisterWithCurrentQuestion(this);
}

BOOL CTransMouseWnd::Create(CWnd* parent)
{
    m_pParent = parent;
    if (!CDialog::Create(IDD, parent))
        return FALSE;
    // Placed at once rather than at the template's place until the next move, and shown without taking
    // the keyboard from the screen the replay types into.
    SetWindowPos(HWND_TOPMOST, m_ptPos.x, m_ptPos.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    ShowWindow(SW_SHOWNOACTIVATE);
    return TRUE;
}

BOOL CTransMouseWnd::OnInitDialog()
{
    CDialog::OnInitDialog();
    ModifyStyleEx(0, WS_EX_NOACTIVATE);
    SetWindowPos(static_cast<const CWnd*>(nullptr), 0, 0, kWidth, kHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_bmpPointer.Attach(LoadPictureFile(ResourcePath("images\\mouse.bmp")));
    SetWindowRgn(&ArrowRegion(), TRUE);
    return TRUE;
}

BOOL CTransMouseWnd::OnEraseBkgnd(CDC* dc)
{
    RECT client {};
    GetClientRect(&client);
    // Black inside the arrow when the picture is missing.
    dc->FillSolidRect(client, RGB(0, 0, 0));
    if (m_bmpPointer.GetSafeHandle()) {
        CDC memory;
        memory.CreateCompatibleDC(dc);
        CBitmap* old = memory.SelectObject(&m_bmpPointer);
        dc->BitBlt(0, 0, RectWidth(client), RectHeight(client), &memory, 0, 0, SRCCOPY);
        memory.SelectObject(old);
    }
    return TRUE;
}

BOOL CTransMouseWnd::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE && msg->hwnd == m_hWnd) {
        g_bDemoMode = 0;
        return CWnd::PreTranslateMessage(msg);
    }
    return CDialog::PreTranslateMessage(msg);
}

LRESULT CTransMouseWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_DEMO_POINTER_MOVE:
        // The main window moves the pointer itself.
        return 0;
    case WM_DEMO_POINTER_HIDE:
        ShowWindow(SW_HIDE);
        EndSelfDeletingWindow(this, m_pQuestion);
        return 0;
    default:
        return CDialog::WindowProc(message, wParam, lParam);
    }
}

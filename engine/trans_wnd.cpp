#include "engine/trans_wnd.h"

#include "engine/overlay_snapshot.h"

#include "engine/frame_mgr.h"
#include "platform/wnd/cwinapp.h"
#include "platform/wnd/paint_dc.h"
#include "state/globals.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kTargetReach = 20;

const char* OverlayClass()
{
    return AfxRegisterWndClass(CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW), nullptr);
}

} // namespace

void FollowDropTarget(CWnd* overlay, POINT pointer, POINT target, BOOL& nearTarget)
{
    bool near = std::abs(pointer.x - target.x) <= kTargetReach && std::abs(pointer.y - target.y) <= kTargetReach;
    if (near == bool(nearTarget))
        return;
    ::SetClassLong(overlay->m_hWnd, GCL_HCURSOR, 0);
    ::SetCursor(::LoadCursor(nullptr, near ? IDC_CROSS : IDC_ARROW));
    nearTarget = near ? TRUE : FALSE;
}

BOOL SetOverlayCursor(CWnd* overlay)
{
    if (UINT_PTR cursor = ::GetClassLongPtr(overlay->m_hWnd, GCL_HCURSOR))
        ::SetCursor(reinterpret_cast<HCURSOR>(cursor));
    return TRUE;
}

CTransWnd::CTransWnd(CWnd* stepWnd)
    : m_pStepWnd(stepWnd)
    , m_pQuestion(g_pCurQuestion)
{
    RegisterWithCurrentQuestion(this);
}

CTransWnd::~CTransWnd()
{
    // Deleted with its question in the middle of a drag: the drag state goes with it.
    ClearDemoDragState();
}

COLORREF CTransWnd::ShadedPixel(COLORREF pixel)
{
    // The weights 5, 200 and 200 (blue, green and red) shifted right by 8 give up to 403: the level is
    // brought back within 255 in proportion, so that it stays the pixel's brightness, and then dimmed.
    constexpr int kWeights = 5 + 200 + 200;
    int weighted = (5 * GetBValue(pixel) + 200 * GetGValue(pixel) + 200 * GetRValue(pixel)) >> 8;
    int grey = std::min(255, weighted * 256 / kWeights);
    int level = grey * (255 - kShade) / 255;
    return RGB(level, level, level);
}

BOOL CTransWnd::CreateOverlay(const RECT& rect)
{
    m_rect = rect;
    // The picture is taken before the window exists, which is the step's picture under the window that
    // is about to be made.
    m_hSnapshot = SnapshotUnder(*m_pStepWnd, rect);
    m_hShaded.reset();
    BOOL made = Create(OverlayClass(), "Trans", WS_CHILD | WS_VISIBLE, rect, m_pStepWnd, 0);
    if (g_bDemoMode) {
        g_demoMouseKeys |= int(MK_LBUTTON);
        g_demoDeepTarget = 1;
        m_bDemoDragState = TRUE;
    }
    return made;
}

void CTransWnd::OnPaint()
{
    CPaintDC dc(this);
    // Before the first move there is no shaded picture yet: the frozen picture itself.
    const HBITMAP& shown = m_hShaded ? m_hShaded : m_hSnapshot;
    if (!shown)
        return;
    RECT client {};
    GetClientRect(&client);
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap bitmap;
    bitmap.Attach(shown);
    CBitmap* old = memory.SelectObject(&bitmap);
    dc.BitBlt(0, 0, RectWidth(client), RectHeight(client), &memory, 0, 0, SRCCOPY);
    memory.SelectObject(old);
}

void CTransWnd::Shade(CPoint pointer)
{
    m_hShaded.reset();
    if (!m_hSnapshot)
        return;
    m_hShaded = m_hSnapshot->Copy();
    int right = std::min(pointer.x, m_hShaded->Width());
    int bottom = std::min(pointer.y, m_hShaded->Height());
    for (int y = std::max(m_ptAnchor.y + 1, 0); y < bottom; ++y)
        for (int x = std::max(m_ptAnchor.x + 1, 0); x < right; ++x)
            m_hShaded->SetPixel(x, y, ShadedPixel(m_hShaded->GetPixel(x, y)));
}

void CTransWnd::OnMouseMove(UINT, CPoint)
{
    POINT pointer {};
    GetSimCursorPos(&pointer);
    ScreenToClient(&pointer);
    Shade(pointer);
    Invalidate(TRUE);
    FollowDropTarget(this, pointer, m_ptTarget, m_bNearTarget);
    Default();
}

void CTransWnd::OnLButtonDown(UINT, CPoint) { Default(); }

BOOL CTransWnd::OnSetCursor(CWnd*, UINT, UINT) { return SetOverlayCursor(this); }

void CTransWnd::OnLButtonUp(UINT, CPoint)
{
    ShowWindow(SW_HIDE);
    CallSlot(m_pfnDone, this);
    // The drag state is cleared once the overlay is gone (its destructor).
    EndSelfDeletingWindow(this, m_pQuestion);
}

void CTransWnd::ClearDemoDragState()
{
    if (!m_bDemoDragState)
        return;
    m_bDemoDragState = FALSE;
    g_demoMouseKeys = 0;
    g_demoDeepTarget = 0;
}

#include "engine/trans_cycle_wnd.h"

#include "engine/overlay_snapshot.h"

#include "engine/engine_types.h"
#include "engine/frame_mgr.h"
#include "platform/wnd/cwinapp.h"
#include "state/globals.h"

CTransCycleWnd::CTransCycleWnd()
    : m_pQuestion(g_pCurQuestion)
{
    RegisterWithCurrentQuestion(this);
}

CTransCycleWnd::~CTransCycleWnd() { ReleaseSnapshot(); }

BOOL CTransCycleWnd::Create(CWnd* parent)
{
    int r = m_nRadius;
    RECT rect { m_ptCentre.x - r, m_ptCentre.y - r, m_ptCentre.x + r, m_ptCentre.y + r };
    // The square under the ring, as the screen shows it before the ring is there.
    m_pParent = parent;
    m_snapshot.Attach(SnapshotUnder(*parent, rect));
    m_dcSnapshot.CreateCompatibleDC(nullptr);
    m_pOldBitmap = m_dcSnapshot.SelectObject(&m_snapshot);

    const char* windowClass
        = AfxRegisterWndClass(CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW), nullptr);
    if (!CWnd::Create(windowClass, "TransCycleWnd", WS_CHILD | WS_VISIBLE, rect, parent, 0))
        return FALSE;
    SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    return TRUE;
}

LRESULT CTransCycleWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_DEMO_RING_SHOW:
        Draw(int(lParam));
        return 0;
    case WM_DEMO_RING_HIDE:
        ShowWindow(SW_HIDE);
        ReleaseSnapshot();
        EndSelfDeletingWindow(this, m_pQuestion);
        return 0;
    default:
        return CWnd::WindowProc(message, wParam, lParam);
    }
}

void CTransCycleWnd::Draw(int radius)
{
    CDC* dc = GetDC();
    if (!dc)
        return;
    dc->SetMapMode(MM_TEXT);
    int r = m_nRadius;
    if (m_pOldBitmap)
        dc->BitBlt(0, 0, 2 * r, 2 * r, &m_dcSnapshot, 0, 0, SRCCOPY);
    CPen thick(PS_SOLID, 2, kRed);
    CPen thin(PS_SOLID, 1, kRed);
    CPen* oldPen = dc->SelectObject(&thick);
    CGdiObject* oldBrush = dc->SelectStockObject(NULL_BRUSH);
    dc->Ellipse(r - kInnerRadius, r - kInnerRadius, r + kInnerRadius, r + kInnerRadius);
    if (radius != kInnerRadius) {
        dc->SelectObject(&thin);
        dc->Ellipse(r - radius, r - radius, r + radius, r + radius);
    }
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
    ReleaseDC(dc);
}

void CTransCycleWnd::ReleaseSnapshot()
{
    if (!m_pOldBitmap)
        return;
    m_dcSnapshot.SelectObject(m_pOldBitmap);
    m_pOldBitmap = nullptr;
    m_dcSnapshot.DeleteDC();
    m_snapshot.DeleteObject();
}

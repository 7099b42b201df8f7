/*
 * Keeps the step's picture in a memory DC and blits it back at each mouse move before calling the
 * draw callback, so that feedback from the previous move is wiped instead of piling up. The left
 * press sets the global drag state; the release clears it, and the destructor does so when the
 * window goes while m_bPressed is still set. ReleaseSnapshot runs on release and again on
 * destruction.
 */
#include "engine/two_draw.h"

#include "engine/overlay_snapshot.h"

#include "engine/frame_mgr.h"
#include "engine/trans_wnd.h"
#include "platform/wnd/cwinapp.h"
#include "state/globals.h"

CTwoDraw::CTwoDraw()
    : m_pQuestion(g_pCurQuestion)
{
    RegisterWithCurrentQuestion(this);
}

CTwoDraw::~CTwoDraw()
{
    ReleaseSnapshot();
    // Deleted with its question between press and release: the drag state goes with it.
    if (m_bPressed) {
        g_demoMouseKeys = 0;
        g_demoDeepTarget = 0;
    }
}

BOOL CTwoDraw::Create(CWnd* parent)
{
    m_pParent = parent;
    // The picture under the window about to be made: the step's picture.
    m_snapshot.Attach(SnapshotUnder(*parent, RECT { 0, 0, kWidth, kHeight }));
    m_dcSnapshot.CreateCompatibleDC(nullptr);
    m_pOldBitmap = m_dcSnapshot.SelectObject(&m_snapshot);
    const char* windowClass
        = AfxRegisterWndClass(CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW), nullptr);
    return CWnd::Create(windowClass, "TwoDraw", WS_CHILD | WS_VISIBLE, RECT { 0, 0, kWidth, kHeight }, parent, 0);
}

// m_pOldBitmap also tells whether the snapshot is held: it is cleared here, so a second call does
// nothing. The bitmap is selected out before it is deleted, because GDI does not delete a bitmap
// still selected into a DC.
void CTwoDraw::ReleaseSnapshot()
{
    if (!m_pOldBitmap)
        return;
    m_dcSnapshot.SelectObject(m_pOldBitmap);
    m_pOldBitmap = nullptr;
    m_dcSnapshot.DeleteDC();
    m_snapshot.DeleteObject();
}

void CTwoDraw::OnMouseMove(UINT, CPoint)
{
    if (CDC* dc = GetDC()) {
        dc->SetMapMode(MM_TEXT);
        if (m_pOldBitmap)
            dc->BitBlt(0, 0, kWidth, kHeight, &m_dcSnapshot, 0, 0, SRCCOPY);
        if (m_pfnDraw)
            m_pfnDraw(dc);
        ReleaseDC(dc);
    }
    POINT pointer {};
    GetSimCursorPos(&pointer);
    ScreenToClient(&pointer);
    FollowDropTarget(this, pointer, m_ptTarget, m_bNearTarget);
    Default();
}

void CTwoDraw::OnLButtonDown(UINT, CPoint)
{
    Default();
    g_demoMouseKeys |= int(MK_LBUTTON);
    g_demoDeepTarget = 1;
    m_bPressed = TRUE;
}

BOOL CTwoDraw::OnSetCursor(CWnd*, UINT, UINT) { return SetOverlayCursor(this); }

void CTwoDraw::OnLButtonUp(UINT, CPoint)
{
    ShowWindow(SW_HIDE);
    ReleaseSnapshot();
    CallSlot(m_pfnDone, this);
    g_demoMouseKeys = 0;
    g_demoDeepTarget = 0;
    m_bPressed = FALSE;
    EndSelfDeletingWindow(this, m_pQuestion);
}

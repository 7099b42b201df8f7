#include "engine/image_drag.h"

#include "state/globals.h"
#include "state/settings.h"

CImageDrag::CImageDrag(const DragSpec& setup)
    : m_spec(setup)
{
    RegisterWithCurrentQuestion(this);
    if (!m_spec.withImage)
        return;
    m_imageList.Create(m_spec.imageSize.cx, m_spec.imageSize.cy, ILC_COLOR24 | ILC_MASK, 1, 1);
    m_imageList.Add(QuestionImage(m_spec.image), RGB(255, 255, 255));
}

void CImageDrag::ShowCursorShape(UINT_PTR cursor)
{
    // Without a class cursor the layer keeps the cursor set here while the pointer moves.
    if (CFrame* frame = CurFrame())
        ::SetClassLong(frame->m_hWnd, GCL_HCURSOR, 0);
    ::SetCursor(::LoadCursor(nullptr, cursor));
}

bool CImageDrag::Press()
{
    CFrame* frame = CurFrame();
    CPoint pt = CursorInStep();
    bool inSource = InBox(pt, m_spec.source);
    if (!frame || !(m_spec.strictSetting ? DragPressAccepted(inSource) : inSource))
        return false;
    m_bDragging = TRUE;
    if (g_bDemoMode)
        g_demoMouseKeys = MK_LBUTTON;
    m_bCross = FALSE;
    ShowCursorShape(IDC_ARROW);
    if (m_spec.withImage) {
        m_imageList.BeginDrag(0, CPoint(0, 0));
        CImageList::DragEnter(frame, pt);
    }
    frame->SetCapture();
    return true;
}

void CImageDrag::Move()
{
    CPoint pt = CursorInStep();
    if (m_bDragging) {
        if (m_spec.withImage)
            CImageList::DragMove(pt);
        return;
    }
    bool over = InBox(pt, m_spec.source) || InBox(pt, m_spec.target);
    if (over == bool(m_bCross))
        return;
    m_bCross = over;
    ShowCursorShape(over ? IDC_CROSS : IDC_ARROW);
}

bool CImageDrag::Drop()
{
    if (!m_bDragging)
        return false;
    m_bDragging = FALSE;
    ::ReleaseCapture();
    if (g_bDemoMode)
        g_demoMouseKeys = 0;
    if (m_spec.withImage) {
        CImageList::DragLeave(CurFrame());
        CImageList::EndDrag();
    }
    bool inTarget = InBox(CursorInStep(), m_spec.target);
    return m_spec.strictSetting ? DragReleaseAccepted(inTarget) : inTarget;
}

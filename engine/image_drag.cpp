/*
 * Carries one drag from press to release over the step window. Press tests the source box and
 * calls Begin; Move then draws the image until Drop calls End and tests the target. Begin and End
 * belong together, as they take and release the mouse capture and set and clear the button of a
 * demonstration.
 */
#include "engine/image_drag.h"

#include "state/globals.h"
#include "state/settings.h"

CImageDrag::CImageDrag(const DragSpec& setup)
    : m_spec(setup)
{
    // Registered before the early return, so a drag without an image is owned too.
    RegisterWithCurrentQuestion(this);
    if (!m_spec.withImage)
        return;
    m_imageList.Create(m_spec.imageSize.cx, m_spec.imageSize.cy, ILC_COLOR24 | ILC_MASK, 1, 1);
    m_imageList.Add(QuestionImage(m_spec.image), m_spec.mask);
}

bool CImageDrag::Press()
{
    CPoint pt = CursorInStep();
    bool inSource = InBox(pt, m_spec.source);
    if (!CurFrame() || !(m_spec.strictSetting ? DragPressAccepted(inSource) : inSource))
        return false;
    Begin(pt);
    return true;
}

void CImageDrag::Begin(CPoint pt)
{
    CFrame* frame = CurFrame();
    if (!frame)
        return;
    m_bDragging = TRUE;
    if (g_bDemoMode)
        g_demoMouseKeys = m_spec.rightButton ? MK_RBUTTON : MK_LBUTTON;
    m_bCross = FALSE;
    ShowStepCursor(IDC_ARROW);
    if (m_spec.withImage) {
        m_imageList.BeginDrag(0, CPoint(0, 0));
        CImageList::DragEnter(frame, pt);
    }
    frame->SetCapture();
}

void CImageDrag::Move()
{
    CPoint pt = CursorInStep();
    if (m_bDragging) {
        if (m_spec.withImage)
            CImageList::DragMove(pt);
        return;
    }
    CursorFeedback(m_bCross, InBox(pt, m_spec.source) || InBox(pt, m_spec.target));
}

void CImageDrag::End()
{
    if (!m_bDragging)
        return;
    m_bDragging = FALSE;
    ::ReleaseCapture();
    if (g_bDemoMode)
        g_demoMouseKeys = 0;
    if (m_spec.withImage) {
        CImageList::DragLeave(CurFrame());
        CImageList::EndDrag();
    }
}

bool CImageDrag::Drop()
{
    // A release with no drag running is refused here, before Strict can waive the target test.
    if (!m_bDragging)
        return false;
    End();
    bool inTarget = InBox(CursorInStep(), m_spec.target);
    return m_spec.strictSetting ? DragReleaseAccepted(inTarget) : inTarget;
}

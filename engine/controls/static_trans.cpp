/*
 * Colours a label by answering the colour message reflected from its parent with a brush and a
 * text colour. Changing either colour only stores it and invalidates the parent's area around the
 * label; the new value is used when the next colour message arrives.
 */
#include "engine/controls/static_trans.h"

void CStaticTrans::SetTextColor(COLORREF color)
{
    m_crText = color;
    RedrawInParent();
}

void CStaticTrans::SetBkColor(COLORREF color)
{
    m_crBk = color;
    RedrawInParent();
}

void CStaticTrans::RedrawInParent()
{
    CWnd* parent = GetParent();
    if (!m_hWnd || !parent)
        return;
    RECT rc {};
    GetWindowRect(&rc);
    parent->ScreenToClient(&rc);
    InflateRect(rc, 2, 2);
    parent->InvalidateRect(&rc, FALSE);
}

BOOL CStaticTrans::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message < WM_CTLCOLORMSGBOX || message > WM_CTLCOLORSTATIC)
        return CStatic::OnChildNotify(message, wParam, lParam, result);
    auto* dc = reinterpret_cast<CDC*>(wParam);
    CBrush* brush = &m_brush;
    if (m_crBk == kTransparent) {
        // The hollow brush paints nothing, so the parent's pixels stay visible behind the text.
        brush = static_cast<CBrush*>(GetStockObject(HOLLOW_BRUSH));
        dc->SetBkMode(TRANSPARENT);
    } else {
        m_brush.CreateSolidBrush(m_crBk);
        dc->SetBkColor(m_crBk);
    }
    dc->SetTextColor(m_crText);
    *result = reinterpret_cast<LRESULT>(brush);
    return TRUE;
}

#include "engine/controls/scroll_bar_ex.h"

#include "engine/controls/sim_font.h"

#include <algorithm>

CScrollBarEx::CScrollBarEx() { RegisterWithCurrentQuestion(this); }

int CScrollBarEx::OnCreate(LPCREATESTRUCT create)
{
    if (CScrollBar::OnCreate(create) == -1)
        return -1;
    UseSimFont(this);
    return 0;
}

int CScrollBarEx::NextPosition(UINT code, int pos, int thumb, int limit)
{
    switch (code) {
    case SB_LINEUP:
        return std::max(pos - 1, 0);
    case SB_LINEDOWN:
        return std::min(pos + 1, limit - 1);
    case SB_PAGEUP:
        return std::max(pos - kPage, 0);
    case SB_PAGEDOWN:
        return std::min(pos + kPage, limit - 1);
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        return thumb;
    case SB_TOP:
        return 0;
    case SB_BOTTOM:
        return limit - 1;
    default:
        return pos;
    }
}

BOOL CScrollBarEx::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message != WM_HSCROLL && message != WM_VSCROLL)
        return CScrollBar::OnChildNotify(message, wParam, lParam, result);
    SetScrollPos(NextPosition(LOWORD(wParam), GetScrollPos(), HIWORD(wParam), GetScrollLimit()), TRUE);
    // The end of a scroll comes after the press that moved the question on: a bar whose step is no
    // longer shown reports nothing, or the same position would be accepted again on the next step.
    if (IsWindowVisible())
        CallSlot(message == WM_HSCROLL ? m_pfnHScroll : m_pfnVScroll, this);
    return TRUE;
}

/*
 * Holds the wrapper methods that do more than forward one value: they fill structures, combine
 * messages or derive a result. The tooltip methods name a tool through Info, so a later call must
 * give the same window and id under which AddTool registered it.
 */
#include "platform/wnd/controls/ccontrols.h"

#include <algorithm>

BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // Only WM_DRAWITEM is taken here; other notifications keep the base class's handling. The TRUE
    // returned reports the message as handled.
    if (message != WM_DRAWITEM)
        return CWnd::OnChildNotify(message, wParam, lParam, result);
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    *result = TRUE;
    return TRUE;
}

void CEdit::SetSel(int start, int end, BOOL noScroll)
{
    SendMessage(EM_SETSEL, WPARAM(start), LPARAM(end));
    if (!noScroll)
        SendMessage(EM_SCROLLCARET);
}

void CEdit::GetSel(int& start, int& end) const
{
    DWORD from = 0;
    DWORD to = 0;
    SendMessage(EM_GETSEL, WPARAM(&from), LPARAM(&to));
    start = int(from);
    end = int(to);
}

BOOL CScrollBar::GetScrollInfo(SCROLLINFO* info, UINT mask) const
{
    if (!info)
        return FALSE;
    // The mask argument replaces whatever fMask the caller had set.
    info->fMask = mask;
    return ::GetScrollInfo(m_hWnd, SB_CTL, info);
}

int CScrollBar::GetScrollLimit() const
{
    SCROLLINFO info;
    if (!GetScrollInfo(&info, SIF_RANGE | SIF_PAGE))
        return 0;
    // A maximum of 100 with a page of 10 gives 100 - 9 = 91. A page of 0 takes nothing off, since
    // max keeps the correction from going below 0.
    return info.nMax - std::max(int(info.nPage) - 1, 0);
}

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style)
{
    return CreateEx(
        WS_EX_TOPMOST, TOOLTIPS_CLASS, nullptr, WS_POPUP | style, 0, 0, 0, 0, parent ? parent->m_hWnd : nullptr, 0);
}

// A tool id of 0 stands for the whole window (named by its handle, under its parent); any other id for
// a rectangle of the window.
TOOLINFO CToolTipCtrl::Info(CWnd* wnd, UINT_PTR toolId, const char* text)
{
    TOOLINFO info;
    HWND hwnd = wnd ? wnd->m_hWnd : nullptr;
    if (toolId == 0) {
        info.uFlags = TTF_IDISHWND;
        info.hwnd = ::GetParent(hwnd);
        info.uId = reinterpret_cast<UINT_PTR>(hwnd);
    } else {
        info.hwnd = hwnd;
        info.uId = toolId;
    }
    info.lpszText = text;
    return info;
}

BOOL CToolTipCtrl::AddTool(CWnd* wnd, const char* text, const RECT* rect, UINT_PTR toolId)
{
    if (!wnd)
        return FALSE;
    // Without a rect the given id is dropped and the whole window becomes the tool; later calls
    // must then name it with id 0.
    TOOLINFO info = Info(wnd, rect ? toolId : 0, text);
    if (rect)
        info.rect = *rect;
    return BOOL(SendMessage(TTM_ADDTOOL, 0, LPARAM(&info)));
}

void CToolTipCtrl::DelTool(CWnd* wnd, UINT_PTR toolId)
{
    TOOLINFO info = Info(wnd, toolId, nullptr);
    SendMessage(TTM_DELTOOL, 0, LPARAM(&info));
}

void CToolTipCtrl::UpdateTipText(const char* text, CWnd* wnd, UINT_PTR toolId)
{
    TOOLINFO info = Info(wnd, toolId, text);
    SendMessage(TTM_UPDATETIPTEXT, 0, LPARAM(&info));
}

void CToolTipCtrl::GetText(CString& text, CWnd* wnd, UINT_PTR toolId) const
{
    // The CString itself travels in WPARAM, so no buffer length is passed.
    TOOLINFO info = Info(wnd, toolId, nullptr);
    SendMessage(TTM_GETTEXT, WPARAM(&text), LPARAM(&info));
}

void CToolTipCtrl::SetToolRect(CWnd* wnd, UINT_PTR toolId, const RECT* rect)
{
    TOOLINFO info = Info(wnd, toolId, nullptr);
    if (rect)
        info.rect = *rect;
    SendMessage(TTM_NEWTOOLRECT, 0, LPARAM(&info));
}

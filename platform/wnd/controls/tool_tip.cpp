/*
 * Follows the pointer from tool to tool by relayed mouse messages and shows one tool's text at a
 * time, driven by three timers. Relay notes the tool under the pointer and starts the show timer;
 * OnTimer checks that the pointer is still there before it calls Show, which sizes and places the
 * window and starts the pop timer. The state shared by all of them is m_current, an index into
 * m_tools or -1, with m_shown and m_suppressed telling how that tool's tip stands. Code that
 * erases from m_tools must reset m_current, as the indices shift.
 */
#include "platform/wnd/controls/tool_tip.h"

#include "platform/gfx/sys_colors.h"

#include <algorithm>

namespace wnd {

namespace {

    constexpr UINT_PTR kShowTimer = 1;
    constexpr UINT_PTR kPopTimer = 2;
    constexpr UINT_PTR kWatchTimer = 3;
    constexpr UINT kWatchPeriod = 100;
    // The tip sits this far below the pointer's hot spot, under the arrow.
    constexpr int kBelowPointer = 20;
    constexpr int kPaddingX = 4;
    constexpr int kPaddingY = 2;

} // namespace

// A tool is known by its window and id together. The pointer leads into m_tools, so it holds only
// until the vector next grows or shrinks.
ToolTip::Tool* ToolTip::FindTool(const TOOLINFO* info)
{
    if (!info)
        return nullptr;
    for (Tool& tool : m_tools)
        if (tool.hwnd == info->hwnd && tool.id == info->uId)
            return &tool;
    return nullptr;
}

int ToolTip::ToolAt(HWND hwnd, POINT pt) const
{
    for (size_t i = 0; i < m_tools.size(); ++i) {
        const Tool& tool = m_tools[i];
        // Here the id is itself a window handle, and that window's whole client area is the tool;
        // its stored rectangle is not consulted.
        if (tool.flags & TTF_IDISHWND) {
            RECT client;
            if (HWND(tool.id) == hwnd && ::GetClientRect(hwnd, &client) && PtInRect(client, pt))
                return int(i);
        } else if (tool.hwnd == hwnd && PtInRect(tool.rect, pt)) {
            return int(i);
        }
    }
    return -1;
}

int ToolTip::ToolUnderCursor() const
{
    POINT cursor;
    ::GetCursorPos(&cursor);
    HWND under = ::WindowFromPoint(cursor);
    if (!under)
        return -1;
    ::ScreenToClient(under, &cursor);
    return ToolAt(under, cursor);
}

void ToolTip::Relay(const MSG& msg)
{
    if (!m_active)
        return;
    bool press = msg.message == WM_LBUTTONDOWN || msg.message == WM_RBUTTONDOWN || msg.message == WM_MBUTTONDOWN
        || msg.message == WM_LBUTTONUP || msg.message == WM_RBUTTONUP || msg.message == WM_MBUTTONUP;
    // m_current is kept on a press, so later moves over the same tool return at the comparison
    // below and do not start the show timer again.
    if (press) {
        Hide();
        m_suppressed = m_current >= 0;
        return;
    }
    if (msg.message != WM_MOUSEMOVE)
        return;
    int tool = ToolAt(msg.hwnd, CPoint(msg.lParam));
    if (tool == m_current)
        return;
    // Read before Hide clears it: going straight from a visible tip to another tool waits m_reshow
    // (100 ms at first) instead of m_initial (500 ms).
    bool wasShown = m_shown;
    Hide();
    m_current = tool;
    m_suppressed = false;
    // A watch timer still running from the last tool stops itself at its next tick, since
    // m_current is now -1.
    if (tool < 0)
        return;
    ::SetTimer(Hwnd(), kShowTimer, wasShown ? m_reshow : m_initial, nullptr);
    ::SetTimer(Hwnd(), kWatchTimer, kWatchPeriod, nullptr);
}

// Measures without drawing. The caller must have checked m_current, which indexes m_tools here. A
// width limit of 0 or less means no word wrapping.
CRect ToolTip::TextRect(CDC& dc) const
{
    const CString& text = m_tools[size_t(m_current)].text;
    UINT format = DT_CALCRECT | ((Style() & TTS_NOPREFIX) ? DT_NOPREFIX : 0);
    CRect rc(0, 0, m_maxWidth > 0 ? m_maxWidth : 0, 0);
    if (m_maxWidth > 0)
        format |= DT_WORDBREAK;
    dc.DrawText(text, &rc, format);
    return rc;
}

void ToolTip::Show()
{
    if (m_current < 0 || m_current >= int(m_tools.size()) || m_suppressed || !m_active)
        return;
    CDC measure;
    measure.CreateCompatibleDC(nullptr);
    measure.SelectObject(Font());
    CRect text = TextRect(measure);
    // Padding and a one-pixel frame are added on both sides: a text of 50 by 12 gives a window of
    // 60 by 18.
    int width = text.Width() + 2 * kPaddingX + 2;
    int height = text.Height() + 2 * kPaddingY + 2;
    POINT at;
    ::GetCursorPos(&at);
    at.y += kBelowPointer;
    // The inner max keeps the upper bound from falling below 0 when the tip is wider than the
    // screen, as std::clamp needs ordered bounds.
    at.x = std::clamp<LONG>(at.x, 0, std::max(0, GetSystemMetrics(SM_CXSCREEN) - width));
    // Without room below, the tip's bottom edge goes to the pointer's own height. On a screen 600
    // high with the pointer at 590 and a tip 18 high, 610 becomes 572.
    if (at.y + height > GetSystemMetrics(SM_CYSCREEN))
        at.y -= kBelowPointer + height;
    m_shown = true;
    ::SetWindowPos(Hwnd(), HWND_TOPMOST, at.x, at.y, width, height, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    Redraw();
    ::SetTimer(Hwnd(), kPopTimer, m_autoPop, nullptr);
}

// The timers are stopped even when nothing is shown, which cancels a tip still waiting to appear.
// m_current and the watch timer are left alone.
void ToolTip::Hide()
{
    ::KillTimer(Hwnd(), kShowTimer);
    ::KillTimer(Hwnd(), kPopTimer);
    if (!m_shown)
        return;
    m_shown = false;
    ::ShowWindow(Hwnd(), SW_HIDE);
}

void ToolTip::OnTimer(UINT_PTR id)
{
    switch (id) {
    case kShowTimer:
        ::KillTimer(Hwnd(), kShowTimer);
        // The pointer may have moved on without a relayed message since the timer was set.
        if (ToolUnderCursor() == m_current)
            Show();
        return;
    case kPopTimer:
        Hide();
        m_suppressed = true;
        return;
    case kWatchTimer:
        // The owner relays nothing once the pointer has left its windows: look for ourselves.
        if (m_current >= 0 && ToolUnderCursor() == m_current)
            return;
        // Forgetting the tool lets a return to it count as a new entry and start the show timer
        // again.
        Hide();
        m_current = -1;
        m_suppressed = false;
        ::KillTimer(Hwnd(), kWatchTimer);
        return;
    default:
        return;
    }
}

void ToolTip::OnMouse(UINT message, UINT, CPoint)
{
    if (message != WM_MOUSELEAVE)
        Hide();
}

LRESULT ToolTip::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* info = reinterpret_cast<TOOLINFO*>(lParam);
    switch (message) {
    case TTM_ACTIVATE:
        m_active = wParam != 0;
        if (!m_active) {
            Hide();
            m_current = -1;
        }
        return 0;
    case TTM_ADDTOOL:
        if (!info)
            return FALSE;
        m_tools.push_back(
            Tool { info->uFlags, info->hwnd, info->uId, info->rect, info->lpszText ? info->lpszText : "" });
        return TRUE;
    case TTM_DELTOOL:
        // m_current is reset whichever tool goes, because the tools behind the erased one move
        // down by an index.
        if (Tool* tool = FindTool(info)) {
            Hide();
            m_current = -1;
            m_tools.erase(m_tools.begin() + (tool - m_tools.data()));
        }
        return 0;
    case TTM_NEWTOOLRECT:
        if (Tool* tool = FindTool(info))
            tool->rect = info->rect;
        return 0;
    case TTM_UPDATETIPTEXT:
        if (Tool* tool = FindTool(info)) {
            tool->text = info->lpszText ? info->lpszText : "";
            // While m_shown is set, m_current is a valid index, so the order of the tests matters.
            // Showing again fits the window to the new text and restarts the pop timer.
            if (m_shown && tool == &m_tools[size_t(m_current)])
                Show();
        }
        return 0;
    case TTM_GETTEXT:
        // wParam carries the CString that receives the text, not a buffer size.
        if (Tool* tool = FindTool(info); tool && wParam)
            *reinterpret_cast<CString*>(wParam) = tool->text;
        return 0;
    case TTM_GETTOOLINFO:
        if (Tool* tool = FindTool(info)) {
            info->uFlags = tool->flags;
            info->rect = tool->rect;
            return TRUE;
        }
        return FALSE;
    case TTM_GETTOOLCOUNT:
        return LRESULT(m_tools.size());
    case TTM_RELAYEVENT:
        if (auto* msg = reinterpret_cast<const MSG*>(lParam))
            Relay(*msg);
        return 0;
    case TTM_SETMAXTIPWIDTH: {
        int old = m_maxWidth;
        m_maxWidth = int(lParam);
        return old;
    }
    case TTM_GETMAXTIPWIDTH:
        return m_maxWidth;
    case TTM_SETDELAYTIME: {
        // The low word is signed, and a negative value asks for delays derived from the
        // double-click time: with 500 ms these are 500 to appear, 5000 to stay and 100 to
        // reappear.
        int ms = short(LOWORD(UINT_PTR(lParam)));
        UINT value = ms < 0 ? GetDoubleClickTime() : UINT(ms);
        if (wParam == TTDT_INITIAL)
            m_initial = value;
        else if (wParam == TTDT_AUTOPOP)
            m_autoPop = ms < 0 ? value * 10 : value;
        else if (wParam == TTDT_RESHOW)
            m_reshow = ms < 0 ? value / 5 : value;
        else {
            m_initial = value;
            m_autoPop = value * 10;
            m_reshow = value / 5;
        }
        return 0;
    }
    case TTM_POP:
        Hide();
        return 0;
    default:
        return Control::Handle(message, wParam, lParam);
    }
}

void ToolTip::Paint(CDC& dc)
{
    CRect rc = ClientRect();
    dc.FillSolidRect(rc, GetSysColor(COLOR_INFOBK));
    dc.Draw3dRect(rc, GetSysColor(COLOR_WINDOWFRAME), GetSysColor(COLOR_WINDOWFRAME));
    if (m_current < 0 || m_current >= int(m_tools.size()))
        return;
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_INFOTEXT));
    // Takes off the same frame and padding that Show added, leaving the measured text size. The
    // format below has to agree with TextRect, or lines could break differently from how they were
    // measured.
    CRect text(rc.left + 1 + kPaddingX, rc.top + 1 + kPaddingY, rc.right - 1 - kPaddingX, rc.bottom - 1 - kPaddingY);
    UINT format = (Style() & TTS_NOPREFIX) ? DT_NOPREFIX : 0;
    if (m_maxWidth > 0)
        format |= DT_WORDBREAK;
    dc.DrawText(m_tools[size_t(m_current)].text, &text, format);
}

} // namespace wnd

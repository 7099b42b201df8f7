/*
 * Turns mouse, key and wheel input on a scroll bar into scroll messages for its parent, and
 * answers the SBM_ messages and Win32 scroll functions that set and read its state. Painting, hit
 * testing and dragging work from Measure, which turns range, page and position into pixels along
 * the bar. SetPos and SetRange keep m_pos between m_min and MaxPos; a drag works on m_trackPos
 * instead, so the parent must set the new position for the thumb to stay there. The mouse, timer
 * and capture handlers share m_pressed, the part being held. The global functions at the end hold
 * no state and forward to the control by SendMessage.
 */
#include "platform/wnd/controls/scroll_bar.h"
#include "platform/wnd/wheel_api.h"

#include "platform/wnd/controls/xp_theme.h"

#include <algorithm>

namespace wnd {

namespace {

    constexpr UINT_PTR kRepeatTimer = 1;
    // Milliseconds: the longer first wait lets a single click scroll once before the repeats
    // begin.
    constexpr UINT kFirstRepeat = 350;
    constexpr UINT kNextRepeat = 50;

} // namespace

// The last position still shows a full page: with a range of 0 to 99 and a page of 10 it is 99 - 9
// = 90. A page of 0 or 1 leaves m_max itself, and a page larger than the range gives m_min.
int ScrollBar::MaxPos() const { return std::max(m_min, m_max - std::max(int(m_page) - 1, 0)); }

// Works along the bar's length, whichever way it lies. For a bar 200 long and 16 thick, range 0 to
// 99, page 10 and pos 45, the arrows take 16 each and the track 168; the thumb is 168 * 10 / 100 =
// 16 long and starts at 16 + 45 * 152 / 90 = 92.
ScrollBar::Geometry ScrollBar::Measure(int pos) const
{
    CRect rc = ClientRect();
    Geometry g;
    g.length = IsVertical() ? rc.Height() : rc.Width();
    int thickness = IsVertical() ? rc.Width() : rc.Height();
    // On a bar too short for two square arrows they share its length, which leaves at most one
    // pixel of track.
    g.arrow = std::min(thickness, g.length / 2);
    int track = g.length - 2 * g.arrow;
    int range = m_max - m_min + 1;
    // A proportional thumb is kept at least 8 pixels long so that it can still be grabbed; without
    // a page it is as long as the bar is thick.
    int thumb = m_page > 0 ? std::max(int(track * int(m_page) / std::max(range, 1)), 8) : thickness;
    // A length of 0 means no thumb, and PartRect and Paint test for it.
    if (thumb > track || m_max <= m_min || !IsEnabled())
        thumb = 0;
    g.thumbLength = thumb;
    int span = MaxPos() - m_min;
    g.thumbStart = g.arrow + (span > 0 ? (std::clamp(pos, m_min, MaxPos()) - m_min) * (track - thumb) / span : 0);
    return g;
}

// Without a thumb the PageUp part takes the whole track and PageDown is empty, so the parts never
// overlap and PartAt finds at most one for a point.
RECT ScrollBar::PartRect(const Geometry& g, Part part) const
{
    int from = 0;
    int to = 0;
    switch (part) {
    case Part::LineUp:
        to = g.arrow;
        break;
    case Part::PageUp:
        from = g.arrow;
        to = g.thumbLength ? g.thumbStart : g.length - g.arrow;
        break;
    case Part::Thumb:
        from = g.thumbStart;
        to = g.thumbStart + g.thumbLength;
        break;
    case Part::PageDown:
        from = g.thumbLength ? g.thumbStart + g.thumbLength : g.length - g.arrow;
        to = g.length - g.arrow;
        break;
    case Part::LineDown:
        from = g.length - g.arrow;
        to = g.length;
        break;
    case Part::None:
        break;
    }
    CRect rc = ClientRect();
    return IsVertical() ? RECT { rc.left, from, rc.right, to } : RECT { from, rc.top, to, rc.bottom };
}

ScrollBar::Part ScrollBar::PartAt(CPoint pt) const
{
    if (!ClientRect().PtInRect(pt))
        return Part::None;
    Geometry g = Measure(m_pos);
    for (Part part : { Part::LineUp, Part::Thumb, Part::PageUp, Part::PageDown, Part::LineDown })
        if (PtInRect(PartRect(g, part), pt))
            return part;
    return Part::None;
}

// Returns the position held before, which SBM_SETPOS and SetScrollPos hand back to their caller.
int ScrollBar::SetPos(int pos, bool redraw)
{
    int old = m_pos;
    m_pos = std::clamp(pos, m_min, MaxPos());
    if (redraw)
        Redraw();
    return old;
}

void ScrollBar::SetRange(int minPos, int maxPos, bool redraw)
{
    m_min = minPos;
    // A maximum below the minimum becomes an empty range, so m_max >= m_min holds for the clamps
    // and for the page limit.
    m_max = std::max(minPos, maxPos);
    // The old position may lie outside the new range.
    m_pos = std::clamp(m_pos, m_min, MaxPos());
    if (redraw)
        Redraw();
}

void ScrollBar::Send(WORD code, int pos) const
{
    // The message has 16 bits for the position, so 70000 arrives as 4464. During a drag a parent
    // with a larger range can read the whole value from nTrackPos through GetScrollInfo.
    if (HWND parent = Parent())
        ::SendMessage(parent, IsVertical() ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, WORD(pos)), LPARAM(Hwnd()));
}

void ScrollBar::AlignToEdge()
{
    DWORD style = Style();
    // The top and bottom styles share their bits with the left and right ones, so this one test
    // serves both directions.
    if (!(style & (SBS_LEFTALIGN | SBS_RIGHTALIGN)))
        return;
    Window* w = Find(Hwnd());
    if (!w)
        return;
    RECT rc = w->rect;
    int size = GetSystemMetrics(IsVertical() ? SM_CXVSCROLL : SM_CYHSCROLL);
    // Keeps the chosen edge and moves the opposite one: a right-aligned bar made from 0 to 100
    // with a system width of 17 ends up from 83 to 100.
    if (IsVertical())
        rc = (style & SBS_LEFTALIGN) ? RECT { rc.left, rc.top, rc.left + size, rc.bottom }
                                     : RECT { rc.right - size, rc.top, rc.right, rc.bottom };
    else
        rc = (style & SBS_TOPALIGN) ? RECT { rc.left, rc.top, rc.right, rc.top + size }
                                    : RECT { rc.left, rc.bottom - size, rc.right, rc.bottom };
    ::SetWindowPos(Hwnd(), nullptr, rc.left, rc.top, RectWidth(rc), RectHeight(rc), SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT ScrollBar::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        AlignToEdge();
        return 0;
    case WM_MOUSEWHEEL:
        // A vertical bar scrolls its owner a line at a time, as its arrows do; a horizontal one leaves the
        // wheel to its parent.
        if (!IsVertical())
            return Control::Handle(message, wParam, lParam);
        // A wheel turn during a press is swallowed, so its line messages do not mix with those of
        // the drag or repeat.
        if (IsEnabled() && m_pressed == Part::None)
            ScrollByLines(Parent(), WM_VSCROLL, Hwnd(), WheelLines(wParam));
        return 0;
    case SBM_SETPOS:
        return SetPos(int(wParam), lParam != 0);
    case SBM_GETPOS:
        return m_pos;
    case SBM_GETSCROLLBARINFO: {
        auto* info = reinterpret_cast<SCROLLBARINFO*>(lParam);
        if (!info)
            return FALSE;
        // Reports the thumb where it is painted, which during a drag is the tracked position.
        Geometry g = Measure(m_pressed == Part::Thumb ? m_trackPos : m_pos);
        ::GetWindowRect(Hwnd(), &info->rcScrollBar);
        info->dxyLineButton = g.arrow;
        info->xyThumbTop = g.thumbStart;
        info->xyThumbBottom = g.thumbStart + g.thumbLength;
        return TRUE;
    }
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW:
        SetRange(int(wParam), int(lParam), message == SBM_SETRANGEREDRAW);
        return m_pos;
    case SBM_GETRANGE:
        if (wParam)
            *reinterpret_cast<int*>(wParam) = m_min;
        if (lParam)
            *reinterpret_cast<int*>(lParam) = m_max;
        return 0;
    case SBM_SETSCROLLINFO: {
        const auto* info = reinterpret_cast<const SCROLLINFO*>(lParam);
        if (!info)
            return m_pos;
        // The order matters: the page is limited by the new range, and the position is then
        // clamped by MaxPos, which depends on both.
        if (info->fMask & SIF_RANGE)
            SetRange(info->nMin, info->nMax, false);
        // A page holds at most as many units as the range, 100 for 0 to 99.
        if (info->fMask & SIF_PAGE)
            m_page = std::min<UINT>(info->nPage, UINT(m_max - m_min + 1));
        // A new page alone also moves MaxPos, so the current position is put through the clamp
        // again.
        if (info->fMask & (SIF_POS | SIF_PAGE))
            SetPos((info->fMask & SIF_POS) ? info->nPos : m_pos, false);
        if (wParam)
            Redraw();
        return m_pos;
    }
    case SBM_GETSCROLLINFO: {
        auto* info = reinterpret_cast<SCROLLINFO*>(lParam);
        if (!info)
            return FALSE;
        info->nMin = m_min;
        info->nMax = m_max;
        info->nPage = m_page;
        info->nPos = m_pos;
        info->nTrackPos = m_pressed == Part::Thumb ? m_trackPos : m_pos;
        return TRUE;
    }
    default:
        return Control::Handle(message, wParam, lParam);
    }
}

void ScrollBar::OnMouse(UINT message, UINT, CPoint pt)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        Part part = PartAt(pt);
        // A second press, such as a double click's, starts nothing while a part is still held.
        if (part == Part::None || m_pressed != Part::None)
            return;
        if ((Style() & WS_TABSTOP) && !HasFocus())
            ::SetFocus(Hwnd());
        m_pressed = part;
        m_pressedInside = true;
        ::SetCapture(Hwnd());
        // Set together with the capture; StopTracking takes it back when the press ends by release
        // or by loss of capture.
        Sys().mouseTracker = Hwnd();
        if (part == Part::Thumb) {
            m_trackPos = m_pos;
            // The distance from the thumb's start to the pointer is kept through the drag, so the
            // thumb does not jump to the pointer: a press at 100 on a thumb starting at 92 gives
            // 8.
            m_grabOffset = Along(pt) - Measure(m_pos).thumbStart;
            Redraw();
            Send(SB_THUMBTRACK, m_pos);
            return;
        }
        // The first scroll code goes out at once; the timer brings the later ones.
        Repeat();
        ::SetTimer(Hwnd(), kRepeatTimer, kFirstRepeat, nullptr);
        return;
    }
    case WM_MOUSEMOVE: {
        if (m_pressed == Part::None)
            return;
        if (m_pressed != Part::Thumb) {
            // Sliding off a held arrow or page area shows it released but does not end the press;
            // coming back resumes it.
            bool inside = PartAt(pt) == m_pressed;
            if (inside != m_pressedInside) {
                m_pressedInside = inside;
                Redraw();
            }
            return;
        }
        int pos = IsNearBar(pt) ? TrackPosAt(pt) : m_pos;
        // Moves too small to reach another position send nothing.
        if (pos == m_trackPos)
            return;
        m_trackPos = pos;
        Redraw();
        Send(SB_THUMBTRACK, pos);
        return;
    }
    case WM_LBUTTONUP: {
        if (m_pressed == Part::None)
            return;
        Part pressed = m_pressed;
        // Cleared before the capture is released, so that OnCaptureLost finds no press to cancel.
        // The local copy still tells whether a thumb was let go.
        m_pressed = Part::None;
        StopTracking();
        ::KillTimer(Hwnd(), kRepeatTimer);
        ::ReleaseCapture();
        // Sent before SB_ENDSCROLL, so the parent can set the final position before the redraw
        // below, which draws the thumb at m_pos again.
        if (pressed == Part::Thumb)
            Send(SB_THUMBPOSITION, m_trackPos);
        Send(SB_ENDSCROLL);
        Redraw();
        return;
    }
    default:
        return;
    }
}

bool ScrollBar::IsNearBar(CPoint pt) const
{
    // Well off the bar the thumb goes back to where the drag began; near it (eight thicknesses across,
    // two along) it follows the pointer.
    CRect near = ClientRect();
    // A vertical bar 16 wide accepts the pointer up to 128 pixels to either side and 32 beyond its
    // ends.
    int thickness = IsVertical() ? near.Width() : near.Height();
    if (IsVertical())
        near.InflateRect(8 * thickness, 2 * thickness);
    else
        near.InflateRect(2 * thickness, 8 * thickness);
    return near.PtInRect(pt) != FALSE;
}

// The reverse of the thumb placing in Measure, rounded to the nearest position. With that
// example's bar and a grab offset of 8, a pointer at 120 gives an offset of 120 - 8 - 16 = 96 and
// a position of (96 * 90 + 76) / 152 = 57. Where the thumb has no room to move the answer is
// m_min.
int ScrollBar::TrackPosAt(CPoint pt) const
{
    Geometry g = Measure(m_pos);
    int track = g.length - 2 * g.arrow - g.thumbLength;
    int span = MaxPos() - m_min;
    int offset = Along(pt) - m_grabOffset - g.arrow;
    return track > 0 ? m_min + (std::clamp(offset, 0, track) * span + track / 2) / track : m_min;
}

void ScrollBar::Repeat()
{
    switch (m_pressed) {
    case Part::LineUp:
        Send(SB_LINEUP);
        break;
    case Part::LineDown:
        Send(SB_LINEDOWN);
        break;
    case Part::PageUp:
        Send(SB_PAGEUP);
        break;
    case Part::PageDown:
        Send(SB_PAGEDOWN);
        break;
    default:
        break;
    }
}

void ScrollBar::OnTimer(UINT_PTR id)
{
    // A dragged thumb sends its messages from mouse moves, not from the timer.
    if (id != kRepeatTimer || m_pressed == Part::None || m_pressed == Part::Thumb)
        return;
    ::SetTimer(Hwnd(), kRepeatTimer, kNextRepeat, nullptr);
    POINT cursor;
    ::GetCursorPos(&cursor);
    ::ScreenToClient(Hwnd(), &cursor);
    // A page area stops repeating once the thumb has come to the pointer.
    if (PartAt(cursor) == m_pressed)
        Repeat();
}

void ScrollBar::OnCaptureLost()
{
    if (m_pressed == Part::None)
        return;
    // A lost capture cancels the press: a dragged thumb is drawn back at m_pos and no
    // SB_THUMBPOSITION is sent.
    m_pressed = Part::None;
    StopTracking();
    ::KillTimer(Hwnd(), kRepeatTimer);
    Redraw();
}

void ScrollBar::StopTracking() const
{
    // Clears the tracker if it is still this bar, so that tracking begun by another window is left
    // alone.
    if (Sys().mouseTracker == Hwnd())
        Sys().mouseTracker = nullptr;
}

// Left and right act as up and down do, whichever way the bar lies. Both the press and the release
// of a scroll key count as handled; other keys are left to the caller.
bool ScrollBar::OnKey(UINT message, UINT vk, LPARAM)
{
    WORD code = 0;
    switch (vk) {
    case VK_UP:
    case VK_LEFT:
        code = SB_LINEUP;
        break;
    case VK_DOWN:
    case VK_RIGHT:
        code = SB_LINEDOWN;
        break;
    case VK_PRIOR:
        code = SB_PAGEUP;
        break;
    case VK_NEXT:
        code = SB_PAGEDOWN;
        break;
    case VK_HOME:
        code = SB_TOP;
        break;
    case VK_END:
        code = SB_BOTTOM;
        break;
    default:
        return false;
    }
    if (message == WM_KEYDOWN) {
        m_keyScrolling = true;
        Send(code);
    } else if (message == WM_KEYUP && m_keyScrolling) {
        // A release whose press never reached this bar, as when the focus arrived with the key
        // already down, sends no SB_ENDSCROLL.
        m_keyScrolling = false;
        Send(SB_ENDSCROLL);
    }
    return true;
}

void ScrollBar::Paint(CDC& dc)
{
    bool vertical = IsVertical();
    int pos = m_pressed == Part::Thumb ? m_trackPos : m_pos;
    Geometry g = Measure(pos);
    xp::ScrollTrack(dc, ClientRect(), vertical);
    bool enabled = IsEnabled();
    auto look = [&](Part part) {
        if (!enabled)
            return xp::Look::Disabled;
        // The thumb looks pressed for the whole drag, the arrows just while the pointer is over
        // them.
        return m_pressed == part && (m_pressedInside || part == Part::Thumb) ? xp::Look::Pressed : xp::Look::Normal;
    };
    for (Part page : { Part::PageUp, Part::PageDown })
        if (m_pressed == page && m_pressedInside)
            dc.FillSolidRect(PartRect(g, page), RGB(200, 198, 186));
    xp::ArrowButton(dc, PartRect(g, Part::LineUp), vertical ? xp::Arrow::Up : xp::Arrow::Left, look(Part::LineUp));
    xp::ArrowButton(
        dc, PartRect(g, Part::LineDown), vertical ? xp::Arrow::Down : xp::Arrow::Right, look(Part::LineDown));
    if (g.thumbLength)
        xp::ScrollThumb(dc, PartRect(g, Part::Thumb), vertical, look(Part::Thumb));
}

} // namespace wnd

namespace {

// Gives the window back if it is asked for as SB_CTL and is a ScrollBar; otherwise null, on which
// the functions below return 0 or FALSE.
HWND ScrollControl(HWND hwnd, int bar)
{
    return bar == SB_CTL && wnd::Control::Of<wnd::ScrollBar>(hwnd) ? hwnd : nullptr;
}

} // namespace

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw)
{
    HWND control = ScrollControl(hwnd, bar);
    return control ? int(SendMessage(control, SBM_SETPOS, WPARAM(pos), redraw)) : 0;
}

BOOL GetScrollBarInfo(HWND hwnd, LONG object, SCROLLBARINFO* info)
{
    // OBJID_CLIENT names the control itself; the objects for a window's own standard bars get
    // FALSE.
    HWND control = object == OBJID_CLIENT ? ScrollControl(hwnd, SB_CTL) : nullptr;
    return control ? BOOL(SendMessage(control, SBM_GETSCROLLBARINFO, 0, LPARAM(info))) : FALSE;
}

int GetScrollPos(HWND hwnd, int bar)
{
    HWND control = ScrollControl(hwnd, bar);
    return control ? int(SendMessage(control, SBM_GETPOS, 0, 0)) : 0;
}

BOOL SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw)
{
    HWND control = ScrollControl(hwnd, bar);
    if (!control)
        return FALSE;
    SendMessage(control, redraw ? SBM_SETRANGEREDRAW : SBM_SETRANGE, WPARAM(minPos), LPARAM(maxPos));
    return TRUE;
}

BOOL GetScrollRange(HWND hwnd, int bar, int* minPos, int* maxPos)
{
    HWND control = ScrollControl(hwnd, bar);
    if (!control)
        return FALSE;
    SendMessage(control, SBM_GETRANGE, WPARAM(minPos), LPARAM(maxPos));
    return TRUE;
}

int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO* info, BOOL redraw)
{
    HWND control = ScrollControl(hwnd, bar);
    // The result is the position after clamping, which may differ from the nPos asked for.
    return control ? int(SendMessage(control, SBM_SETSCROLLINFO, WPARAM(redraw), LPARAM(info))) : 0;
}

BOOL GetScrollInfo(HWND hwnd, int bar, SCROLLINFO* info)
{
    HWND control = ScrollControl(hwnd, bar);
    return control ? BOOL(SendMessage(control, SBM_GETSCROLLINFO, 0, LPARAM(info))) : FALSE;
}

/*
 * Turns mouse, key and timer input into moves of a thumb, nearly all of the work passing through
 * MoveBy, which clamps the position, may ask the parent, stores it, redraws and then reports it.
 * TrackbarPartsOf maps positions to pixels and PosAt maps pixels back, so both must reckon the
 * channel's length alike. m_action holds the mouse action from the press until EndAction, which
 * both the button's release and a loss of capture reach. Positions set by message are clamped too,
 * but are not reported to the parent.
 */
#include "platform/wnd/controls/trackbar.h"

#include "platform/gfx/sys_colors.h"
#include "platform/wnd/controls/xp_theme.h"

#include <algorithm>

namespace wnd {

namespace {

    // Breadth runs along the channel and length across it, in both orientations.
    constexpr int kThumbBreadth = 11;
    constexpr int kMaxThumbLength = 21;
    // The thumb's centre travels the channel, so this margin must be at least half the thumb's
    // breadth for the thumb to stay inside the client area at both ends.
    constexpr int kChannelMargin = 8;
    constexpr int kChannelThickness = 4;
    constexpr UINT_PTR kRepeatTimer = 1;
    constexpr UINT kFirstRepeat = 400;
    constexpr UINT kNextRepeat = 100;

} // namespace

TrackbarParts TrackbarPartsOf(const CRect& rc, int min, int max, int pos, bool vertical)
{
    auto thumbAt = [&](int at) {
        int cross = vertical ? rc.Width() : rc.Height();
        // Six pixels of the cross size are left free, within limits: a control 20 high gets a
        // thumb of 14, one 30 high gets the full 21.
        int length = std::clamp(cross - 6, 6, kMaxThumbLength);
        int start = 2;
        int channelLength = (vertical ? rc.Height() : rc.Width()) - 2 * kChannelMargin - 1;
        int span = max - min;
        // An empty range puts the thumb at the channel's start and avoids a division by zero. For
        // a width of 117 the channel length is 100, so position 25 of 0 to 100 has its centre at
        // 33 and the thumb spans 28 to 39.
        int centre
            = kChannelMargin + (span > 0 ? (std::clamp(at, min, max) - min) * std::max(channelLength, 0) / span : 0);
        int from = centre - kThumbBreadth / 2;
        return vertical
            ? CRect(rc.left + start, rc.top + from, rc.left + start + length, rc.top + from + kThumbBreadth)
            : CRect(rc.left + from, rc.top + start, rc.left + from + kThumbBreadth, rc.top + start + length);
    };
    TrackbarParts parts { .channel = {}, .thumb = thumbAt(pos) };
    // Only the thumb's place across the control is used to centre the channel, so any position
    // would serve. The max calls below keep the channel at least one pixel long in a tiny control.
    CRect first = thumbAt(min);
    if (vertical) {
        int x = first.left + (first.Width() - kChannelThickness) / 2;
        parts.channel = CRect(x, rc.top + kChannelMargin, x + kChannelThickness,
            std::max<LONG>(rc.bottom - kChannelMargin, rc.top + kChannelMargin + 1));
    } else {
        int y = first.top + (first.Height() - kChannelThickness) / 2;
        parts.channel = CRect(rc.left + kChannelMargin, y,
            std::max<LONG>(rc.right - kChannelMargin, rc.left + kChannelMargin + 1), y + kChannelThickness);
    }
    return parts;
}

CRect Trackbar::ChannelRect() const { return TrackbarPartsOf(ClientRect(), m_min, m_max, m_pos, IsVertical()).channel; }

CRect Trackbar::ThumbRect(int pos) const
{
    return TrackbarPartsOf(ClientRect(), m_min, m_max, pos, IsVertical()).thumb;
}

// The inverse of the thumb's placing, rounded to the nearest position by adding half the channel
// length. With a range of 0 to 10 and a length of 100, offset 24 gives 2 and offset 26 gives 3.
// Points beyond the channel give its end positions.
int Trackbar::PosAt(CPoint pt) const
{
    CRect rc = ClientRect();
    int channelLength = (IsVertical() ? rc.Height() : rc.Width()) - 2 * kChannelMargin - 1;
    if (channelLength <= 0)
        return m_min;
    int offset = std::clamp(Along(pt) - kChannelMargin, 0, channelLength);
    return m_min + (offset * (m_max - m_min) + channelLength / 2) / channelLength;
}

// The parent handles the message before this returns. Only the low 16 bits of the position fit, so
// 70000 arrives as 4464; TBM_GETPOS gives the whole value.
void Trackbar::Send(WORD code, int pos) const
{
    if (HWND parent = Parent())
        ::SendMessage(parent, IsVertical() ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, WORD(pos)), LPARAM(Hwnd()));
}

bool Trackbar::MoveBy(WORD code, int pos)
{
    pos = std::clamp(pos, m_min, m_max);
    // The parent is asked while m_pos still holds the old position, and a nonzero answer leaves
    // everything as it was.
    if (Style() & TBS_NOTIFYBEFOREMOVE) {
        NMTRBTHUMBPOSCHANGING changing;
        changing.dwPos = DWORD(pos);
        changing.nReason = code;
        if (Notify(TRBN_THUMBPOSCHANGING, changing.hdr))
            return false;
    }
    bool moved = pos != m_pos;
    m_pos = pos;
    if (moved)
        Redraw();
    // Only the two thumb codes carry the position; the others send 0, and the parent can read the
    // new value with TBM_GETPOS, as it is already stored. The message goes out even when the
    // clamped position did not change.
    bool withPos = code == TB_THUMBTRACK || code == TB_THUMBPOSITION;
    Send(code, withPos ? pos : 0);
    return moved;
}

// Reads the live pointer, since a timer tick brings no point. A page is cut short at the pointer's
// position: from 20 with a page of 20 and the pointer at 30, the thumb goes to 30, not 40.
void Trackbar::PageTowardPointer()
{
    POINT cursor;
    ::GetCursorPos(&cursor);
    ::ScreenToClient(Hwnd(), &cursor);
    CRect thumb = ThumbRect(m_pos);
    int at = Along(cursor);
    int thumbFrom = IsVertical() ? thumb.top : thumb.left;
    int thumbTo = IsVertical() ? thumb.bottom : thumb.right;
    // The paging stops once the thumb has come under the pointer.
    if (at < thumbFrom)
        MoveBy(TB_PAGEUP, std::max(m_pos - Page(), PosAt(cursor)));
    else if (at >= thumbTo)
        MoveBy(TB_PAGEDOWN, std::min(m_pos + Page(), PosAt(cursor)));
}

void Trackbar::EndAction()
{
    if (m_action == Action::None)
        return;
    // The action is cleared before anything is sent or released, so that the capture loss caused
    // by ReleaseCapture below re-enters this method and returns at once.
    Action ended = m_action;
    m_action = Action::None;
    ::KillTimer(Hwnd(), kRepeatTimer);
    // Kept in a local because the parent may destroy the control while handling TB_ENDTRACK; the
    // check that follows must not read a member.
    HWND self = Hwnd();
    if (ended == Action::Dragging)
        Send(TB_THUMBPOSITION, m_pos);
    Send(TB_ENDTRACK);
    if (!::IsWindow(self))
        return;
    if (HasCapture())
        ::ReleaseCapture();
    NMHDR released;
    Notify(NM_RELEASEDCAPTURE, released);
    Redraw();
}

LRESULT Trackbar::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case TBM_GETPOS:
        return m_pos;
    case TBM_GETRANGEMIN:
        return m_min;
    case TBM_GETRANGEMAX:
        return m_max;
    case TBM_SETPOS:
        m_pos = std::clamp(int(lParam), m_min, m_max);
        if (wParam)
            Redraw();
        return 0;
    case TBM_SETRANGE:
    case TBM_SETRANGEMIN:
    case TBM_SETRANGEMAX:
        // TBM_SETRANGE packs both ends as signed 16-bit words, while the other two messages carry
        // a full int.
        if (message == TBM_SETRANGE) {
            m_min = short(LOWORD(UINT_PTR(lParam)));
            m_max = short(HIWORD(UINT_PTR(lParam)));
        } else {
            (message == TBM_SETRANGEMIN ? m_min : m_max) = int(lParam);
        }
        // Keeps the bounds in order for every later std::clamp. Raising the minimum to 150 over a
        // maximum of 100 gives 150 to 150, so the maximum has to be set afterwards.
        m_max = std::max(m_max, m_min);
        m_pos = std::clamp(m_pos, m_min, m_max);
        if (wParam)
            Redraw();
        return 0;
    case TBM_SETTICFREQ:
        // Paint adds this to a position until it reaches the maximum, so a step of 0 would never
        // end.
        m_ticFreq = std::max(int(wParam), 1);
        Invalidate();
        return 0;
    case TBM_SETPAGESIZE: {
        // The effective size is returned: with no size set, a range of 0 to 100 pages by 20.
        // Setting 0 or less brings that default back.
        int old = Page();
        m_page = int(lParam);
        return old;
    }
    case TBM_GETPAGESIZE:
        return Page();
    case TBM_SETLINESIZE: {
        int old = m_line;
        m_line = int(lParam);
        return old;
    }
    case TBM_GETLINESIZE:
        return m_line;
    case TBM_GETTHUMBRECT:
    case TBM_GETCHANNELRECT:
        if (lParam)
            *reinterpret_cast<RECT*>(lParam) = message == TBM_GETTHUMBRECT ? ThumbRect(m_pos) : ChannelRect();
        return 0;
    default:
        return Control::Handle(message, wParam, lParam);
    }
}

void Trackbar::OnMouse(UINT message, UINT, CPoint pt)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (m_action != Action::None)
            return;
        if (!HasFocus())
            ::SetFocus(Hwnd());
        ::SetCapture(Hwnd());
        if (ThumbRect(m_pos).PtInRect(pt)) {
            m_action = Action::Dragging;
            // Remembering where the thumb was gripped keeps it from jumping to the pointer.
            // Gripped at 36 with its centre at 33, it has its centre at 43 when the pointer
            // reaches 46.
            m_grabOffset = Along(pt) - Along(ThumbRect(m_pos).CenterPoint());
            Redraw();
            return;
        }
        m_action = Action::Paging;
        PageTowardPointer();
        ::SetTimer(Hwnd(), kRepeatTimer, kFirstRepeat, nullptr);
        return;
    case WM_MOUSEMOVE:
        if (m_action == Action::Dragging) {
            CPoint centre = pt;
            (IsVertical() ? centre.y : centre.x) -= m_grabOffset;
            int pos = PosAt(centre);
            // Pointer moves that stay within one position are not reported.
            if (pos != m_pos)
                MoveBy(TB_THUMBTRACK, pos);
        }
        return;
    case WM_LBUTTONUP:
        EndAction();
        return;
    default:
        return;
    }
}

void Trackbar::OnTimer(UINT_PTR id)
{
    // A tick that arrives after the paging has ended is ignored. Setting the timer again under the
    // same id replaces the longer first delay with the shorter one.
    if (id != kRepeatTimer || m_action != Action::Paging)
        return;
    ::SetTimer(Hwnd(), kRepeatTimer, kNextRepeat, nullptr);
    PageTowardPointer();
}

void Trackbar::OnCaptureLost() { EndAction(); }

bool Trackbar::OnKey(UINT message, UINT vk, LPARAM)
{
    WORD code = 0;
    int pos = m_pos;
    switch (vk) {
    case VK_LEFT:
    case VK_UP:
        code = TB_LINEUP;
        pos -= m_line;
        break;
    case VK_RIGHT:
    case VK_DOWN:
        code = TB_LINEDOWN;
        pos += m_line;
        break;
    case VK_PRIOR:
        code = TB_PAGEUP;
        pos -= Page();
        break;
    case VK_NEXT:
        code = TB_PAGEDOWN;
        pos += Page();
        break;
    case VK_HOME:
        code = TB_TOP;
        pos = m_min;
        break;
    case VK_END:
        code = TB_BOTTOM;
        pos = m_max;
        break;
    default:
        return false;
    }
    // Holding a key gives a move for each WM_KEYDOWN and one TB_ENDTRACK at the release. A release
    // whose press did not come here sends nothing. The position may be out of range at this point;
    // MoveBy clamps it.
    if (message == WM_KEYDOWN) {
        m_keyMoving = true;
        MoveBy(code, pos);
    } else if (message == WM_KEYUP && m_keyMoving) {
        m_keyMoving = false;
        Send(TB_ENDTRACK);
    }
    return true;
}

void Trackbar::Paint(CDC& dc)
{
    FillBackground(dc, AskColours(dc, WM_CTLCOLORSTATIC));
    xp::TrackbarChannel(dc, ChannelRect());
    DWORD style = Style();
    CRect thumb = ThumbRect(m_pos);
    if (!(style & TBS_NOTICKS)) {
        CRect rc = ClientRect();
        int channelLength = (IsVertical() ? rc.Height() : rc.Width()) - 2 * kChannelMargin - 1;
        // At least 1, so that an empty range divides safely and puts both end ticks on the same
        // spot.
        int span = std::max(m_max - m_min, 1);
        int tickAt = (IsVertical() ? thumb.right : thumb.bottom) + 2;
        auto tick = [&](int pos) {
            // The same mapping as the thumb's centre, so a tick lines up with the middle of the
            // thumb at that position.
            int along = kChannelMargin + (pos - m_min) * channelLength / span;
            if (IsVertical())
                dc.FillSolidRect(tickAt, along, 3, 1, GetSysColor(COLOR_3DDKSHADOW));
            else
                dc.FillSolidRect(along, tickAt, 1, 3, GetSysColor(COLOR_3DDKSHADOW));
        };
        tick(m_min);
        tick(m_max);
        if (style & TBS_AUTOTICKS)
            for (int pos = m_min + m_ticFreq; pos < m_max; pos += m_ticFreq)
                tick(pos);
    }
    if (style & TBS_NOTHUMB)
        return;
    xp::Look look
        = !IsEnabled() ? xp::Look::Disabled : (m_action == Action::Dragging ? xp::Look::Pressed : xp::Look::Normal);
    xp::TrackbarThumb(dc, thumb, IsVertical(), look);
    if (HasFocus()) {
        CRect focus = ClientRect();
        xp::FocusRect(dc, focus);
    }
}

} // namespace wnd

/*
 * Steps a number with two arrows and keeps it matched to the text of a buddy window. Mouse
 * presses, the repeat timer and arrow keys taken from a buddy edit all go through Step, which
 * rereads the buddy, offers the change to the parent, applies the range, writes the text back and
 * sends a scroll message. With UDS_SETBUDDYINT the buddy's text takes precedence over m_pos
 * whenever it reads as a number in range. The lower limit may be the larger number, so range
 * checks order the two first, while Step takes its direction from them as given.
 */
#include "platform/wnd/controls/up_down.h"

#include "platform/wnd/controls/edit.h"
#include "platform/wnd/controls/xp_theme.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace wnd {

namespace {

    constexpr UINT_PTR kRepeatTimer = 1;
    constexpr UINT kFirstRepeat = 500;
    constexpr UINT kNextRepeat = 100;

    std::string WithThousands(int value)
    {
        // Widened before negating, as the smallest int has no positive counterpart in an int.
        std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
        std::string out;
        for (size_t i = 0; i < digits.size(); ++i) {
            // A comma goes in where the digits still to come are a multiple of three: 1234567 gets
            // one before the 2 and one before the 5.
            if (i > 0 && (digits.size() - i) % 3 == 0)
                out += ',';
            out += digits[i];
        }
        return value < 0 ? "-" + out : out;
    }

} // namespace

// Gives no value for an empty text, a character that is not a digit of the base, or a number
// outside the range. A minus sign is accepted in base 10 only.
std::optional<int> UpDown::BuddyValue() const
{
    CString text;
    ::GetWindowText(m_buddy, text);
    std::string s = text.Trim().str();
    // Commas are dropped wherever they stand, so 1,234 reads as 1234.
    if (!(Style() & UDS_NOTHOUSANDS) && m_base == 10)
        s.erase(std::remove(s.begin(), s.end(), ','), s.end());
    bool negative = !s.empty() && s[0] == '-' && m_base == 10;
    size_t at = negative ? 1 : 0;
    if (m_base == 16 && s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X'))
        at = 2;
    if (at >= s.size())
        return std::nullopt;
    long long value = 0;
    for (; at < s.size(); ++at) {
        int digit = std::isdigit(static_cast<unsigned char>(s[at]))
            ? s[at] - '0'
            : (m_base == 16 && std::isxdigit(static_cast<unsigned char>(s[at])) ? std::tolower(s[at]) - 'a' + 10 : -1);
        // Testing before the multiplication keeps value well within a long long however many
        // digits follow. A number that grows past an int in the last step is caught by the range
        // check below.
        if (digit < 0 || value > 0x7FFFFFFF)
            return std::nullopt;
        value = value * m_base + digit;
    }
    value = negative ? -value : value;
    if (value < std::min(m_lower, m_upper) || value > std::max(m_lower, m_upper))
        return std::nullopt;
    return int(value);
}

void UpDown::WriteBuddy() const
{
    if (!(Style() & UDS_SETBUDDYINT) || !::IsWindow(m_buddy))
        return;
    std::string text;
    if (m_base == 16) {
        char buffer[16];
        // At least four digits, padded with zeros: 31 is written as 0x001F.
        std::snprintf(buffer, sizeof buffer, "0x%04X", unsigned(m_pos));
        text = buffer;
    } else {
        text = (Style() & UDS_NOTHOUSANDS) ? std::to_string(m_pos) : WithThousands(m_pos);
    }
    ::SetWindowText(m_buddy, text.c_str());
}

void UpDown::SetBuddy(HWND buddy)
{
    m_buddy = ::IsWindow(buddy) ? buddy : nullptr;
    if (!m_buddy)
        return;
    if (Edit* edit = Control::Of<Edit>(m_buddy); edit && (Style() & UDS_ARROWKEYS)) {
        HWND self = Hwnd();
        // The filter holds the window handle and looks the control up at each key, so it does not
        // depend on this object still being there. Up and down are claimed for every message; a
        // key press steps, and its release sends SB_ENDSCROLL as the mouse button's does.
        edit->SetKeyFilter([self](UINT message, UINT vk) {
            if (vk != VK_UP && vk != VK_DOWN)
                return false;
            if (UpDown* upDown = Control::Of<UpDown>(self)) {
                if (message == WM_KEYDOWN)
                    upDown->Step(vk == VK_UP ? Arrow::Up : Arrow::Down);
                else if (message == WM_KEYUP && upDown->Parent())
                    ::SendMessage(
                        upDown->Parent(), upDown->IsHorizontal() ? WM_HSCROLL : WM_VSCROLL, SB_ENDSCROLL, LPARAM(self));
            }
            return true;
        });
    }
    if (!(Style() & (UDS_ALIGNLEFT | UDS_ALIGNRIGHT)))
        return;
    // The control takes the buddy's height and a place inside its left or right edge.
    Window* b = Find(m_buddy);
    Window* self = Find(Hwnd());
    if (!b || !self)
        return;
    // Both new places are worked out from this copy, taken before either window moves. With a
    // buddy from 10 to 110 and a control 20 wide aligned right, the control goes to 90 and the
    // buddy keeps 10 to 90.
    RECT around = b->rect;
    int width = RectWidth(self->rect);
    bool right = (Style() & UDS_ALIGNRIGHT) != 0;
    int x = right ? around.right - width : around.left;
    ::SetWindowPos(Hwnd(), nullptr, x, around.top, width, RectHeight(around), SWP_NOZORDER | SWP_NOACTIVATE);
    ::SetWindowPos(m_buddy, nullptr, right ? around.left : around.left + width, around.top, RectWidth(around) - width,
        RectHeight(around), SWP_NOZORDER | SWP_NOACTIVATE);
}

int UpDown::Increment() const
{
    // Whole seconds since the press; the unsigned subtraction stays right when the tick count
    // wraps round.
    DWORD held = (::GetTickCount() - m_pressTime) / 1000;
    UINT step = m_accel.empty() ? 1 : m_accel.front().nInc;
    // The last entry whose time has come wins, so entries must stand in ascending order of nSec.
    // With 1 from 0 s, 5 from 2 s and 20 from 5 s, holding for 3 s steps by 5.
    for (const UDACCEL& a : m_accel)
        if (a.nSec <= held)
            step = a.nInc;
    return int(std::max<UINT>(step, 1));
}

void UpDown::Step(Arrow arrow)
{
    // Takes up what the user has typed since the last step; a text that gives no value leaves
    // m_pos as it was.
    if (Style() & UDS_SETBUDDYINT)
        if (std::optional<int> value = ::IsWindow(m_buddy) ? BuddyValue() : std::nullopt)
            m_pos = *value;
    // With a lower limit of 100 and an upper of 0, the up arrow counts down.
    int towardUpper = m_upper >= m_lower ? 1 : -1;
    NMUPDOWN change;
    change.iPos = m_pos;
    change.iDelta = (arrow == Arrow::Up ? towardUpper : -towardUpper) * Increment();
    HWND self = Hwnd();
    // A nonzero answer refuses the step. The handler may also destroy the control, hence the check
    // of the saved handle before any member is used again.
    if (Notify(UDN_DELTAPOS, change.hdr) || !::IsWindow(self))
        return;
    int low = std::min(m_lower, m_upper);
    int high = std::max(m_lower, m_upper);
    // The delta is read back from the structure, so a change the parent made to it takes effect.
    int next = m_pos + change.iDelta;
    // Wrapping lands on the opposite end without carrying the excess: in 0 to 100, a step of 5
    // from 98 gives 0 with UDS_WRAP and 100 without.
    if (next < low || next > high)
        next = (Style() & UDS_WRAP) ? (next < low ? high : low) : std::clamp(next, low, high);
    // The buddy is rewritten only on a change, but the parent gets its scroll message either way.
    bool moved = next != m_pos;
    m_pos = next;
    if (moved)
        WriteBuddy();
    if (HWND parent = Parent())
        ::SendMessage(
            parent, IsHorizontal() ? WM_HSCROLL : WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, WORD(m_pos)), LPARAM(self));
}

LRESULT UpDown::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        if (Style() & UDS_AUTOBUDDY)
            SetBuddy(::GetWindow(Hwnd(), GW_HWNDNEXT));
        return 0;
    case UDM_SETRANGE:
        // The upper limit is in the low word and the lower in the high word, both signed. The
        // position is not clamped here; the next UDM_SETPOS or completed step brings it into
        // range.
        m_upper = short(LOWORD(UINT_PTR(lParam)));
        m_lower = short(HIWORD(UINT_PTR(lParam)));
        return 0;
    case UDM_SETRANGE32:
        m_lower = int(wParam);
        m_upper = int(lParam);
        return 0;
    case UDM_GETRANGE:
        return MAKELONG(WORD(m_upper), WORD(m_lower));
    case UDM_GETRANGE32:
        if (wParam)
            *reinterpret_cast<int*>(wParam) = m_lower;
        if (lParam)
            *reinterpret_cast<int*>(lParam) = m_upper;
        return 0;
    case UDM_SETPOS:
    case UDM_SETPOS32: {
        int old = m_pos;
        int pos = message == UDM_SETPOS ? short(LOWORD(UINT_PTR(lParam))) : int(lParam);
        m_pos = std::clamp(pos, std::min(m_lower, m_upper), std::max(m_lower, m_upper));
        WriteBuddy();
        return old;
    }
    case UDM_GETPOS:
    case UDM_GETPOS32: {
        bool error = false;
        // When the text gives no value, the last good position is returned with the error flag
        // set. Without UDS_SETBUDDYINT or a living buddy there is nothing to read and no error.
        if ((Style() & UDS_SETBUDDYINT) && ::IsWindow(m_buddy)) {
            std::optional<int> value = BuddyValue();
            error = !value;
            if (value)
                m_pos = *value;
        }
        if (message == UDM_GETPOS32) {
            if (lParam)
                *reinterpret_cast<BOOL*>(lParam) = error ? TRUE : FALSE;
            return m_pos;
        }
        return MAKELONG(WORD(m_pos), WORD(error ? 1 : 0));
    }
    case UDM_SETBUDDY: {
        HWND old = m_buddy;
        SetBuddy(HWND(wParam));
        return LRESULT(old);
    }
    case UDM_GETBUDDY:
        return LRESULT(m_buddy);
    case UDM_SETACCEL:
        if (!lParam || !wParam)
            return FALSE;
        // The entries are copied, so the caller's array need not outlive the call.
        m_accel.assign(reinterpret_cast<const UDACCEL*>(lParam), reinterpret_cast<const UDACCEL*>(lParam) + wParam);
        return TRUE;
    case UDM_GETACCEL: {
        // Copies no more than the caller has room for but returns the full count, so a call with a
        // count of 0 tells how much room is needed.
        size_t count = std::min(size_t(wParam), m_accel.size());
        if (lParam)
            std::copy_n(m_accel.begin(), count, reinterpret_cast<UDACCEL*>(lParam));
        return LRESULT(m_accel.size());
    }
    case UDM_SETBASE: {
        int old = m_base;
        // Returning 0, which is never a base in use, marks the refusal.
        if (wParam != 10 && wParam != 16)
            return 0;
        m_base = int(wParam);
        return old;
    }
    case UDM_GETBASE:
        return m_base;
    default:
        return Control::Handle(message, wParam, lParam);
    }
}

// The halves meet without overlapping, and an odd pixel goes to the second: a height of 21 gives
// 10 to the up arrow and 11 to the down arrow. When horizontal, up is the right half.
CRect UpDown::ArrowRect(Arrow arrow) const
{
    CRect rc = ClientRect();
    if (IsHorizontal()) {
        int middle = rc.left + rc.Width() / 2;
        return arrow == Arrow::Up ? CRect(middle, rc.top, rc.right, rc.bottom)
                                  : CRect(rc.left, rc.top, middle, rc.bottom);
    }
    int middle = rc.top + rc.Height() / 2;
    return arrow == Arrow::Up ? CRect(rc.left, rc.top, rc.right, middle) : CRect(rc.left, middle, rc.right, rc.bottom);
}

UpDown::Arrow UpDown::ArrowAt(CPoint pt) const
{
    if (ArrowRect(Arrow::Up).PtInRect(pt))
        return Arrow::Up;
    return ArrowRect(Arrow::Down).PtInRect(pt) ? Arrow::Down : Arrow::None;
}

void UpDown::OnMouse(UINT message, UINT, CPoint pt)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        Arrow arrow = ArrowAt(pt);
        if (arrow == Arrow::None || m_pressed != Arrow::None)
            return;
        // The pressed state and time are set before Step, because Increment measures from
        // m_pressTime. The first step comes at once, the next after kFirstRepeat, and the rest at
        // kNextRepeat.
        m_pressed = arrow;
        m_pressedInside = true;
        m_pressTime = ::GetTickCount();
        ::SetCapture(Hwnd());
        Redraw();
        Step(arrow);
        ::SetTimer(Hwnd(), kRepeatTimer, kFirstRepeat, nullptr);
        return;
    }
    case WM_MOUSEMOVE:
        // Repaints only when the pointer crosses the edge of the pressed arrow, which switches the
        // stepping off or on again.
        if (m_pressed != Arrow::None && (ArrowAt(pt) == m_pressed) != m_pressedInside) {
            m_pressedInside = !m_pressedInside;
            Redraw();
        }
        return;
    case WM_LBUTTONUP: {
        if (m_pressed == Arrow::None)
            return;
        // Cleared before the capture is released, so that OnCaptureLost finds nothing pressed and
        // returns.
        m_pressed = Arrow::None;
        ::KillTimer(Hwnd(), kRepeatTimer);
        ::ReleaseCapture();
        Redraw();
        if (HWND parent = Parent())
            ::SendMessage(parent, IsHorizontal() ? WM_HSCROLL : WM_VSCROLL, MAKEWPARAM(SB_ENDSCROLL, WORD(m_pos)),
                LPARAM(Hwnd()));
        return;
    }
    default:
        return;
    }
}

void UpDown::OnTimer(UINT_PTR id)
{
    if (id != kRepeatTimer || m_pressed == Arrow::None)
        return;
    ::SetTimer(Hwnd(), kRepeatTimer, kNextRepeat, nullptr);
    // The timer keeps running while the pointer is off the arrow, so stepping resumes when it
    // comes back.
    if (m_pressedInside)
        Step(m_pressed);
}

// Capture taken away during a press ends the repeat without a message to the parent.
void UpDown::OnCaptureLost()
{
    if (m_pressed == Arrow::None)
        return;
    m_pressed = Arrow::None;
    ::KillTimer(Hwnd(), kRepeatTimer);
    Redraw();
}

void UpDown::Paint(CDC& dc)
{
    auto look = [&](Arrow arrow) {
        if (!IsEnabled())
            return xp::Look::Disabled;
        return m_pressed == arrow && m_pressedInside ? xp::Look::Pressed : xp::Look::Normal;
    };
    // The arrow that points right when horizontal is the up one, in keeping with the halves
    // ArrowRect gives.
    xp::ArrowButton(dc, ArrowRect(Arrow::Up), IsHorizontal() ? xp::Arrow::Right : xp::Arrow::Up, look(Arrow::Up));
    xp::ArrowButton(dc, ArrowRect(Arrow::Down), IsHorizontal() ? xp::Arrow::Left : xp::Arrow::Down, look(Arrow::Down));
}

} // namespace wnd

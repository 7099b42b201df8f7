// Input as devices make it: raw events go into the queue (from any thread), and become window messages
// when the user-interface thread retrieves them: hit testing with regions, capture, activation on a
// click, double clicks for classes that want them, the key table that GetKeyState reads, and the hover
// and leave notifications that _TrackMouseEvent asks for against the system cursor.

#include "platform/wnd/wheel_api.h"
#include "platform/wnd/window_system.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace wnd {

namespace {

    // These three tables share RawInput's button number as their index: 0 left, 1 right, 2 middle.
    constexpr UINT kDownMessages[3] = { WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN };
    constexpr UINT kUpMessages[3] = { WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP };
    constexpr UINT kButtonKeys[3] = { VK_LBUTTON, VK_RBUTTON, VK_MBUTTON };
    // Non-client mouse messages lie 0x160 below their client twins.
    constexpr UINT kNonClientOffset = WM_LBUTTONDOWN - WM_NCLBUTTONDOWN;
    // The distance is the same for the three buttons: 0x201 to 0x203 for the left, 0x204 to 0x206
    // for the right.
    constexpr UINT kDoubleOffset = WM_LBUTTONDBLCLK - WM_LBUTTONDOWN;
    constexpr DWORD kDefaultHoverTime = 400;

    // In a key table bit 0x80 means that the key is down and bit 0x01 is its toggle, which flips
    // with each new press.
    bool Down(const std::array<BYTE, 256>& table, UINT vk) { return (table[vk] & 0x80) != 0; }

    struct Hit {
        Window* window { nullptr };
        LRESULT code { HTNOWHERE };
    };

    // Finds the window under a screen point and asks it which of its parts was hit. A disabled
    // window is not asked and gives HTERROR, which MouseMessage drops, so the input does not fall
    // through to whatever lies behind it.
    Hit HitTest(POINT pt)
    {
        Window* w = WindowAt(pt);
        if (!w)
            return {};
        if (w->style & WS_DISABLED)
            return { w, HTERROR };
        HWND hwnd = w->handle;
        LRESULT code = SendMessage(hwnd, WM_NCHITTEST, 0, MAKEPOINTLPARAM(pt.x, pt.y));
        // A transparent child hands the question to its parent, and so on up to the top-level
        // window; siblings beneath it are not tried. Each answer comes from program code that may
        // destroy windows, so the handle is looked up again every time.
        while (code == HTTRANSPARENT && (w = Find(hwnd)) && !IsTopLevel(*w)) {
            hwnd = w->parent->handle;
            code = SendMessage(hwnd, WM_NCHITTEST, 0, MAKEPOINTLPARAM(pt.x, pt.y));
        }
        if (!Find(hwnd))
            return {};
        return { Find(hwnd), code };
    }

    // Key changes keep the generic and the left-hand codes of the modifiers together.
    void SetKey(std::array<BYTE, 256>& table, UINT vk, bool down)
    {
        // The toggle flips only when the key goes from up to down, so auto-repeat leaves it alone.
        // From 0x00, a press gives 0x81, a repeat 0x81, a release 0x01, the next press 0x80 and
        // its release 0x00.
        auto set = [&](UINT key) {
            if (down && !(table[key] & 0x80))
                table[key] ^= 0x01;
            table[key] = BYTE((table[key] & 0x01) | (down ? 0x80 : 0));
        };
        set(vk & 0xFF);
        if (vk == VK_LSHIFT || vk == VK_RSHIFT)
            set(VK_SHIFT);
        else if (vk == VK_LCONTROL || vk == VK_RCONTROL)
            set(VK_CONTROL);
        else if (vk == VK_LMENU || vk == VK_RMENU)
            set(VK_MENU);
        else if (vk == VK_SHIFT)
            set(VK_LSHIFT);
        else if (vk == VK_CONTROL)
            set(VK_LCONTROL);
        else if (vk == VK_MENU)
            set(VK_LMENU);
    }

    POINT ToClient(const Window& w, POINT screen)
    {
        POINT origin = ClientOriginOnScreen(w);
        return POINT { screen.x - origin.x, screen.y - origin.y };
    }

    bool IsDoubleClick(const System& s, HWND hwnd, int button, const RawInput& in)
    {
        // The unsigned time difference stays right when the clock wraps: from 0xFFFFFFF0 to 0x10
        // is 32 ms. The pointer may stray half the metric to either side, so a width of 4 allows 2
        // pixels left or right.
        const LastClick& last = s.lastClick;
        return last.hwnd == hwnd && last.button == button && in.time - last.time <= GetDoubleClickTime()
            && std::abs(in.pt.x - last.pt.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2
            && std::abs(in.pt.y - last.pt.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
    }

    // Asks the pressed window whether the press activates and whether it is eaten; a press on a child asks
    // even inside the active window (its parents may eat the press).
    bool ActivateOnClick(Window& target, LRESULT code, UINT message)
    {
        System& s = Sys();
        Window* top = TopLevelOf(&target);
        bool active = top && s.active == top->handle;
        // No question is asked when the window must not be activated or when the press is on the
        // active top-level window itself; the press then goes through.
        if (!top || (top->exStyle & WS_EX_NOACTIVATE) || (active && &target == top))
            return true;
        HWND hwnd = target.handle;
        LRESULT answer
            = SendMessage(hwnd, WM_MOUSEACTIVATE, WPARAM(top->handle), MAKELPARAM(WORD(code), WORD(message)));
        // The handler may have destroyed the target or moved it under another window, so the
        // top-level window is worked out anew from the handle.
        if (!active && (answer == MA_ACTIVATE || answer == MA_ACTIVATEANDEAT))
            if (Window* again = TopLevelOf(Find(hwnd)))
                Activate(again, WA_CLICKACTIVE);
        // False drops the press: either the answer asked for that, or the target did not survive
        // the messages.
        return answer != MA_ACTIVATEANDEAT && answer != MA_NOACTIVATEANDEAT && Find(hwnd);
    }

    // Tells the parents of a pressed child, the nearest first, each with the point in its own client area;
    // a child with WS_EX_NOPARENTNOTIFY ends the chain.
    void NotifyParentsOfPress(HWND hwnd, UINT message, POINT screen)
    {
        // The parent's handle is kept before the send and looked up after it, since the handler
        // may destroy windows. The style is tested at every step, so a parent with
        // WS_EX_NOPARENTNOTIFY hears of the press but its own parent does not.
        for (Window* w = Find(hwnd); w && !IsTopLevel(*w) && !(w->exStyle & WS_EX_NOPARENTNOTIFY);) {
            HWND parent = w->parent->handle;
            POINT client = ToClient(*w->parent, screen);
            SendMessage(parent, WM_PARENTNOTIFY, MAKEWPARAM(WORD(message), 0), MAKEPOINTLPARAM(client.x, client.y));
            w = Find(parent);
        }
    }

    // Fills msg and returns true when the event becomes a message; false means that it was used up
    // or dropped on the way. The work sends several messages to windows, so handles are looked up
    // again after each group of them.
    bool MouseMessage(const RawInput& in, MSG& msg)
    {
        System& s = Sys();
        // The position of the input handed out so far. It can lag behind s.cursor, which
        // QueueInput advances as soon as an event is queued.
        s.inputCursor = in.pt;
        // While a window is being dragged, each move shifts it by the pointer's step since the
        // last one and makes no mouse message. With left at 100, moveLast.x 50 and the pointer at
        // 57, left becomes 107.
        if (in.kind == RawInput::Kind::Move && s.moving) {
            if (Window* w = Find(s.moving)) {
                RECT rc = w->rect;
                SetWindowPos(s.moving, nullptr, rc.left + in.pt.x - s.moveLast.x, rc.top + in.pt.y - s.moveLast.y, 0, 0,
                    SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            }
            s.moveLast = in.pt;
            return false;
        }
        // The key table is updated before any of the early returns below, so a button's state
        // stays right even when its message is dropped.
        if (in.kind == RawInput::Kind::Down)
            SetKey(s.keys, kButtonKeys[in.button], true);
        if (in.kind == RawInput::Kind::Up) {
            SetKey(s.keys, kButtonKeys[in.button], false);
            // The left button's release ends the drag and is not delivered. moving is cleared
            // before the message, so the handler no longer finds a drag in progress.
            if (s.moving && in.button == 0) {
                HWND moved = std::exchange(s.moving, nullptr);
                SendMessage(moved, WM_EXITSIZEMOVE, 0, 0);
                return false;
            }
        }
        // Such input has updated the cursor, the buttons and any drag by now, but makes no message
        // for a window.
        if (in.overNative)
            return false;
        // A window with the capture gets everything as client input without a hit test, so its
        // client coordinates may be negative or beyond its size.
        Hit hit = Find(s.capture) ? Hit { Find(s.capture), HTCLIENT } : HitTest(in.pt);
        if (!hit.window || hit.code == HTERROR || hit.code == HTNOWHERE)
            return false;
        UINT message = WM_MOUSEMOVE;
        if (in.kind == RawInput::Kind::Down)
            message = kDownMessages[in.button];
        else if (in.kind == RawInput::Kind::Up)
            message = kUpMessages[in.button];
        HWND hwnd = hit.window->handle;
        bool doubleClick = false;
        if (in.kind == RawInput::Kind::Down) {
            Window& pressed = *hit.window;
            // CS_DBLCLKS matters only in the client area; elsewhere on the window double clicks
            // are always recognised.
            bool wantsDouble
                = hit.code != HTCLIENT || (pressed.windowClass && (pressed.windowClass->style & CS_DBLCLKS));
            doubleClick = wantsDouble && IsDoubleClick(s, hwnd, in.button, in);
            // The parents hear of a press before the pressed window is asked whether it activates.
            if (!doubleClick)
                NotifyParentsOfPress(hwnd, message, in.pt);
            // Any parent just notified may have destroyed the pressed window.
            Window* again = Find(hwnd);
            if (!again || !ActivateOnClick(*again, hit.code, message))
                return false;
        }
        if (!Find(hwnd))
            return false;
        SendMessage(hwnd, WM_SETCURSOR, WPARAM(hwnd), MAKELPARAM(WORD(hit.code), WORD(message)));
        Window* w = Find(hwnd);
        if (!w)
            return false;
        if (in.kind == RawInput::Kind::Down) {
            // The change to the double-click message waits until here, so WM_MOUSEACTIVATE and
            // WM_SETCURSOR carried the plain press.
            if (doubleClick)
                message += kDoubleOffset;
            // A double click clears the record, so a quick third press counts as a first one again
            // instead of making another double.
            s.lastClick = doubleClick ? LastClick {} : LastClick { hwnd, in.button, in.time, in.pt };
        }
        if (hit.code == HTCLIENT) {
            POINT client = ToClient(*w, in.pt);
            msg = MSG { hwnd, message, MouseKeyFlags(), MAKEPOINTLPARAM(client.x, client.y), in.time, in.pt };
        } else {
            // WM_LBUTTONUP, 0x202, becomes 0x202 - 0x160 = 0xA2, WM_NCLBUTTONUP. A non-client
            // message carries the hit code in place of the button flags, and screen instead of
            // client coordinates.
            UINT nonClient = message == WM_MOUSEMOVE ? WM_NCMOUSEMOVE : message - kNonClientOffset;
            msg = MSG { hwnd, nonClient, WPARAM(hit.code), MAKEPOINTLPARAM(in.pt.x, in.pt.y), in.time, in.pt };
        }
        return true;
    }

    // Keys, typed characters and the wheel go to the window with the keyboard focus, else to the active one.
    HWND KeyboardTarget()
    {
        System& s = Sys();
        // Either handle may name a window that no longer exists, so each is looked up before it is
        // chosen; nullptr means that there is nobody to receive the key.
        return Find(s.focus) ? s.focus : (Find(s.active) ? s.active : nullptr);
    }

    // The wheel turns for the focus window wherever the pointer is; the message says where it is on the screen.
    bool WheelMessage(const RawInput& in, MSG& msg)
    {
        HWND target = in.overNative ? nullptr : KeyboardTarget();
        if (!target || in.wheel == 0)
            return false;
        // The turn goes into the high word as a signed 16-bit value, so -120 becomes 0xFF88; the
        // low word holds the buttons and modifiers.
        WPARAM wParam = MAKEWPARAM(WORD(MouseKeyFlags()), WORD(std::int16_t(in.wheel)));
        msg = MSG { target, WM_MOUSEWHEEL, wParam, MAKEPOINTLPARAM(in.pt.x, in.pt.y), in.time, in.pt };
        return true;
    }

    bool KeyMessage(const RawInput& in, MSG& msg)
    {
        System& s = Sys();
        bool down = in.kind == RawInput::Kind::KeyDown;
        // Read before SetKey changes the table, as it tells a repeat from a first press. The table
        // is then updated even when no window is there to receive the key.
        bool wasDown = Down(s.keys, in.vk);
        SetKey(s.keys, in.vk, down);
        HWND target = KeyboardTarget();
        if (!target)
            return false;
        bool alt = Down(s.keys, VK_MENU);
        // Alt makes a system key unless Ctrl is held with it. VK_MENU is named separately because
        // on its own release the table already shows Alt as up.
        bool sys = (alt && !Down(s.keys, VK_CONTROL)) || in.vk == VK_F10 || in.vk == VK_MENU;
        UINT message = down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
        // Bit 0 is a repeat count of 1 and the scan code fills bits 16 to 23. The first press of
        // A, scan code 0x1E, without Alt gives 0x001E0001; a repeat adds KF_REPEAT_BIT, and a
        // release adds that and KF_UP_BIT.
        LPARAM lParam = 1 | (LPARAM(in.scan & 0xFF) << 16) | (in.extended ? KF_EXTENDED_BIT : 0)
            | (alt ? KF_ALTDOWN_BIT : 0) | (wasDown ? KF_REPEAT_BIT : 0) | (down ? 0 : KF_UP_BIT);
        msg = MSG { target, message, in.vk, lParam, in.time, s.cursor };
        return true;
    }

    // The character a key makes on a US keyboard with the current shift state; 0 for none.
    char32_t CharacterOf(UINT vk, const std::array<BYTE, 256>& keys)
    {
        bool shift = Down(keys, VK_SHIFT);
        // Caps Lock works by its toggle bit, not by whether the key is held.
        bool caps = (keys[VK_CAPITAL] & 0x01) != 0;
        bool ctrl = Down(keys, VK_CONTROL);
        if (vk >= 'A' && vk <= 'Z') {
            // Ctrl with a letter makes a control character: C gives 67 - 65 + 1 = 3. With Alt held
            // too it makes none.
            if (ctrl)
                return Down(keys, VK_MENU) ? 0 : char32_t(vk - 'A' + 1);
            // Shift and Caps Lock cancel each other, so both together give a small letter.
            return (shift != caps) ? char32_t(vk) : char32_t(vk - 'A' + 'a');
        }
        // With Ctrl held only Enter and Backspace go further; they have control forms of their own
        // at the end.
        if (ctrl && vk != VK_RETURN && vk != VK_BACK)
            return 0;
        if (vk >= '0' && vk <= '9')
            return shift ? char32_t(")!@#$%^&*("[vk - '0']) : char32_t(vk);
        if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9)
            return char32_t('0' + (vk - VK_NUMPAD0));
        struct Pair {
            UINT vk;
            char plain;
            char shifted;
        };
        static constexpr Pair kKeys[] = { { VK_SPACE, ' ', ' ' }, { VK_OEM_1, ';', ':' }, { VK_OEM_PLUS, '=', '+' },
            { VK_OEM_COMMA, ',', '<' }, { VK_OEM_MINUS, '-', '_' }, { VK_OEM_PERIOD, '.', '>' }, { VK_OEM_2, '/', '?' },
            { VK_OEM_3, '`', '~' }, { VK_OEM_4, '[', '{' }, { VK_OEM_5, '\\', '|' }, { VK_OEM_6, ']', '}' },
            { VK_OEM_7, '\'', '"' }, { VK_MULTIPLY, '*', '*' }, { VK_ADD, '+', '+' }, { VK_SUBTRACT, '-', '-' },
            { VK_DECIMAL, '.', '.' }, { VK_DIVIDE, '/', '/' }, { VK_TAB, '\t', '\t' }, { VK_ESCAPE, 27, 27 } };
        for (const Pair& p : kKeys)
            if (p.vk == vk)
                return char32_t(shift ? p.shifted : p.plain);
        if (vk == VK_RETURN)
            return ctrl ? U'\n' : U'\r';
        if (vk == VK_BACK)
            return ctrl ? char32_t(0x7F) : char32_t(8);
        return 0;
    }

} // namespace

// Builds the MK_ flags from the table of handed-out input, so they fit the message being made even
// when later releases already wait in the queue.
WPARAM MouseKeyFlags()
{
    const auto& keys = Sys().keys;
    return (Down(keys, VK_LBUTTON) ? MK_LBUTTON : 0) | (Down(keys, VK_RBUTTON) ? MK_RBUTTON : 0)
        | (Down(keys, VK_SHIFT) ? MK_SHIFT : 0) | (Down(keys, VK_CONTROL) ? MK_CONTROL : 0)
        | (Down(keys, VK_MBUTTON) ? MK_MBUTTON : 0);
}

// Returns true when msg holds a message to deliver, false when the event made none. Mouse input
// sends messages and so runs window procedures; call it without holding queueMutex, which
// functions such as GetCursorPos and StartMoving lock.
bool ConvertInput(const RawInput& in, MSG& msg)
{
    switch (in.kind) {
    case RawInput::Kind::Move:
    case RawInput::Kind::Down:
    case RawInput::Kind::Up:
        return MouseMessage(in, msg);
    case RawInput::Kind::KeyDown:
    case RawInput::Kind::KeyUp:
        return KeyMessage(in, msg);
    case RawInput::Kind::Wheel:
        return WheelMessage(in, msg);
    case RawInput::Kind::Char: {
        HWND target = KeyboardTarget();
        if (!target)
            return false;
        // Typed text has no key behind it, so lParam carries only a repeat count of 1 and no scan
        // code.
        msg = MSG { target, WM_CHAR, WPARAM(in.ch), 1, in.time, Sys().cursor };
        return true;
    }
    }
    return false;
}

void QueueInput(const RawInput& in)
{
    // The shared pointer keeps the system alive until the end of the call, whichever thread this
    // is.
    std::shared_ptr<System> s = Shared();
    if (!s)
        return;
    {
        std::lock_guard lock(s->queueMutex);
        RawInput event = in;
        // The event is stamped with the host's time and, when it is not a mouse move or button,
        // with the current cursor position. The cursor itself moves at once, so GetCursorPos is
        // ahead of the messages still to come.
        event.time = s->host->Now();
        if (in.kind == RawInput::Kind::Move || in.kind == RawInput::Kind::Down || in.kind == RawInput::Kind::Up)
            s->cursor = in.pt;
        else
            event.pt = s->cursor;
        // asyncKeys follows events as they are queued, while the keys table changes when they are
        // handed out. GetAsyncKeyState reads the first and GetKeyState the second.
        if (in.kind == RawInput::Kind::Down || in.kind == RawInput::Kind::Up)
            SetKey(s->asyncKeys, kButtonKeys[in.button], in.kind == RawInput::Kind::Down);
        if (in.kind == RawInput::Kind::Down && in.button == 0)
            s->leftPressPoint = in.pt;
        if (in.kind == RawInput::Kind::KeyDown || in.kind == RawInput::Kind::KeyUp)
            SetKey(s->asyncKeys, in.vk, in.kind == RawInput::Kind::KeyDown);
        s->input.push_back(event);
    }
    // Woken after the lock is released, so the user-interface thread does not run straight into a
    // held mutex.
    s->host->Wake();
}

// Puts a press that was already retrieved back at the front, ahead of input queued since. Its own
// time and point are kept, and asyncKeys is left alone because the button may have been released
// meanwhile. A double click goes back as a plain press and is judged again by MouseMessage.
void ReplayPress(const MSG& press)
{
    System& s = Sys();
    RawInput in;
    in.kind = RawInput::Kind::Down;
    in.pt = press.pt;
    in.time = press.time;
    for (int button = 0; button < 3; ++button)
        if (press.message == kDownMessages[button] || press.message == kDownMessages[button] + kDoubleOffset)
            in.button = button;
    {
        std::lock_guard lock(s.queueMutex);
        s.input.push_front(in);
    }
    s.host->Wake();
}

void QueueCharacter(char32_t ch)
{
    RawInput in;
    in.kind = RawInput::Kind::Char;
    in.ch = ch;
    QueueInput(in);
}

// Decides whether the tracked window has been left or hovered over, by the position of the input
// handed out so far. Both notifications are posted, not sent, so no window code runs in here.
void CheckTracking()
{
    System& s = Sys();
    Tracking& t = s.tracking;
    Window* w = Find(t.hwnd);
    if (!w) {
        t = Tracking {};
        return;
    }
    POINT cursor = s.inputCursor;
    // Leaving means leaving the client area: moving to the window's own frame, or onto a child or
    // other window that covers it, counts as well. The rectangle starts at 0, 0 because the point
    // is in client coordinates.
    if (WindowAt(cursor) != w
        || !PtInRect(RECT { 0, 0, RectWidth(ClientRectInWindow(*w)), RectHeight(ClientRectInWindow(*w)) },
            ToClient(*w, cursor))) {
        // The handle and the flag are saved because the whole record is reset before posting;
        // tracking ends with the leave, and the window must ask again.
        HWND left = t.hwnd;
        bool notify = (t.flags & TME_LEAVE) != 0;
        t = Tracking {};
        if (notify)
            PostMessage(left, WM_MOUSELEAVE, 0, 0);
        return;
    }
    if (!(t.flags & TME_HOVER))
        return;
    DWORD now = s.host->Now();
    if (std::abs(cursor.x - t.hoverOrigin.x) > GetSystemMetrics(SM_CXMOUSEHOVER) / 2
        || std::abs(cursor.y - t.hoverOrigin.y) > GetSystemMetrics(SM_CYMOUSEHOVER) / 2) {
        // The pointer has strayed more than half the hover box from where the wait began, so the
        // wait starts over at the new place.
        t.hoverOrigin = cursor;
        t.hoverStart = now;
        return;
    }
    // The signed difference stays right when the clock wraps. With a start of 1000 and a time of
    // 400, 1399 gives -1 and waits; 1400 gives 0 and notifies.
    if (std::int32_t(now - (t.hoverStart + t.hoverTime)) < 0)
        return;
    // A hover is notified once per request. The record stays only while a leave is still wanted.
    t.flags &= ~TME_HOVER;
    HWND hovered = t.hwnd;
    if (!t.flags)
        t = Tracking {};
    POINT client = ToClient(*w, cursor);
    PostMessage(hovered, WM_MOUSEHOVER, MouseKeyFlags(), MAKEPOINTLPARAM(client.x, client.y));
}

// Begins dragging a window with the left button; MouseMessage carries the drag on and ends it at
// the release. If the button is already up by the queued input, no drag starts, as the release
// that should end it may have been handed out already.
void StartMoving(HWND hwnd)
{
    System& s = Sys();
    POINT pressed {};
    {
        std::lock_guard lock(s.queueMutex);
        if (!Down(s.asyncKeys, VK_LBUTTON))
            return;
        pressed = s.leftPressPoint;
    }
    s.moving = hwnd;
    // The window catches up with the way the pointer has gone since the press, as far as the input handed
    // out so far; the moves still queued carry it on from there.
    s.moveLast = s.inputCursor;
    // Pressed at x 100, with input handed out up to 104, a window at left 50 goes to 54. A queued
    // move to 110 then adds 110 - 104 = 6, giving 60, which is the full 10 from the press.
    if (Window* w = Find(hwnd); w && (pressed.x != s.inputCursor.x || pressed.y != s.inputCursor.y)) {
        RECT rc = w->rect;
        SetWindowPos(hwnd, nullptr, rc.left + s.inputCursor.x - pressed.x, rc.top + s.inputCursor.y - pressed.y, 0, 0,
            SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    SendMessage(hwnd, WM_ENTERSIZEMOVE, 0, 0);
}

} // namespace wnd

using namespace wnd;

BOOL TranslateMessage(const MSG* msg)
{
    RequireUiThread(__func__);
    System* s = SysIfAny();
    if (!s || !msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN))
        return FALSE;
    // Uses the key table as it stands now, so translate a key before retrieving further input,
    // which may change Shift or Ctrl.
    char32_t ch = CharacterOf(UINT(msg->wParam), s->keys);
    if (!ch)
        return FALSE;
    // Posted, so the character arrives after the key message that is still to be dispatched. A
    // system key makes WM_SYSCHAR, and the key's lParam goes along.
    PostMessage(msg->hwnd, msg->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR, WPARAM(ch), msg->lParam);
    return TRUE;
}

BOOL TrackMouseEvent(TRACKMOUSEEVENT* track)
{
    RequireUiThread(__func__);
    System* s = SysIfAny();
    if (!s || !track)
        return FALSE;
    Tracking& t = s->tracking;
    // A query only copies the current request out; any other flags given with it are ignored.
    if (track->dwFlags & TME_QUERY) {
        track->hwndTrack = t.hwnd;
        track->dwFlags = t.flags;
        track->dwHoverTime = t.hoverTime;
        return TRUE;
    }
    if (track->dwFlags & TME_CANCEL) {
        // Cancelling removes just the named kinds, and only when this window is the one tracked;
        // otherwise nothing changes, though the answer is still TRUE.
        if (t.hwnd == track->hwndTrack) {
            t.flags &= ~(track->dwFlags & (TME_HOVER | TME_LEAVE));
            if (!t.flags)
                t = Tracking {};
        }
        return TRUE;
    }
    Window* w = Find(track->hwndTrack);
    if (!w)
        return FALSE;
    POINT cursor = s->inputCursor;
    if (WindowAt(cursor) != w) {
        // Already outside: the leave comes at once and nothing is tracked.
        if (track->dwFlags & TME_LEAVE)
            PostMessage(track->hwndTrack, WM_MOUSELEAVE, 0, 0);
        return TRUE;
    }
    if (t.hwnd != track->hwndTrack) {
        // The pointer is on another window now: the one tracked so far has been left, even where its
        // leave was not judged yet.
        if (t.hwnd && (t.flags & TME_LEAVE))
            PostMessage(t.hwnd, WM_MOUSELEAVE, 0, 0);
        // There is one record for the whole program, so tracking a new window replaces the request
        // of the previous one.
        t = Tracking { track->hwndTrack };
    }
    // Kinds add to those already asked for. Asking for a hover again restarts its wait from the
    // present time and place, while asking for a leave alone does not disturb it.
    t.flags |= track->dwFlags & (TME_HOVER | TME_LEAVE);
    if (track->dwFlags & TME_HOVER) {
        t.hoverTime = track->dwHoverTime == HOVER_DEFAULT ? kDefaultHoverTime : track->dwHoverTime;
        t.hoverStart = s->host->Now();
        t.hoverOrigin = cursor;
    }
    return TRUE;
}

short GetKeyState(int virtualKey)
{
    RequireUiThread(__func__);
    System* s = SysIfAny();
    if (!s)
        return 0;
    BYTE state = s->keys[size_t(virtualKey) & 0xFF];
    // A held key is negative: 0x80 gives 0xFF80, which is -128 as a short. Bit 0 is the toggle, so
    // Caps Lock switched on but not held gives 1.
    return short((state & 0x80) ? 0xFF80 | (state & 0x01) : (state & 0x01));
}

short GetAsyncKeyState(int virtualKey)
{
    std::shared_ptr<System> s = Shared();
    if (!s)
        return 0;
    std::lock_guard lock(s->queueMutex);
    // Only whether the key is down is reported; there is no toggle, nor a note of a press since
    // the last call. The table is shared between threads, hence the lock.
    return (s->asyncKeys[size_t(virtualKey) & 0xFF] & 0x80) ? short(0x8000) : short(0);
}

BOOL GetCursorPos(POINT* point)
{
    std::shared_ptr<System> s = Shared();
    if (!s || !point)
        return FALSE;
    std::lock_guard lock(s->queueMutex);
    *point = s->cursor;
    return TRUE;
}

// Goes through the queue like a device's move, so windows get their mouse messages, while
// GetCursorPos shows the new place as soon as this returns.
BOOL SetCursorPos(int x, int y)
{
    if (!Shared())
        return FALSE;
    RawInput in;
    in.kind = RawInput::Kind::Move;
    in.pt = POINT { x, y };
    QueueInput(in);
    return TRUE;
}

// The id itself serves as the handle: nothing is loaded and there is nothing to free.
HCURSOR LoadCursor(void*, UINT_PTR cursorId) { return reinterpret_cast<HCURSOR>(cursorId); }

HCURSOR SetCursor(HCURSOR cursor)
{
    RequireUiThread(__func__);
    System* s = SysIfAny();
    if (!s)
        return nullptr;
    HCURSOR old = std::exchange(s->currentCursor, cursor);
    // The host hears only of real changes, so setting the same cursor on every mouse move costs it
    // nothing.
    if (old != cursor)
        s->host->CursorChanged(cursor);
    return old;
}

HCURSOR GetCursor()
{
    RequireUiThread(__func__);
    System* s = SysIfAny();
    return s ? s->currentCursor : nullptr;
}

int ShowCursor(BOOL show)
{
    RequireUiThread(__func__);
    System* s = SysIfAny();
    if (!s)
        return 0;
    return show ? ++s->cursorCount : --s->cursorCount;
}

void keybd_event(BYTE virtualKey, BYTE scanCode, DWORD flags, UINT_PTR)
{
    RawInput in;
    in.kind = (flags & KEYEVENTF_KEYUP) ? RawInput::Kind::KeyUp : RawInput::Kind::KeyDown;
    in.vk = virtualKey;
    in.scan = scanCode;
    in.extended = (flags & KEYEVENTF_EXTENDEDKEY) != 0;
    QueueInput(in);
}

void mouse_event(DWORD flags, DWORD dx, DWORD dy, DWORD data, UINT_PTR)
{
    POINT at;
    GetCursorPos(&at);
    // Absolute coordinates are taken as they are, as screen positions, and win over a relative
    // move. Relative steps are signed values in unsigned parameters: 0xFFFFFFFB moves by -5.
    if (flags & MOUSEEVENTF_ABSOLUTE)
        at = POINT { LONG(dx), LONG(dy) };
    else if (flags & MOUSEEVENTF_MOVE)
        at = POINT { at.x + LONG(std::int32_t(dx)), at.y + LONG(std::int32_t(dy)) };
    auto send = [&](RawInput::Kind kind, int button) {
        RawInput in;
        in.kind = kind;
        in.pt = at;
        in.button = button;
        QueueInput(in);
    };
    // The move is queued first so that buttons act at the new place, and each press goes before
    // its release, so one call with both flags makes a whole click.
    if (flags & (MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE))
        send(RawInput::Kind::Move, 0);
    if (flags & MOUSEEVENTF_LEFTDOWN)
        send(RawInput::Kind::Down, 0);
    if (flags & MOUSEEVENTF_LEFTUP)
        send(RawInput::Kind::Up, 0);
    if (flags & MOUSEEVENTF_RIGHTDOWN)
        send(RawInput::Kind::Down, 1);
    if (flags & MOUSEEVENTF_RIGHTUP)
        send(RawInput::Kind::Up, 1);
    if (flags & MOUSEEVENTF_WHEEL) {
        RawInput in;
        in.kind = RawInput::Kind::Wheel;
        // The turn is signed and is limited to 16 bits here because WheelMessage narrows it to
        // that; a larger value would otherwise change its sign.
        in.wheel = std::clamp(int(std::int32_t(data)), -0x8000, 0x7FFF);
        QueueInput(in);
    }
}

UINT SendInput(UINT count, const INPUT* inputs, int size)
{
    // A wrong structure size queues nothing and returns 0, since the array could not be stepped
    // through correctly.
    if (!inputs || size != int(sizeof(INPUT)))
        return 0;
    for (UINT i = 0; i < count; ++i) {
        const INPUT& in = inputs[i];
        if (in.type == INPUT_MOUSE) {
            mouse_event(in.mi.dwFlags, DWORD(in.mi.dx), DWORD(in.mi.dy), in.mi.mouseData, in.mi.dwExtraInfo);
        } else if (in.ki.dwFlags & KEYEVENTF_UNICODE) {
            // The character is queued on the press alone; the matching release adds nothing but
            // still counts in the result.
            if (!(in.ki.dwFlags & KEYEVENTF_KEYUP))
                QueueCharacter(char32_t(in.ki.wScan));
        } else {
            keybd_event(BYTE(in.ki.wVk), BYTE(in.ki.wScan), in.ki.dwFlags, in.ki.dwExtraInfo);
        }
    }
    return count;
}

namespace {

// The scan codes of a US keyboard's keys (the extended ones share the codes of the keypad's).
struct ScanCode {
    UINT vk;
    UINT scan;
};
// Searched from the start in both directions, so the first match wins. Keys not listed, such as
// the keypad's digits and VK_LSHIFT, map to 0.
constexpr ScanCode kScanCodes[] = { { VK_ESCAPE, 0x01 }, { '1', 0x02 }, { '2', 0x03 }, { '3', 0x04 }, { '4', 0x05 },
    { '5', 0x06 }, { '6', 0x07 }, { '7', 0x08 }, { '8', 0x09 }, { '9', 0x0A }, { '0', 0x0B }, { VK_OEM_MINUS, 0x0C },
    { VK_OEM_PLUS, 0x0D }, { VK_BACK, 0x0E }, { VK_TAB, 0x0F }, { 'Q', 0x10 }, { 'W', 0x11 }, { 'E', 0x12 },
    { 'R', 0x13 }, { 'T', 0x14 }, { 'Y', 0x15 }, { 'U', 0x16 }, { 'I', 0x17 }, { 'O', 0x18 }, { 'P', 0x19 },
    { VK_OEM_4, 0x1A }, { VK_OEM_6, 0x1B }, { VK_RETURN, 0x1C }, { VK_CONTROL, 0x1D }, { 'A', 0x1E }, { 'S', 0x1F },
    { 'D', 0x20 }, { 'F', 0x21 }, { 'G', 0x22 }, { 'H', 0x23 }, { 'J', 0x24 }, { 'K', 0x25 }, { 'L', 0x26 },
    { VK_OEM_1, 0x27 }, { VK_OEM_7, 0x28 }, { VK_OEM_3, 0x29 }, { VK_SHIFT, 0x2A }, { VK_OEM_5, 0x2B }, { 'Z', 0x2C },
    { 'X', 0x2D }, { 'C', 0x2E }, { 'V', 0x2F }, { 'B', 0x30 }, { 'N', 0x31 }, { 'M', 0x32 }, { VK_OEM_COMMA, 0x33 },
    { VK_OEM_PERIOD, 0x34 }, { VK_OEM_2, 0x35 }, { VK_RSHIFT, 0x36 }, { VK_MULTIPLY, 0x37 }, { VK_MENU, 0x38 },
    { VK_SPACE, 0x39 }, { VK_CAPITAL, 0x3A }, { VK_F1, 0x3B }, { VK_F2, 0x3C }, { VK_F3, 0x3D }, { VK_F4, 0x3E },
    { VK_F5, 0x3F }, { VK_F6, 0x40 }, { VK_F7, 0x41 }, { VK_F8, 0x42 }, { VK_F9, 0x43 }, { VK_F10, 0x44 },
    { VK_HOME, 0x47 }, { VK_UP, 0x48 }, { VK_PRIOR, 0x49 }, { VK_SUBTRACT, 0x4A }, { VK_LEFT, 0x4B },
    { VK_RIGHT, 0x4D }, { VK_ADD, 0x4E }, { VK_END, 0x4F }, { VK_DOWN, 0x50 }, { VK_NEXT, 0x51 }, { VK_INSERT, 0x52 },
    { VK_DELETE, 0x53 }, { VK_F11, 0x57 }, { VK_F12, 0x58 } };

} // namespace

UINT MapVirtualKey(UINT code, UINT mapType)
{
    for (const ScanCode& key : kScanCodes) {
        if (mapType == MAPVK_VK_TO_VSC && key.vk == code)
            return key.scan;
        if (mapType == MAPVK_VSC_TO_VK && key.scan == code)
            return key.vk;
    }
    if (mapType != MAPVK_VK_TO_CHAR)
        return 0;
    // Letters come back as capitals. They are answered here because CharacterOf would give the
    // small letter with no Shift held.
    if (code >= 'A' && code <= 'Z')
        return code;
    // An all-zero key table stands for no key held and no lock on, so VK_OEM_1 gives the plain
    // semicolon.
    return UINT(CharacterOf(code, std::array<BYTE, 256> {}));
}

BOOL GetGUIThreadInfo(DWORD threadId, GUITHREADINFO* info)
{
    System* s = SysIfAny();
    if (!s || !info || (threadId != 0 && threadId != GetCurrentThreadId()))
        return FALSE;
    *info = GUITHREADINFO {};
    // The caller's structure has been cleared as a whole just before, so whatever it held on entry
    // is gone. The flags below are worked out from the same handles and so agree with them.
    info->hwndActive = s->active;
    info->hwndFocus = s->focus;
    info->hwndCapture = s->capture;
    info->hwndMenuOwner = s->menuOwner;
    info->hwndMoveSize = s->moving;
    info->hwndCaret = s->caretOwner;
    info->rcCaret = s->caretRect;
    info->flags = (s->menuOwner ? GUI_INMENUMODE | GUI_POPUPMENUMODE : 0) | (s->moving ? GUI_INMOVESIZE : 0)
        | (s->caretOwner ? GUI_CARETBLINKING : 0);
    return TRUE;
}

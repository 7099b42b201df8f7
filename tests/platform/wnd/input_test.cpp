/*
 * Feeds simulated mouse, keyboard and focus input to windows and compares the messages they
 * receive with exact expectations. A test places children on a 400 by 300 top-level window, may
 * install handlers that act from inside a message, drives the pointer, keys and clock through the
 * fixture's host, then reads the recorder's log or queries the input state. The list of watched
 * messages decides what such a comparison sees, so tests replace or extend it and clear the log
 * once their setup is done. Input queued by keybd_event or SendInput reaches the windows when the
 * host pumps, and double-click and hover timing depends on how far the host's clock is advanced.
 */
#include "tests/platform/wnd/recorder.h"

#include <functional>
#include <thread>

#include <gtest/gtest.h>

namespace {

class InputTest : public ::testing::Test, protected test::LayerFixture {
protected:
    // WM_KEYUP, the focus messages and the activation messages are not in this default list; a
    // test that compares them has to set the list itself.
    InputTest()
    {
        recorder.watched = { WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_MOUSEMOVE, WM_MOUSEHOVER, WM_MOUSELEAVE,
            WM_KEYDOWN, WM_CHAR, WM_SYSKEYDOWN };
    }
    // Moves are dropped because placing the pointer for a click may record them too. The order of
    // the rest is kept, and hover, leave or key messages would also stay in the result.
    std::vector<UINT> Buttons(HWND hwnd) const
    {
        std::vector<UINT> out;
        for (UINT m : recorder.MessagesOf(hwnd))
            if (m != WM_MOUSEMOVE)
                out.push_back(m);
        return out;
    }
    // Member initialisers run before the constructor's body, so this window already exists when
    // the watched list is filled.
    HWND top { TopLevel(RECT { 0, 0, 400, 300 }) };
};

TEST_F(InputTest, ClickSequencesFollowTheClassAndTheDoubleClickTimeAndDistance)
{
    struct Case {
        const char* cls;
        DWORD pause;
        int dx;
        std::vector<UINT> expected;
    };
    const std::vector<UINT> dbl { WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP };
    const std::vector<UINT> two { WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP };
    // The limits belong to the double click: 500 ms and 2 pixels still pair two clicks, 501 ms and
    // 3 pixels do not. A window of class "RecPlain" gets two plain presses even when the second
    // click follows at once on the same spot.
    const Case cases[] = {
        { "Rec", 0, 0, dbl },
        { "RecPlain", 0, 0, two },
        { "Rec", 500, 0, dbl },
        { "Rec", 501, 0, two },
        { "Rec", 0, 2, dbl },
        { "Rec", 0, 3, two },
    };
    int x = 10;
    for (const Case& c : cases) {
        // Each case has its own child, 20 wide and 10 apart from the next, so the messages of one
        // case cannot mix with another's. The shifted second click stays inside: with dx 3 it
        // lands at x + 8.
        HWND target = Child(top, RECT { x, 10, x + 20, 30 }, c.cls);
        host.Click(POINT { x + 5, 15 });
        host.Advance(c.pause);
        host.Click(POINT { x + 5 + c.dx, 15 });
        // A second is longer than the 500 ms limit, so the first click of the next case is not
        // taken as the second half of a pair.
        host.Advance(1000);
        EXPECT_EQ(Buttons(target), c.expected) << c.cls << " " << c.pause << " " << c.dx;
        x += 30;
    }
}

TEST_F(InputTest, ATripleClickStartsAFreshPairAfterTheDoubleClick)
{
    HWND target = Child(top, RECT { 10, 10, 50, 50 });
    host.DoubleClick(POINT { 20, 20 });
    host.Click(POINT { 20, 20 });
    // The third press follows without any pause on the same point, yet it is a plain
    // WM_LBUTTONDOWN: a double click uses up the pair, and counting starts again.
    EXPECT_EQ(Buttons(target),
        (std::vector<UINT> {
            WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP }));
}

TEST_F(InputTest, MouseMessagesCarryClientPointsAndKeyFlags)
{
    HWND target = Child(top, RECT { 100, 50, 200, 150 });
    host.KeyDown(VK_SHIFT);
    host.MouseMove(POINT { 110, 70 });
    // The press takes no point; it happens where the last move left the pointer.
    host.MouseDown();
    // The last entry is read below, so the test stops here if the move and the press were not both
    // recorded.
    ASSERT_GE(recorder.log.size(), 2u);
    const test::Noted& down = recorder.log.back();
    EXPECT_EQ(down.hwnd, target);
    EXPECT_EQ(down.message, UINT(WM_LBUTTONDOWN));
    // The flags include the button being pressed as well as the held Shift key. The child starts
    // at (100, 50), so the pointer at (110, 70) becomes the client point (10, 20).
    EXPECT_EQ(down.wParam, MK_LBUTTON | MK_SHIFT);
    EXPECT_EQ(CPoint(down.lParam), CPoint(10, 20));
}

TEST_F(InputTest, CaptureTakesEveryMouseMessageUntilReleased)
{
    HWND a = Child(top, RECT { 0, 0, 100, 100 });
    HWND b = Child(top, RECT { 200, 0, 300, 100 });
    // Capture is taken from inside the press, as a control would do it, so it is already in force
    // when the pointer moves over b.
    recorder.handlers[{ a, WM_LBUTTONDOWN }] = [&](WPARAM, LPARAM) {
        SetCapture(a);
        return LRESULT(0);
    };
    host.MouseMove(POINT { 50, 50 });
    host.MouseDown();
    host.MouseMove(POINT { 250, 50 });
    host.MouseUp();
    EXPECT_EQ(recorder.Count(b, WM_MOUSEMOVE), 0);
    EXPECT_EQ(recorder.Count(a, WM_LBUTTONUP), 1);
    // The release is recorded last and carries a point in a's client area, though 250 lies well
    // beyond a's width of 100. With a at the origin of its parent the numbers stay the same.
    EXPECT_EQ(CPoint(recorder.log.back().lParam), CPoint(250, 50));
    ReleaseCapture();
    // With the capture gone the pointer's position decides again, so b gets its first move here.
    host.MouseMove(POINT { 251, 50 });
    EXPECT_EQ(recorder.Count(b, WM_MOUSEMOVE), 1);
}

TEST_F(InputTest, ClicksGoToTheDeepestVisibleEnabledChild)
{
    HWND panel = Child(top, RECT { 0, 0, 200, 200 });
    HWND button = Child(panel, RECT { 10, 10, 60, 60 });
    // Both styles are spelt out: this child is visible but disabled, the next one has no
    // WS_VISIBLE. Neither may take the press at a point it covers.
    HWND disabled = Child(panel, RECT { 100, 10, 150, 60 }, "Rec", 0, WS_VISIBLE | WS_DISABLED);
    HWND hidden = Child(panel, RECT { 10, 100, 60, 150 }, "Rec", 0, 0);
    host.Click(POINT { 20, 20 });
    host.Click(POINT { 110, 20 });
    host.Click(POINT { 20, 110 });
    EXPECT_EQ(recorder.Count(button, WM_LBUTTONDOWN), 1);
    // The clicks at (110, 20) and (20, 110) fall through to the panel. They are far enough apart
    // to count as two presses rather than a press and a double click.
    EXPECT_EQ(recorder.Count(panel, WM_LBUTTONDOWN), 2);
    EXPECT_EQ(recorder.Count(disabled, WM_LBUTTONDOWN) + recorder.Count(hidden, WM_LBUTTONDOWN), 0);
}

TEST_F(InputTest, HoverComesOncePerEntryAndLeaveOnExit)
{
    HWND button = Child(top, RECT { 10, 10, 60, 60 });
    // Shared by the two handlers: the move handler asks for tracking while this is false, and the
    // leave handler clears it. Without it every move would ask again and could bring further
    // hovers.
    bool tracking = false;
    // As a hot-spot does: ask for hover and leave when the pointer comes in.
    recorder.handlers[{ button, WM_MOUSEMOVE }] = [&](WPARAM, LPARAM) {
        if (!tracking) {
            tracking = true;
            // The last value is the hover time, 1 ms, so a small advance of the clock is enough to
            // bring the hover.
            TRACKMOUSEEVENT track { sizeof(TRACKMOUSEEVENT), TME_HOVER | TME_LEAVE, button, 1 };
            _TrackMouseEvent(&track);
        }
        return LRESULT(0);
    };
    recorder.handlers[{ button, WM_MOUSELEAVE }] = [&](WPARAM, LPARAM) {
        tracking = false;
        return LRESULT(0);
    };
    host.MouseMove(POINT { 20, 20 });
    EXPECT_EQ(recorder.Count(button, WM_MOUSEHOVER), 0);
    host.Advance(1);
    // This move stays inside the button with tracking still set, so no new request is made, and
    // the 100 ms that follow add no second hover.
    host.MouseMove(POINT { 22, 21 });
    host.Advance(100);
    EXPECT_EQ(recorder.Count(button, WM_MOUSEHOVER), 1);
    EXPECT_EQ(recorder.Count(button, WM_MOUSELEAVE), 0);
    host.MouseMove(POINT { 200, 200 });
    EXPECT_EQ(recorder.Count(button, WM_MOUSELEAVE), 1);
    // The leave has cleared the flag, so this entry asks again and the count of hovers goes to 2.
    host.MouseMove(POINT { 30, 30 });
    host.Advance(5);
    EXPECT_EQ(recorder.Count(button, WM_MOUSEHOVER), 2);
}

TEST_F(InputTest, TrackingAWindowThePointerIsNotOnLeavesAtOnce)
{
    HWND button = Child(top, RECT { 10, 10, 60, 60 });
    host.MouseMove(POINT { 200, 200 });
    TRACKMOUSEEVENT track { sizeof(TRACKMOUSEEVENT), TME_HOVER | TME_LEAVE, button, 1 };
    // The pointer rests at (200, 200), outside the button. The request is answered with a leave,
    // and the hover asked for in the same call never comes, even after its time has passed.
    _TrackMouseEvent(&track);
    host.Advance(10);
    EXPECT_EQ(recorder.Count(button, WM_MOUSELEAVE), 1);
    EXPECT_EQ(recorder.Count(button, WM_MOUSEHOVER), 0);
}

TEST_F(InputTest, KeyStateFollowsTheMessagesAsTheyAreRetrieved)
{
    SetFocus(top);
    std::vector<bool> ctrlSeen;
    // The state is sampled inside the handler, while the key message is being handled. The three
    // entries are Ctrl's own press, C with Ctrl held, and C after Ctrl was released.
    recorder.handlers[{ top, WM_KEYDOWN }] = [&](WPARAM, LPARAM) {
        ctrlSeen.push_back(GetKeyState(VK_CONTROL) < 0);
        return LRESULT(0);
    };
    host.KeyDown(VK_CONTROL);
    host.PressKey('C');
    host.KeyUp(VK_CONTROL);
    host.PressKey('C');
    EXPECT_EQ(ctrlSeen, (std::vector<bool> { true, true, false }));
    // A replayed key from another thread counts once the thread has taken it from the queue.
    std::thread([] { keybd_event(VK_CONTROL, 1, 0, 0); }).join();
    // A negative result means the key is down. The join guarantees that the key was sent before
    // these checks: GetAsyncKeyState already sees it, while GetKeyState changes only after Pump
    // has taken the message.
    EXPECT_GE(GetKeyState(VK_CONTROL), 0);
    EXPECT_LT(GetAsyncKeyState(VK_CONTROL), 0);
    host.Pump();
    EXPECT_LT(GetKeyState(VK_CONTROL), 0);
}

TEST_F(InputTest, KeysBecomeCharactersAndAltMakesSystemKeys)
{
    SetFocus(top);
    host.TypeText("aB;");
    host.KeyDown(VK_MENU);
    // This is F3. Alt with F4 itself is the system's key for closing a window.
    host.PressKey(VK_F4 - 1);
    host.KeyUp(VK_MENU);
    std::vector<WPARAM> chars;
    int sysKeys = 0;
    for (const auto& n : recorder.log) {
        if (n.message == WM_CHAR)
            chars.push_back(n.wParam);
        sysKeys += n.message == WM_SYSKEYDOWN;
    }
    EXPECT_EQ(chars, (std::vector<WPARAM> { 'a', 'B', ';' }));
    // Pressing Alt counts as a system key too, so the two are Alt and the function key pressed
    // under it.
    EXPECT_EQ(sysKeys, 2);
}

TEST_F(InputTest, APressOnAChildTellsItsParentsThenAsksThemBeforeTheButtonMessage)
{
    // top > panel (at 100,100) > inner (at 10,10 in panel); quiet is a child that keeps its parents out.
    HWND panel = Child(top, RECT { 100, 100, 300, 250 });
    HWND inner = Child(panel, RECT { 10, 10, 60, 60 });
    // Created directly so that the extended style can be given. It covers 10 to 50 in both
    // directions, clear of the panel.
    HWND quiet
        = CreateWindowEx(WS_EX_NOPARENTNOTIFY, "Rec", "", WS_CHILD | WS_VISIBLE, 10, 10, 40, 40, top, 0, nullptr);
    // The first click makes top the active window, so the cases below start from a known state.
    // Its messages are kept out of them by clearing the log in the loop.
    host.Click(POINT { 350, 280 });
    host.Advance(1000);
    ASSERT_EQ(GetActiveWindow(), top);
    recorder.watched = { WM_MOUSEACTIVATE, WM_PARENTNOTIFY, WM_LBUTTONDOWN };
    // The low word tells where in the window the press fell, the high word which message is about
    // to follow.
    const LPARAM activate = MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN);
    const WPARAM notify = MAKEWPARAM(WM_LBUTTONDOWN, 0);
    struct Case {
        const char* what;
        POINT at;
        std::vector<test::Noted> expected;
    };
    // The point (115, 120) appears in three forms: (115, 120) for top, (15, 20) for the panel at
    // (100, 100), and (5, 10) for inner at (10, 10) within it. Parents are notified from the
    // nearest outward, then the activation question travels from the pressed child up to top, and
    // the button message comes last. A press on the active top-level window itself brings neither
    // of the first two.
    const Case cases[] = {
        { "grandchild", { 115, 120 },
            { { panel, WM_PARENTNOTIFY, notify, MAKEPOINTLPARAM(15, 20) },
                { top, WM_PARENTNOTIFY, notify, MAKEPOINTLPARAM(115, 120) },
                { inner, WM_MOUSEACTIVATE, WPARAM(top), activate }, { panel, WM_MOUSEACTIVATE, WPARAM(top), activate },
                { top, WM_MOUSEACTIVATE, WPARAM(top), activate },
                { inner, WM_LBUTTONDOWN, MK_LBUTTON, MAKEPOINTLPARAM(5, 10) } } },
        { "child without parent notification", { 20, 20 },
            { { quiet, WM_MOUSEACTIVATE, WPARAM(top), activate }, { top, WM_MOUSEACTIVATE, WPARAM(top), activate },
                { quiet, WM_LBUTTONDOWN, MK_LBUTTON, MAKEPOINTLPARAM(10, 10) } } },
        { "the active window itself", { 380, 280 },
            { { top, WM_LBUTTONDOWN, MK_LBUTTON, MAKEPOINTLPARAM(380, 280) } } },
    };
    for (const Case& c : cases) {
        recorder.log.clear();
        host.Click(c.at);
        host.Advance(1000);
        EXPECT_EQ(recorder.log, c.expected) << c.what;
    }
}

TEST_F(InputTest, APressAParentEatsGoesNowhere)
{
    HWND child = Child(top, RECT { 10, 10, 60, 60 });
    host.Click(POINT { 200, 200 });
    host.Advance(1000);
    // Installed after the click above, so that click is handled as usual. From here on, top's
    // answer says that the press is to be dropped.
    recorder.handlers[{ top, WM_MOUSEACTIVATE }] = [](WPARAM, LPARAM) { return LRESULT(MA_NOACTIVATEANDEAT); };
    recorder.watched.push_back(WM_PARENTNOTIFY);
    host.Click(POINT { 20, 20 });
    EXPECT_EQ(recorder.Count(top, WM_PARENTNOTIFY), 1); // told before it was asked
    EXPECT_EQ(recorder.Count(child, WM_LBUTTONDOWN), 0);
    // Only the press is swallowed; the release that belongs to it still arrives.
    EXPECT_EQ(recorder.Count(child, WM_LBUTTONUP), 1);
}

TEST_F(InputTest, MovingFromAChildOntoItsParentMovesOnTheParentBeforeTheChildLeaves)
{
    HWND child = Child(top, RECT { 10, 10, 60, 60 });
    // Tracking is asked for on each move, without a flag, because only the leave is wanted and no
    // hover can repeat.
    recorder.handlers[{ child, WM_MOUSEMOVE }] = [&](WPARAM, LPARAM) {
        TRACKMOUSEEVENT track { sizeof(TRACKMOUSEEVENT), TME_LEAVE, child, 0 };
        _TrackMouseEvent(&track);
        return LRESULT(0);
    };
    host.MouseMove(POINT { 20, 20 });
    recorder.log.clear();
    host.MouseMove(POINT { 100, 100 });
    // The clock is advanced before comparing so that a leave which comes with time is in the log
    // as well. The comparison then fixes the order: the parent's move first, the child's leave
    // second.
    host.Advance(10);
    std::vector<test::Noted> expected { { top, WM_MOUSEMOVE, 0, MAKEPOINTLPARAM(100, 100) },
        { child, WM_MOUSELEAVE, 0, 0 } };
    EXPECT_EQ(recorder.log, expected);
}

// Hot-spots side by side: the pointer jumps from one onto the next, which asks for tracking in its
// move; the first is told it was left, so that it takes the pointer's next entry as a new one.
TEST_F(InputTest, MovingStraightOntoAnotherTrackedWindowLeavesTheFirst)
{
    HWND first = Child(top, RECT { 10, 10, 60, 60 });
    // The two windows share the edge at x 60, so no strip of the parent lies between them that
    // could take a move on the way.
    HWND second = Child(top, RECT { 60, 10, 110, 60 });
    // The handlers copy hwnd. They run after this loop has ended, when a reference to its variable
    // would no longer be valid.
    for (HWND hwnd : { first, second })
        recorder.handlers[{ hwnd, WM_MOUSEMOVE }] = [hwnd](WPARAM, LPARAM) {
            TRACKMOUSEEVENT track { sizeof(TRACKMOUSEEVENT), TME_LEAVE, hwnd, 0 };
            _TrackMouseEvent(&track);
            return LRESULT(0);
        };
    host.MouseMove(POINT { 20, 20 });
    recorder.log.clear();
    host.MouseMove(POINT { 80, 20 });
    host.Advance(10);
    std::vector<test::Noted> expected { { second, WM_MOUSEMOVE, 0, MAKEPOINTLPARAM(20, 10) },
        { first, WM_MOUSELEAVE, 0, 0 } };
    EXPECT_EQ(recorder.log, expected);
}

TEST_F(InputTest, KeysOfTheExtendedSetCarryTheExtendedBit)
{
    SetFocus(top);
    struct Case {
        const char* what;
        std::function<void()> press;
        bool extended;
    };
    // Builds a press and release with scan code 0x1C and the given flags. keybd_event only queues
    // them, so the returned function pumps before the log is read; it copies the key and flags
    // because it runs after this call has returned.
    auto replayed = [this](BYTE vk, DWORD flags) {
        return [this, vk, flags] {
            keybd_event(vk, 0x1C, flags, 0);
            keybd_event(vk, 0x1C, flags | KEYEVENTF_KEYUP, 0);
            host.Pump();
        };
    };
    const Case cases[] = {
        { "left arrow", [this] { host.PressKey(VK_LEFT); }, true },
        { "delete", [this] { host.PressKey(VK_DELETE); }, true },
        { "page down", [this] { host.PressKey(VK_NEXT); }, true },
        { "right control", [this] { host.PressKey(VK_RCONTROL); }, true },
        { "return", [this] { host.PressKey(VK_RETURN); }, false },
        { "letter", [this] { host.PressKey('A'); }, false },
        { "keypad enter replayed", replayed(VK_RETURN, KEYEVENTF_EXTENDEDKEY), true },
        { "main enter replayed", replayed(VK_RETURN, 0), false },
    };
    for (const Case& c : cases) {
        recorder.log.clear();
        // With just these two messages watched, a key gives exactly two entries; the WM_CHAR that
        // Return or a letter also makes would upset the count.
        recorder.watched = { WM_KEYDOWN, WM_KEYUP };
        c.press();
        ASSERT_EQ(recorder.log.size(), 2u) << c.what;
        for (const test::Noted& n : recorder.log)
            EXPECT_EQ((n.lParam & KF_EXTENDED_BIT) != 0, c.extended) << c.what;
    }
    // The log still holds the last case, the replayed main Enter. Bits 16 to 23 of lParam carry
    // the scan code that was passed to keybd_event.
    EXPECT_EQ((recorder.log.back().lParam >> 16) & 0xFF, 0x1C);
}

// A window that starts moving some time after the press (a page asks for it once its script has seen the
// press) follows the pointer from the press: what the pointer did before the move began still counts, and
// the window ends as far from where it was as the pointer from where it went down.
TEST_F(InputTest, AMoveStartedAfterThePressFollowsThePointerFromThePress)
{
    struct Case {
        const char* what;
        int movesBeforeStart;
    };
    for (Case c : { Case { "started at once", 0 }, Case { "started after three moves", 3 },
             Case { "started after the last move", 10 } }) {
        HWND moving = TopLevel(RECT { 100, 100, 300, 200 });
        host.MouseMove(POINT { 150, 110 });
        host.MouseDown();
        POINT pointer { 150, 110 };
        for (int step = 0; step < 10; ++step) {
            // The send has to return while the move is under way, since this same thread goes on
            // to supply the pointer's moves and the release. A start value of 10 never matches a
            // step and is handled after the loop.
            if (step == c.movesBeforeStart)
                SendMessage(moving, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0);
            pointer = POINT { pointer.x + 8, pointer.y + 6 };
            host.MouseMove(pointer);
        }
        if (c.movesBeforeStart == 10)
            SendMessage(moving, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0);
        host.MouseUp();
        RECT placed {};
        GetWindowRect(moving, &placed);
        // Ten steps of (8, 6) make (80, 60), so the window goes from (100, 100) to (180, 160) with
        // its size unchanged, whichever step started the move.
        EXPECT_EQ(placed, (RECT { 180, 160, 380, 260 })) << c.what;
        DestroyWindow(moving);
    }
}

TEST_F(InputTest, FocusMovesWithKillAndSetFocus)
{
    recorder.watched = { WM_SETFOCUS, WM_KILLFOCUS };
    HWND a = Child(top, RECT { 0, 0, 10, 10 });
    HWND b = Child(top, RECT { 20, 0, 30, 10 });
    SetFocus(a);
    // Drops what the first SetFocus recorded, leaving only the change from a to b.
    recorder.log.clear();
    SetFocus(b);
    // Each message names the other window: the loser is told who gains the focus, the gainer who
    // had it. The loser is told first.
    std::vector<test::Noted> expected { { a, WM_KILLFOCUS, WPARAM(b), 0 }, { b, WM_SETFOCUS, WPARAM(a), 0 } };
    EXPECT_EQ(recorder.log, expected);
    EXPECT_EQ(GetFocus(), b);
}

TEST_F(InputTest, SendInputQueuesKeysCharactersAndClicksAsDevicesWould)
{
    HWND target = Child(top, RECT { 10, 10, 60, 60 });
    SetFocus(target);
    INPUT inputs[5] {};
    inputs[0].type = INPUT_KEYBOARD;
    inputs[0].ki.wVk = VK_LEFT;
    inputs[0].ki.dwFlags = KEYEVENTF_EXTENDEDKEY;
    inputs[1].type = INPUT_KEYBOARD;
    // For KEYEVENTF_UNICODE the scan code field holds the character and the virtual key stays 0.
    // The result is a WM_CHAR with no WM_KEYDOWN before it.
    inputs[1].ki.wScan = 0x4E2D;
    inputs[1].ki.dwFlags = KEYEVENTF_UNICODE;
    inputs[2].type = INPUT_MOUSE;
    // The absolute point is taken in pixels here, not on the 0 to 65535 scale of the Windows call:
    // (20, 30) less the child's origin (10, 10) gives the expected (10, 20).
    inputs[2].mi = MOUSEINPUT { 20, 30, 0, MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE, 0, 0 };
    inputs[3].type = INPUT_MOUSE;
    inputs[3].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[4].type = INPUT_MOUSE;
    inputs[4].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    // The result counts the inputs accepted into the queue; the window sees them during Pump.
    EXPECT_EQ(SendInput(5, inputs, sizeof(INPUT)), 5u);
    host.Pump();
    std::vector<test::Noted> expected { { target, WM_KEYDOWN, VK_LEFT, 1 | KF_EXTENDED_BIT },
        { target, WM_CHAR, 0x4E2D, 1 }, { target, WM_MOUSEMOVE, 0, MAKEPOINTLPARAM(10, 20) },
        { target, WM_LBUTTONDOWN, MK_LBUTTON, MAKEPOINTLPARAM(10, 20) },
        { target, WM_LBUTTONUP, 0, MAKEPOINTLPARAM(10, 20) } };
    EXPECT_EQ(recorder.log, expected);
}

TEST_F(InputTest, MapVirtualKeyGivesTheScanCodesAndCharactersOfAUsKeyboard)
{
    struct Case {
        UINT code;
        UINT type;
        UINT expected;
    };
    // A code with no counterpart maps to 0: F1 has no character and scan code 0x7F no key. The
    // left arrow gives the bare 0x4B, without any sign that it is an extended key.
    const Case cases[] = {
        { 'A', MAPVK_VK_TO_VSC, 0x1E },
        { VK_RETURN, MAPVK_VK_TO_VSC, 0x1C },
        { VK_F1, MAPVK_VK_TO_VSC, 0x3B },
        { VK_LEFT, MAPVK_VK_TO_VSC, 0x4B },
        { 0x2C, MAPVK_VSC_TO_VK, 'Z' },
        { 0x39, MAPVK_VSC_TO_VK, VK_SPACE },
        { 'A', MAPVK_VK_TO_CHAR, 'A' },
        { VK_OEM_1, MAPVK_VK_TO_CHAR, ';' },
        { '7', MAPVK_VK_TO_CHAR, '7' },
        { VK_F1, MAPVK_VK_TO_CHAR, 0 },
        { 0x7F, MAPVK_VSC_TO_VK, 0 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(MapVirtualKey(c.code, c.type), c.expected) << c.code << " " << c.type;
}

TEST_F(InputTest, GetGuiThreadInfoTellsTheActiveFocusAndCaptureWindows)
{
    HWND target = Child(top, RECT { 10, 10, 60, 60 });
    SetFocus(target);
    SetCapture(target);
    GUITHREADINFO info;
    // Thread 0 asks about the foreground thread. Focus was set on the child, yet the active window
    // is the top-level one above it.
    ASSERT_TRUE(GetGUIThreadInfo(0, &info));
    EXPECT_EQ(info.hwndActive, top);
    EXPECT_EQ(info.hwndFocus, target);
    EXPECT_EQ(info.hwndCapture, target);
    EXPECT_EQ(info.hwndMenuOwner, nullptr);
    EXPECT_EQ(info.flags & GUI_INMENUMODE, 0u);
    ReleaseCapture();
    // An id other than the current thread's is refused.
    EXPECT_FALSE(GetGUIThreadInfo(GetCurrentThreadId() + 1, &info));
}

} // namespace

/*
 * Checks the hooks a program can put in front of its messages, and two neighbours of them, class
 * cursors and hot keys. Hook procedures are plain functions with no argument for a test's own
 * data, so they report through globals: the keyboard hooks into the fixture's vector through
 * g_seen, the other kinds into g_heard. A test installs its hooks, makes an event happen, and
 * compares what the hooks noted with what the recorder saw arrive at the window. Other globals
 * tell a hook what to refuse, and those have to be put back for later cases.
 */
#include "tests/platform/wnd/recorder.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

struct Seen {
    // 1 for FirstHook and 2 for SecondHook, so that one list shows the order in which they were
    // called.
    int hook { 0 };
    WPARAM key { 0 };
    bool up { false };
    friend bool operator==(const Seen&, const Seen&) = default;
};

std::vector<Seen>* g_seen = nullptr;
HHOOK g_first = nullptr;
HHOOK g_second = nullptr;
// The key SecondHook keeps for itself. 0 is no key code, so until a test sets this every key is
// passed on.
WPARAM g_swallowed = 0;

LRESULT FirstHook(int code, WPARAM wParam, LPARAM lParam)
{
    // Passes the event on before noting it. This hook is installed first and so stands last in the
    // chain, which puts its entry after SecondHook's.
    LRESULT next = CallNextHookEx(g_first, code, wParam, lParam);
    if (code == HC_ACTION)
        g_seen->push_back({ 1, wParam, (lParam & KF_UP_BIT) != 0 });
    return next;
}

LRESULT SecondHook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION)
        g_seen->push_back({ 2, wParam, (lParam & KF_UP_BIT) != 0 });
    // Returning nonzero without calling the next hook keeps the key both from FirstHook and from
    // the window. The note was made before this, so a swallowed key still shows up once.
    if (wParam == g_swallowed)
        return 1;
    return CallNextHookEx(g_second, code, wParam, lParam);
}

class HookTest : public ::testing::Test, protected test::LayerFixture {
protected:
    HookTest()
    {
        // The members are built before this body runs, so the vector already exists when the hooks
        // are given its address.
        g_seen = &seen;
        recorder.watched = { WM_KEYDOWN, WM_KEYUP };
        SetFocus(top);
    }
    ~HookTest() override
    {
        // The hooks write through g_seen, so they have to come off before the vector goes away
        // with the fixture. Taking off a hook that is already gone only returns FALSE.
        UnhookWindowsHookEx(g_first);
        UnhookWindowsHookEx(g_second);
        g_seen = nullptr;
    }
    std::vector<Seen> seen;
    HWND top { TopLevel(RECT { 0, 0, 300, 300 }) };
};

TEST_F(HookTest, KeyboardHooksSeeEveryKeyFirstTheLatestBeforeTheEarlierAndMayKeepIt)
{
    g_first = SetWindowsHookEx(WH_KEYBOARD, FirstHook, nullptr, GetCurrentThreadId());
    // Thread 0 is accepted as well as the current thread's id, and both hooks join the same chain,
    // the later one in front.
    g_second = SetWindowsHookEx(WH_KEYBOARD, SecondHook, nullptr, 0);
    ASSERT_NE(g_first, nullptr);
    ASSERT_NE(g_second, nullptr);
    g_swallowed = 'Q';
    host.PressKey(VK_SNAPSHOT);
    host.PressKey('Q');
    // Keys posted to a window go through the hooks as well when the queue gives them out.
    PostMessage(top, WM_KEYDOWN, 'A', 0);
    host.Pump();
    // Each passed key appears as 2 then 1, down and then up. Q appears only for hook 2, which kept
    // it. The posted A has just a key down, because nothing posted its release.
    EXPECT_EQ(seen,
        (std::vector<Seen> { { 2, VK_SNAPSHOT, false }, { 1, VK_SNAPSHOT, false }, { 2, VK_SNAPSHOT, true },
            { 1, VK_SNAPSHOT, true }, { 2, 'Q', false }, { 2, 'Q', true }, { 2, 'A', false }, { 1, 'A', false } }));
    // The down and up of the first key, then the posted A; neither half of Q reached the window.
    EXPECT_EQ(recorder.MessagesOf(top), (std::vector<UINT> { WM_KEYDOWN, WM_KEYUP, WM_KEYDOWN }));
    EXPECT_TRUE(UnhookWindowsHookEx(g_second));
    EXPECT_FALSE(UnhookWindowsHookEx(g_second));
    seen.clear();
    // With SecondHook gone nobody keeps Q any more, so FirstHook now sees both its press and its
    // release.
    host.PressKey('Q');
    EXPECT_EQ(seen, (std::vector<Seen> { { 1, 'Q', false }, { 1, 'Q', true } }));
    // A hook for any thread but the current one is refused.
    EXPECT_EQ(SetWindowsHookEx(WH_KEYBOARD, FirstHook, nullptr, GetCurrentThreadId() + 1), nullptr);
}

TEST_F(HookTest, TheClassCursorIsSetOverTheWindowUnlessTheClassHasNone)
{
    HWND child = Child(top, RECT { 10, 10, 110, 110 });
    SetClassLong(child, GCL_HCURSOR, reinterpret_cast<UINT_PTR>(LoadCursor(nullptr, IDC_HAND)));
    host.MouseMove(POINT { 50, 50 });
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_HAND));
    // The class now has no cursor: the one the program sets stays while the pointer moves.
    EXPECT_EQ(SetClassLong(child, GCL_HCURSOR, 0), reinterpret_cast<UINT_PTR>(LoadCursor(nullptr, IDC_HAND)));
    SetCursor(LoadCursor(nullptr, IDC_CROSS));
    // Still inside the child, which covers 10 to 110. With no class cursor the move has nothing to
    // set, so the cross stays.
    host.MouseMove(POINT { 60, 60 });
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_CROSS));
    // Every window of the class shares its cursor.
    HWND sibling = Child(top, RECT { 150, 10, 250, 110 });
    // The class was changed through the child, before this window was made, and it reads the same
    // empty cursor.
    EXPECT_EQ(GetClassLongPtr(sibling, GCL_HCURSOR), 0u);
}

TEST_F(HookTest, AHotKeyComesToItsWindowInPlaceOfTheKeyDownWithExactlyItsModifiers)
{
    HWND other = TopLevel(RECT { 400, 0, 500, 100 });
    // Gives the activation and the focus back to top after the second window was made, so that
    // ordinary keys go to top while the hot keys belong to other.
    SetActiveWindow(top);
    SetFocus(top);
    recorder.watched = { WM_KEYDOWN, WM_KEYUP, WM_HOTKEY };
    ASSERT_TRUE(RegisterHotKey(other, 17, 0, VK_F11));
    // The same key with the same modifiers can be registered only once, even for another window
    // and id. Adding Ctrl, as below, makes it a different hot key.
    EXPECT_FALSE(RegisterHotKey(top, 18, 0, VK_F11));
    ASSERT_TRUE(RegisterHotKey(other, 19, MOD_CONTROL, VK_F11));
    host.PressKey(VK_F11); // the keyboard is with top
    host.KeyDown(VK_CONTROL);
    host.PressKey(VK_F11);
    host.KeyUp(VK_CONTROL);
    host.KeyDown(VK_SHIFT);
    host.PressKey(VK_F11); // no hot key has Shift
    host.KeyUp(VK_SHIFT);
    // A hot key replaces only the key down: the release still goes to the focused window.
    // WM_HOTKEY carries the modifiers in the low word of lParam and the key in the high word. The
    // key messages take their lParam from the log itself, so only their window, kind and key are
    // compared.
    EXPECT_EQ(recorder.log,
        (std::vector<test::Noted> {
            { other, WM_HOTKEY, 17, MAKELPARAM(0, VK_F11) },
            { top, WM_KEYUP, VK_F11, recorder.log[1].lParam },
            { top, WM_KEYDOWN, VK_CONTROL, recorder.log[2].lParam },
            { other, WM_HOTKEY, 19, MAKELPARAM(MOD_CONTROL, VK_F11) },
            { top, WM_KEYUP, VK_F11, recorder.log[4].lParam },
            { top, WM_KEYUP, VK_CONTROL, recorder.log[5].lParam },
            { top, WM_KEYDOWN, VK_SHIFT, recorder.log[6].lParam },
            { top, WM_KEYDOWN, VK_F11, recorder.log[7].lParam },
            { top, WM_KEYUP, VK_F11, recorder.log[8].lParam },
            { top, WM_KEYUP, VK_SHIFT, recorder.log[9].lParam },
        }));
    // Once unregistered, and for a window that is gone, the key is a key again.
    recorder.log.clear();
    EXPECT_TRUE(UnregisterHotKey(other, 17));
    EXPECT_FALSE(UnregisterHotKey(other, 17));
    host.PressKey(VK_F11);
    DestroyWindow(other);
    host.KeyDown(VK_CONTROL);
    host.PressKey(VK_F11);
    host.KeyUp(VK_CONTROL);
    // F11 alone gives a down and an up. After the second window is destroyed, Ctrl and F11 give
    // two of each, so there are 3 downs among 6 messages.
    EXPECT_EQ(recorder.Count(top, WM_KEYDOWN), 3);
    EXPECT_EQ(recorder.log.size(), 6u);
}

// What the hooks of the other kinds heard: the kind, the code, wParam, and the message and window the
// event is about.
struct Heard {
    int kind { 0 };
    int code { 0 };
    WPARAM wParam { 0 };
    UINT message { 0 };
    HWND hwnd { nullptr };
    friend bool operator==(const Heard&, const Heard&) = default;
};

std::vector<Heard> g_heard;
// The CBT code that CbtHook refuses. The codes start at 0, so -1 refuses nothing.
int g_refusedCbt = -1;
bool g_eatPresses = false;
constexpr UINT kPosted = WM_USER + 1;
constexpr UINT kSent = WM_USER + 2;

LRESULT MouseHook(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* mouse = reinterpret_cast<const MOUSEHOOKSTRUCT*>(lParam);
    // Moves are left out, so that the list holds only the button events a case is about.
    if (wParam != WM_MOUSEMOVE)
        g_heard.push_back({ WH_MOUSE, code, wParam, UINT(wParam), mouse->hwnd });
    // Nonzero stops the press from reaching the window. Only WM_LBUTTONDOWN is ever stopped, so
    // the release still arrives.
    return g_eatPresses && wParam == WM_LBUTTONDOWN;
}

LRESULT GetMessageHook(int code, WPARAM wParam, LPARAM lParam)
{
    auto* msg = reinterpret_cast<MSG*>(lParam);
    if (msg->message == kPosted) {
        g_heard.push_back({ WH_GETMESSAGE, code, wParam, msg->message, msg->hwnd });
        // This hook gets the message itself and not a copy, so the change is what the program
        // receives.
        msg->wParam = 42;
    }
    return 0;
}

LRESULT CallWndProcHook(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (sent->message == kSent)
        g_heard.push_back({ WH_CALLWNDPROC, code, wParam, sent->message, sent->hwnd });
    return 0;
}

LRESULT CbtHook(int code, WPARAM wParam, LPARAM)
{
    g_heard.push_back({ WH_CBT, code, wParam, 0, HWND(wParam) });
    // Nonzero refuses the event. It has been noted by then, so a refused event is heard too.
    return code == g_refusedCbt;
}

TEST_F(HookTest, MouseGetMessageCallWndProcAndCbtHooksHearTheirEventsAndMayStopThem)
{
    HWND child = Child(top, RECT { 10, 10, 60, 60 });
    recorder.watched = { WM_LBUTTONDOWN, WM_LBUTTONUP, kPosted, kSent };
    struct Case {
        const char* what;
        int kind;
        HOOKPROC proc;
        std::function<void()> act;
        // A function and not a ready list, because the window of the CBT case has no handle until
        // act has run.
        std::function<std::vector<Heard>()> expected;
        std::vector<UINT> childGot;
    };
    HWND made = nullptr;
    const Case cases[] = {
        { "mouse", WH_MOUSE, MouseHook,
            [&] {
                host.Click(POINT { 20, 20 });
            },
            [&] {
                return std::vector<Heard> { { WH_MOUSE, HC_ACTION, WM_LBUTTONDOWN, WM_LBUTTONDOWN, child },
                    { WH_MOUSE, HC_ACTION, WM_LBUTTONUP, WM_LBUTTONUP, child } };
            },
            { WM_LBUTTONDOWN, WM_LBUTTONUP } },
        { "mouse, eating presses", WH_MOUSE, MouseHook,
            [&] {
                g_eatPresses = true;
                host.Click(POINT { 20, 20 });
                g_eatPresses = false;
            },
            [&] {
                return std::vector<Heard> { { WH_MOUSE, HC_ACTION, WM_LBUTTONDOWN, WM_LBUTTONDOWN, child },
                    { WH_MOUSE, HC_ACTION, WM_LBUTTONUP, WM_LBUTTONUP, child } };
            },
            { WM_LBUTTONUP } },
        { "get message", WH_GETMESSAGE, GetMessageHook,
            [&] {
                PostMessage(child, kPosted, 7, 0);
                // A posted message meets the hook only when it is taken from the queue, so the
                // queue has to be pumped. The sent message in the next case is delivered at once
                // and needs no pump.
                host.Pump();
            },
            [&] {
                return std::vector<Heard> { { WH_GETMESSAGE, HC_ACTION, PM_REMOVE, kPosted, child } };
            },
            { kPosted } },
        { "call window procedure", WH_CALLWNDPROC, CallWndProcHook, [&] { SendMessage(child, kSent, 3, 0); },
            [&] {
                // The 1 is the hook's own wParam, which says that the current thread sent the
                // message; it is not the 3 that was sent with it.
                return std::vector<Heard> { { WH_CALLWNDPROC, HC_ACTION, 1, kSent, child } };
            },
            { kSent } },
        { "cbt", WH_CBT, CbtHook,
            [&] {
                made = Child(top, RECT { 100, 10, 150, 60 });
                SetFocus(made);
                DestroyWindow(made);
            },
            [&] {
                return std::vector<Heard> { { WH_CBT, HCBT_CREATEWND, WPARAM(made), 0, made },
                    { WH_CBT, HCBT_SETFOCUS, WPARAM(made), 0, made },
                    { WH_CBT, HCBT_DESTROYWND, WPARAM(made), 0, made } };
            },
            {} },
    };
    for (const Case& c : cases) {
        // Done before the hook goes in, so that this change of focus is not heard by the CBT case.
        SetFocus(top);
        // Both mouse cases click the same point. A second on the clock keeps the later click from
        // counting as a double click.
        host.Advance(1000);
        g_heard.clear();
        recorder.log.clear();
        HHOOK hook = SetWindowsHookEx(c.kind, c.proc, nullptr, 0);
        ASSERT_NE(hook, nullptr) << c.what;
        c.act();
        UnhookWindowsHookEx(hook);
        EXPECT_EQ(g_heard, c.expected()) << c.what;
        EXPECT_EQ(recorder.MessagesOf(child), c.childGot) << c.what;
    }
    // The posted message came with what the hook made of it.
    recorder.log.clear();
    HHOOK hook = SetWindowsHookEx(WH_GETMESSAGE, GetMessageHook, nullptr, 0);
    PostMessage(child, kPosted, 7, 0);
    host.Pump();
    UnhookWindowsHookEx(hook);
    ASSERT_EQ(recorder.log.size(), 1u);
    // 7 was posted; 42 is what GetMessageHook wrote into the message before it was dispatched.
    EXPECT_EQ(recorder.log[0].wParam, 42u);
}

TEST_F(HookTest, ACbtHookMayRefuseAWindowTheFocusOrTheEnd)
{
    HWND child = Child(top, RECT { 10, 10, 60, 60 });
    HHOOK hook = SetWindowsHookEx(WH_CBT, CbtHook, nullptr, 0);
    g_refusedCbt = HCBT_SETFOCUS;
    SetFocus(top);
    // A refused SetFocus returns null and leaves the focus with top, where the fixture's
    // constructor put it.
    EXPECT_EQ(SetFocus(child), nullptr);
    EXPECT_EQ(GetFocus(), top);
    g_refusedCbt = HCBT_DESTROYWND;
    EXPECT_FALSE(DestroyWindow(child));
    EXPECT_TRUE(IsWindow(child));
    g_refusedCbt = HCBT_CREATEWND;
    EXPECT_EQ(Child(top, RECT { 100, 10, 150, 60 }), nullptr);
    // The global outlives this test, and CbtHook would go on refusing windows wherever it is
    // installed next.
    g_refusedCbt = -1;
    UnhookWindowsHookEx(hook);
}

} // namespace

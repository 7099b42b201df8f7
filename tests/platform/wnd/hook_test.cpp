#include "tests/platform/wnd/recorder.h"

#include <gtest/gtest.h>

namespace {

struct Seen {
    int hook { 0 };
    WPARAM key { 0 };
    bool up { false };
    friend bool operator==(const Seen&, const Seen&) = default;
};

std::vector<Seen>* g_seen = nullptr;
HHOOK g_first = nullptr;
HHOOK g_second = nullptr;
WPARAM g_swallowed = 0;

LRESULT FirstHook(int code, WPARAM wParam, LPARAM lParam)
{
    LRESULT next = CallNextHookEx(g_first, code, wParam, lParam);
    if (code == HC_ACTION)
        g_seen->push_back({ 1, wParam, (lParam & KF_UP_BIT) != 0 });
    return next;
}

LRESULT SecondHook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION)
        g_seen->push_back({ 2, wParam, (lParam & KF_UP_BIT) != 0 });
    if (wParam == g_swallowed)
        return 1;
    return CallNextHookEx(g_second, code, wParam, lParam);
}

class HookTest : public ::testing::Test, protected test::LayerFixture {
protected:
    HookTest()
    {
        g_seen = &seen;
        recorder.watched = { WM_KEYDOWN, WM_KEYUP };
        SetFocus(top);
    }
    ~HookTest() override
    {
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
    g_second = SetWindowsHookEx(WH_KEYBOARD, SecondHook, nullptr, 0);
    ASSERT_NE(g_first, nullptr);
    ASSERT_NE(g_second, nullptr);
    g_swallowed = 'Q';
    host.PressKey(VK_SNAPSHOT);
    host.PressKey('Q');
    // Keys posted to a window go through the hooks as well when the queue gives them out.
    PostMessage(top, WM_KEYDOWN, 'A', 0);
    host.Pump();
    EXPECT_EQ(seen, (std::vector<Seen> { { 2, VK_SNAPSHOT, false }, { 1, VK_SNAPSHOT, false }, { 2, VK_SNAPSHOT, true },
                        { 1, VK_SNAPSHOT, true }, { 2, 'Q', false }, { 2, 'Q', true }, { 2, 'A', false }, { 1, 'A', false } }));
    EXPECT_EQ(recorder.MessagesOf(top), (std::vector<UINT> { WM_KEYDOWN, WM_KEYUP, WM_KEYDOWN }));
    EXPECT_TRUE(UnhookWindowsHookEx(g_second));
    EXPECT_FALSE(UnhookWindowsHookEx(g_second));
    seen.clear();
    host.PressKey('Q');
    EXPECT_EQ(seen, (std::vector<Seen> { { 1, 'Q', false }, { 1, 'Q', true } }));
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
    host.MouseMove(POINT { 60, 60 });
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_CROSS));
    // Every window of the class shares its cursor.
    HWND sibling = Child(top, RECT { 150, 10, 250, 110 });
    EXPECT_EQ(GetClassLongPtr(sibling, GCL_HCURSOR), 0u);
}

TEST_F(HookTest, AHotKeyComesToItsWindowInPlaceOfTheKeyDownWithExactlyItsModifiers)
{
    HWND other = TopLevel(RECT { 400, 0, 500, 100 });
    SetActiveWindow(top);
    SetFocus(top);
    recorder.watched = { WM_KEYDOWN, WM_KEYUP, WM_HOTKEY };
    ASSERT_TRUE(RegisterHotKey(other, 17, 0, VK_F11));
    EXPECT_FALSE(RegisterHotKey(top, 18, 0, VK_F11));
    ASSERT_TRUE(RegisterHotKey(other, 19, MOD_CONTROL, VK_F11));
    host.PressKey(VK_F11); // the keyboard is with top
    host.KeyDown(VK_CONTROL);
    host.PressKey(VK_F11);
    host.KeyUp(VK_CONTROL);
    host.KeyDown(VK_SHIFT);
    host.PressKey(VK_F11); // no hot key has Shift
    host.KeyUp(VK_SHIFT);
    EXPECT_EQ(recorder.log, (std::vector<test::Noted> {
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
    EXPECT_EQ(recorder.Count(top, WM_KEYDOWN), 3);
    EXPECT_EQ(recorder.log.size(), 6u);
}

} // namespace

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

} // namespace

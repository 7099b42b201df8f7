// The layer's entry points run on the thread that owns the windows, with a window system installed: any
// other call ends the program at once with a message naming the function. Posting stays open to other
// threads (a demonstration's replay thread posts its input), and a send from another thread is handled
// by the windows' thread while the sender waits.

#include "tests/platform/wnd/recorder.h"

#include "platform/wnd/menus/menu_api.h"

#include <functional>
#include <thread>

#include <gtest/gtest.h>

namespace {

using test::LayerFixture;

constexpr UINT WM_PING = WM_USER + 7;

struct EntryPoint {
    const char* name;
    std::function<void(HWND window)> call;
};

// One entry point of each kind: windows made and destroyed, a send, focus and capture, timers, painting,
// the message loop, hooks and menus.
const EntryPoint kEntryPoints[] = {
    { "CreateWindowEx", [](HWND) { CreateWindowEx(0, "Rec", "", WS_POPUP, 0, 0, 10, 10, nullptr, 0, nullptr); } },
    { "DestroyWindow", [](HWND w) { DestroyWindow(w); } },
    { "ShowWindow", [](HWND w) { ShowWindow(w, SW_HIDE); } },
    { "SetWindowPos", [](HWND w) { SetWindowPos(w, nullptr, 5, 5, 20, 20, SWP_NOZORDER); } },
    { "SetFocus", [](HWND w) { SetFocus(w); } },
    { "SetCapture", [](HWND w) { SetCapture(w); } },
    { "SetTimer", [](HWND w) { SetTimer(w, 1, 100, nullptr); } },
    { "KillTimer", [](HWND w) { KillTimer(w, 1); } },
    { "InvalidateRect", [](HWND w) { InvalidateRect(w, nullptr, TRUE); } },
    { "UpdateWindow", [](HWND w) { UpdateWindow(w); } },
    { "GetDC", [](HWND w) { GetDC(w); } },
    { "PeekMessage",
        [](HWND) {
            MSG msg;
            PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE);
        } },
    { "GetWindowRect",
        [](HWND w) {
            RECT rc;
            GetWindowRect(w, &rc);
        } },
    { "SetWindowsHookEx", [](HWND) { SetWindowsHookEx(WH_KEYBOARD, nullptr, nullptr, 0); } },
    { "TrackPopupMenu", [](HWND w) { TrackPopupMenu(CreatePopupMenu(), 0, 0, 0, 0, w, nullptr); } },
};

class ThreadCheck : public ::testing::Test, protected LayerFixture {
protected:
    ThreadCheck() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
    HWND window { TopLevel(RECT { 0, 0, 100, 100 }) };
};

TEST_F(ThreadCheck, AnEntryPointCalledFromAnotherThreadEndsTheProgramNamingIt)
{
    for (const EntryPoint& entry : kEntryPoints) {
        SCOPED_TRACE(entry.name);
        HWND w = window;
        EXPECT_DEATH(std::thread([&] { entry.call(w); }).join(),
            std::string("studio: ") + entry.name + " called off the thread that owns the windows");
    }
}

TEST_F(ThreadCheck, AnotherThreadPostsAndSendsAndTheWindowsThreadHandlesBoth)
{
    recorder.watched = { WM_PING };
    std::thread::id handledOn;
    recorder.handlers[{ window, WM_PING }] = [&](WPARAM, LPARAM) {
        handledOn = std::this_thread::get_id();
        return LRESULT(7);
    };
    BOOL posted = FALSE;
    std::thread([&] { posted = PostMessage(window, WM_PING, 1, 0); }).join();
    EXPECT_TRUE(posted);
    host.Pump();
    LRESULT sent = 0;
    std::thread sender([&] { sent = SendMessage(window, WM_PING, 2, 0); });
    while (recorder.Count(window, WM_PING) < 2)
        host.Pump();
    sender.join();
    EXPECT_EQ(sent, 7);
    EXPECT_EQ(handledOn, std::this_thread::get_id());
    ASSERT_EQ(recorder.log.size(), 2u);
    EXPECT_EQ(recorder.log[0].wParam, 1u);
    EXPECT_EQ(recorder.log[1].wParam, 2u);
}

TEST(ThreadCheckWithoutWindows, AnEntryPointCalledWithoutAWindowSystemEndsTheProgramNamingIt)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const EntryPoint& entry : kEntryPoints) {
        SCOPED_TRACE(entry.name);
        EXPECT_DEATH(entry.call(nullptr), std::string("studio: ") + entry.name + " called without a window system");
    }
    EXPECT_DEATH(SendMessage(nullptr, WM_PING, 0, 0), "studio: SendMessage called without a window system");
    EXPECT_FALSE(PostMessage(nullptr, WM_PING, 0, 0)) << "a post to a program that has ended is dropped";
}

} // namespace

#pragma once
// What the tests of the desktop host share: a host per test on the virtual X display that the test
// command starts, real input through xdotool, and waiting for a condition with a time limit while the
// layer's loop runs.

#include "platform/host/gtk/gtk_host.h"
#include "tests/support/failed_wait_picture.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

class GtkHostTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The toolkit's own input method (no daemon needed), no accessibility bus, no settings daemon.
        ::setenv("GTK_IM_MODULE", "gtk-im-context-simple", 1);
        ::setenv("NO_AT_BRIDGE", "1", 1);
        ::setenv("GSETTINGS_BACKEND", "memory", 1);
    }

    void SetUp() override { m_host = std::make_unique<GtkHost>(); }
    void TearDown() override { m_host.reset(); }

    GtkHost& Host() { return *m_host; }

    // Runs the layer's loop until done answers true, for at most limit; false when time ran out. The limit
    // only ends a wait that will not end otherwise: it is generous, since a sanitized build on a busy machine
    // takes several seconds to show a question's first screen.
    bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(30))
    {
        auto until = std::chrono::steady_clock::now() + limit;
        bool timedOut = false;
        // The loop may otherwise sleep until the next event: look again every few milliseconds, after the
        // toolkit's drawing (which a busy higher-priority source would hold back).
        guint tick = g_timeout_add_full(
            G_PRIORITY_LOW, 5, +[](gpointer) -> gboolean { return G_SOURCE_CONTINUE; }, nullptr, nullptr);
        wnd::RunModalLoop([&] {
            if (done())
                return true;
            timedOut = std::chrono::steady_clock::now() > until;
            return timedOut;
        });
        g_source_remove(tick);
        if (timedOut)
            KeepScreen();
        return !timedOut;
    }

    // WaitUntil, for helpers outside the fixture that wait for the page view or the display.
    std::function<bool(const std::function<bool()>&)> Waiter()
    {
        return [this](const std::function<bool()>& done) { return WaitUntil(done); };
    }

    // Runs the layer's loop for a while, for what a test must see not happen meanwhile.
    void RunLoopFor(std::chrono::milliseconds time)
    {
        auto until = std::chrono::steady_clock::now() + time;
        guint tick = g_timeout_add_full(
            G_PRIORITY_LOW, 5, +[](gpointer) -> gboolean { return G_SOURCE_CONTINUE; }, nullptr, nullptr);
        wnd::RunModalLoop([&] { return std::chrono::steady_clock::now() > until; });
        g_source_remove(tick);
    }

    // The whole screen as the display shows it and as the layer draws it, kept beside each other: where a
    // test waited in vain for the two to agree, the difference is what was not repainted.
    void KeepScreen()
    {
        SIZE size = Host().ScreenSize();
        RECT screen { 0, 0, size.cx, size.cy };
        testsupport::KeepFailedWaitPicture(Host().CaptureDisplay(screen), "shown");
        testsupport::KeepFailedWaitPicture(RenderScreen(screen), "drawn");
        DescribeWindows();
    }

    // What the toolkit knows of each of its windows (the visible flag tells the shown ones), before and after
    // one more second of the loop with the whole window to be drawn again: where the display stopped
    // following the layer, whether frames still come (the frame counter moves) and whether the toolkit's size
    // agrees with the window's on the display.
    void DescribeWindows()
    {
        auto describe = [&](const char* when) {
            for (HWND h = GetWindow(GetDesktopWindow(), GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
                GtkWindow* window = Host().WindowOf(h);
                GdkWindow* surface = window ? gtk_widget_get_window(GTK_WIDGET(window)) : nullptr;
                if (!surface)
                    continue;
                GtkAllocation allocation {};
                gtk_widget_get_allocation(GTK_WIDGET(window), &allocation);
                // Asked of the display, not of what the toolkit last heard.
                GdkRectangle shown {};
                gdk_window_get_frame_extents(surface, &shown);
                GdkFrameClock* clock = gdk_window_get_frame_clock(surface);
                std::fprintf(stderr,
                    "%s: window %p: frame %lld, toolkit size %dx%d (its window %dx%d), display %dx%d at %d,%d, "
                    "viewable %d, visible %d\n",
                    when, static_cast<void*>(h),
                    clock ? static_cast<long long>(gdk_frame_clock_get_frame_counter(clock)) : -1LL, allocation.width,
                    allocation.height, gdk_window_get_width(surface), gdk_window_get_height(surface), shown.width,
                    shown.height, shown.x, shown.y, gdk_window_is_viewable(surface),
                    gtk_widget_get_visible(GTK_WIDGET(window)));
                gtk_widget_queue_draw(GTK_WIDGET(window));
            }
        };
        describe("a wait timed out");
        RunLoopFor(std::chrono::seconds(1));
        describe("a second later");
    }

    // Runs xdotool with arguments (real input through the X server); true when it succeeded.
    static bool Xdo(const std::string& arguments)
    {
        return std::system(("xdotool " + arguments + " >/dev/null 2>&1").c_str()) == 0;
    }

    // Pixels of a screen rectangle where the display differs from the layer's own picture of the screen.
    int DifferingPixels(const RECT& rect)
    {
        HBITMAP shown = Host().CaptureDisplay(rect);
        HBITMAP drawn = RenderScreen(rect);
        if (!shown || !drawn)
            return RectWidth(rect) * RectHeight(rect);
        int differing = 0;
        for (int y = 0; y < RectHeight(rect); ++y)
            for (int x = 0; x < RectWidth(rect); ++x)
                differing += shown->GetPixel(x, y) != drawn->GetPixel(x, y);
        return differing;
    }

    COLORREF DisplayPixel(POINT screen)
    {
        HBITMAP one = Host().CaptureDisplay(RECT { screen.x, screen.y, screen.x + 1, screen.y + 1 });
        return one ? one->GetPixel(0, 0) : CLR_INVALID;
    }

    // Waits until the desktop's keyboard focus is in the GtkWindow of a top-level layer window.
    bool WaitForKeyboard(HWND topLevel)
    {
        return WaitUntil([&] {
            GtkWindow* window = Host().WindowOf(topLevel);
            return window && gtk_window_is_active(window);
        });
    }

    static std::string At(POINT screen) { return std::to_string(screen.x) + " " + std::to_string(screen.y); }

private:
    std::unique_ptr<GtkHost> m_host;
};

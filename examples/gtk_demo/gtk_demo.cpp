// Shows the dialog with every standard control on the desktop through the GTK host, for a person to try
// with the mouse, the keyboard and the desktop's input method. Closing the dialog (Esc, Alt+F4) ends it.
// With --screenshot the program waits until the display shows the dialog as the layer drew it, writes
// the whole screen, as the X server shows it, to a PNG file and ends.
//
//     gtk_demo [--screenshot FILE.png]

#include "examples/controls_demo/controls_demo.h"
#include "platform/host/gtk/gtk_host.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

#include <glib.h>

namespace {

// Whether every pixel of the rectangle on the display is the one the layer drew there.
bool DisplayShowsLayer(GtkHost& host, const RECT& rect)
{
    HBITMAP shown = host.CaptureDisplay(rect);
    HBITMAP drawn = RenderScreen(rect);
    if (!shown || !drawn)
        return false;
    for (int y = 0; y < RectHeight(rect); ++y)
        for (int x = 0; x < RectWidth(rect); ++x)
            if (shown->GetPixel(x, y) != drawn->GetPixel(x, y))
                return false;
    return true;
}

int WriteScreenshot(GtkHost& host, HWND dialog, const std::string& path)
{
    RECT frame {};
    GetWindowRect(dialog, &frame);
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    bool shown = false;
    guint tick = g_timeout_add_full(
        G_PRIORITY_LOW, 20, +[](gpointer) -> gboolean { return G_SOURCE_CONTINUE; }, nullptr, nullptr);
    wnd::RunModalLoop([&] {
        shown = DisplayShowsLayer(host, frame);
        return shown || std::chrono::steady_clock::now() > until;
    });
    g_source_remove(tick);
    if (!shown)
        std::fprintf(stderr, "gtk_demo: the display did not show the dialog in time\n");
    SIZE screen = host.ScreenSize();
    HBITMAP picture = host.CaptureDisplay(RECT { 0, 0, screen.cx, screen.cy });
    if (!picture || !picture->WritePng(path)) {
        std::fprintf(stderr, "gtk_demo: cannot write %s\n", path.c_str());
        return 1;
    }
    return shown ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    std::string screenshot;
    if (argc == 3 && std::strcmp(argv[1], "--screenshot") == 0) {
        screenshot = argv[2];
    } else if (argc != 1) {
        std::fprintf(stderr, "usage: gtk_demo [--screenshot FILE.png]\n");
        return 2;
    }
    std::unique_ptr<GtkHost> host;
    try {
        host = std::make_unique<GtkHost>();
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "gtk_demo: %s\n", e.what());
        return 1;
    }
    SIZE screen = host->ScreenSize();
    HWND dialog = controls_demo::Create(
        POINT { std::max<LONG>(0, (screen.cx - 580) / 2), std::max<LONG>(0, (screen.cy - 400) / 2) });
    if (!dialog)
        return 1;
    if (!screenshot.empty())
        return WriteScreenshot(*host, dialog, screenshot);
    wnd::RunModalLoop([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); });
    return 0;
}

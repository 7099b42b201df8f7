// studio [--program-folder DIR]: the trainer on the desktop. The program folder (course, settings, learner
// folder) is the executable's folder unless DIR or the environment variable STUDIO_HOME names another.

#include "app/studio_app.h"
#include "platform/host/gtk/gtk_host.h"
#include "platform/html/webkit_html_view.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <string_view>

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: studio [--program-folder DIR]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    CString programFolder;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--program-folder" && i + 1 < argc)
            programFolder = argv[++i];
        else if (arg.starts_with("--program-folder="))
            programFolder = CString(arg.substr(std::strlen("--program-folder=")));
        else
            return Usage();
    }

    try {
        GtkHost host;
        UseWebKitHtmlViews();
        CStudioApp app;
        app.m_programFolder = programFolder;
        app.m_desktopWindowId = [&host](HWND window) { return std::uint32_t(host.X11WindowOf(window)); };
        app.m_raiseDesktopWindow
            = [](std::uint32_t window, const char* titlePart) { return GtkHost::RaiseX11Window(window, titlePart); };
        return app.RunApplication();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "studio: %s\n", error.what());
        return 1;
    }
}

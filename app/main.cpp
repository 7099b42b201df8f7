// studio [--program-folder DIR]: the trainer on the desktop. The program folder (course, settings, learner
// folder) is the user's own, made from the course the executable came with, unless DIR or the environment
// variable STUDIO_HOME names another.

#include "app/program_folder.h"
#include "app/studio_app.h"
#include "platform/base/path.h"
#include "platform/base/start_phases.h"
#include "platform/host/gtk/gtk_host.h"
#include "platform/html/webkit_html_view.h"
#include "platform/media/gtk_video_output.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>

namespace {

constexpr const char* kUsage
    = "usage: studio [--program-folder DIR]\n"
      "\n"
      "Starts the trainer on the desktop.\n"
      "\n"
      "  --program-folder DIR  run on the program folder DIR (course, settings and the learner's files)\n"
      "  --help                print this text and exit\n"
      "\n"
      "Without DIR the program folder is $STUDIO_HOME when set, else $XDG_DATA_HOME/studio\n"
      "(~/.local/share/studio), made from the installed course on first start and refreshed from a\n"
      "newer course without touching the learner's files.\n";

// The program's icon in the course, as the desktop entry names it ("Icon=studio").
constexpr const char* kProgramIcon = "resources/studio.png";

int Usage(FILE* to, int code)
{
    std::fputs(kUsage, to);
    return code;
}

} // namespace

int main(int argc, char** argv)
{
    MarkStartPhase("main");
    CString programFolder;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h")
            return Usage(stdout, 0);
        if (arg == "--program-folder" && i + 1 < argc)
            programFolder = argv[++i];
        else if (arg.starts_with("--program-folder="))
            programFolder = CString(arg.substr(std::strlen("--program-folder=")));
        else
            return Usage(stderr, 2);
    }

    try {
        UseWebKitHtmlViews();
        GtkHost host;
        MarkStartPhase("display-open");
        // The desktop entry's icon: the course the executable came with carries a copy of it.
        std::string course = CourseFolder(ExecutableFolder());
        host.UseProgramIcon(course.empty() ? course : course + "/" + kProgramIcon, "studio");
        UseGtkVideoOutput();
        CStudioApp app;
        app.m_programFolder = programFolder;
        app.m_desktopWindowId = [&host](HWND window) { return std::uint32_t(host.X11WindowOf(window)); };
        app.m_raiseDesktopWindow
            = [](std::uint32_t window, const char* titlePart) { return GtkHost::RaiseX11Window(window, titlePart); };
        host.OnTerminationRequest([&app] { app.EndSession(); });
        return app.RunApplication();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "studio: %s\n", error.what());
        return 1;
    }
}

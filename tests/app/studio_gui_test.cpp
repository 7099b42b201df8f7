// The trainer on the desktop: the real program, on a copy of the program folder the build made with the
// sample course, on the display the test command starts. The test sees it only as the desktop does:
// through its X windows, their pixels and the files it leaves.

#include "platform/gfx/bitmap.h"
#include "tests/state/session_lines.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using studiotest::kMainWindowLines;
using studiotest::kStartLines;
using studiotest::LogLines;

constexpr const char kTitle[] = "Morvath中文Windows XP操作系统模块";

// The name of the session log of a start at that time.
std::string SessionLogName(std::time_t time)
{
    std::tm local {};
    localtime_r(&time, &local);
    char name[64];
    std::strftime(name, sizeof name, "mv%Y%m%d-%H%M%S.txt", &local);
    return name;
}

bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

// The program running in a process of its own.
class Program {
public:
    Program(const std::string& folder, const std::string& output)
    {
        m_pid = ::fork();
        if (m_pid != 0)
            return;
        int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (out >= 0) {
            ::dup2(out, 1);
            ::dup2(out, 2);
        }
        ::setenv("LANG", "zh_CN.UTF-8", 1);
        ::unsetenv("LC_ALL");
        ::unsetenv("LC_MESSAGES");
        ::setenv("NO_AT_BRIDGE", "1", 1);
        ::setenv("GSETTINGS_BACKEND", "memory", 1);
        ::setenv("GTK_IM_MODULE", "gtk-im-context-simple", 1);
        // The user's data folder of the run: nothing of the program's is written there but its own folder.
        ::setenv("XDG_DATA_HOME", (folder + "/user-data").c_str(), 1);
        ::execl(STUDIO_EXECUTABLE, STUDIO_EXECUTABLE, "--program-folder", folder.c_str(), nullptr);
        ::_exit(127);
    }
    ~Program()
    {
        if (Running()) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }

    bool Running()
    {
        if (m_pid <= 0 || m_ended)
            return false;
        int status = 0;
        if (::waitpid(m_pid, &status, WNOHANG) != m_pid)
            return true;
        m_ended = true;
        m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return false;
    }
    // The exit code once it ended; -1 while it runs.
    int ExitCode() { return Running() ? -1 : m_exitCode; }

private:
    pid_t m_pid { -1 };
    bool m_ended { false };
    int m_exitCode { -1 };
};

class StudioOnTheDesktop : public ::testing::Test {
protected:
    StudioOnTheDesktop()
    {
        std::filesystem::copy(STUDIO_PROGRAM_FOLDER, folder.path(), std::filesystem::copy_options::recursive);
        std::filesystem::remove(folder / "studio");
        // What earlier runs of the build's program left: learner files, pages, logs.
        for (const auto& entry : std::filesystem::directory_iterator(folder / "resource")) {
            std::string name = entry.path().filename().string();
            if (entry.is_regular_file() && (name.starts_with(".") || name.starts_with("mv")))
                std::filesystem::remove(entry.path());
        }
        m_display = XOpenDisplay(nullptr);
        // A window may go between listing it and asking about it (a splash, a second start): the question
        // then fails, and the test does not end.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    }
    ~StudioOnTheDesktop() override
    {
        if (m_display)
            XCloseDisplay(m_display);
    }

    std::string Title(Window window) const
    {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        std::string title;
        if (XGetWindowProperty(m_display, window, XInternAtom(m_display, "_NET_WM_NAME", False), 0, 1024, False,
                XInternAtom(m_display, "UTF8_STRING", False), &type, &format, &count, &after, &data)
                == Success
            && data && format == 8)
            title.assign(reinterpret_cast<char*>(data), count);
        if (data)
            XFree(data);
        return title;
    }

    // The shown top-level window of that title, or 0.
    Window Find(const char* title) const
    {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        Window found = 0;
        if (!XQueryTree(m_display, DefaultRootWindow(m_display), &root, &parent, &children, &count))
            return 0;
        for (unsigned i = 0; i < count && !found; ++i) {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(m_display, children[i], &attributes) && attributes.map_state == IsViewable
                && Title(children[i]) == title)
                found = children[i];
        }
        if (children)
            XFree(children);
        return found;
    }

    // The top-level windows shown, bottom first.
    std::vector<Window> Stacking() const
    {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        std::vector<Window> shown;
        if (XQueryTree(m_display, DefaultRootWindow(m_display), &root, &parent, &children, &count)) {
            for (unsigned i = 0; i < count; ++i) {
                XWindowAttributes attributes;
                if (XGetWindowAttributes(m_display, children[i], &attributes) && attributes.map_state == IsViewable)
                    shown.push_back(children[i]);
            }
        }
        if (children)
            XFree(children);
        return shown;
    }

    RECT Placement(Window window) const
    {
        XWindowAttributes attributes;
        Window child = 0;
        int x = 0, y = 0;
        if (!XGetWindowAttributes(m_display, window, &attributes)
            || !XTranslateCoordinates(m_display, window, DefaultRootWindow(m_display), 0, 0, &x, &y, &child))
            return {};
        return RECT { x, y, x + attributes.width, y + attributes.height };
    }

    HBITMAP Screen() const
    {
        int width = DisplayWidth(m_display, DefaultScreen(m_display));
        int height = DisplayHeight(m_display, DefaultScreen(m_display));
        XImage* image = XGetImage(
            m_display, DefaultRootWindow(m_display), 0, 0, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
        if (!image)
            return nullptr;
        HBITMAP picture = Bitmap::Create(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                unsigned long pixel = XGetPixel(image, x, y);
                picture->SetPixel(x, y, RGB(BYTE(pixel >> 16), BYTE(pixel >> 8), BYTE(pixel)));
            }
        }
        XDestroyImage(image);
        return picture;
    }

    // Whether the home page is drawn in the window at that place: its title band and the two big buttons.
    bool HomePageDrawn(const RECT& at, HBITMAP* shot = nullptr) const
    {
        HBITMAP screen = Screen();
        if (shot)
            *shot = screen;
        return screen && Near(screen->GetPixel(at.left + 950, at.top + 60), RGB(0x24, 0x5B, 0xA8))
            && Near(screen->GetPixel(at.left + 231, at.top + 290), RGB(0x2E, 0x8B, 0x57))
            && Near(screen->GetPixel(at.left + 614, at.top + 290), RGB(0xD9, 0x79, 0x1B));
    }

    // Whether a list or information page shows its close mark (white on its title band) at that place of
    // the window; the home page has its blue band there.
    bool CloseMarkDrawn(const RECT& window, POINT mark) const
    {
        return PixelAt(window.left + mark.x, window.top + mark.y) == RGB(255, 255, 255);
    }

    // Real pointer input through the X server; true when xdotool ran it.
    static bool Xdo(const std::string& arguments)
    {
        return std::system(("xdotool " + arguments + " >/dev/null 2>&1").c_str()) == 0;
    }
    static std::string At(const RECT& window, POINT offset)
    {
        return std::to_string(window.left + offset.x) + " " + std::to_string(window.top + offset.y);
    }

    // Starts the program and waits for its main window; 0 when none came.
    Window StartAndFind(Program& program, const std::string& output)
    {
        Window window = 0;
        WaitUntil([&] { return (window = Find(kTitle)) != 0 || !program.Running(); }, 60s);
        if (!window)
            ADD_FAILURE() << "the program ended with " << program.ExitCode() << ": " << folder.Read(output);
        // The window is first shown off the screen, where the page view draws its page, then comes in.
        else if (!WaitUntil([&] { return Placement(window).right > 0; }, 60s))
            ADD_FAILURE() << "the window never came onto the screen";
        return window;
    }

    // One pixel of the screen, read back at once.
    COLORREF PixelAt(int x, int y) const
    {
        XImage* image = XGetImage(m_display, DefaultRootWindow(m_display), x, y, 1, 1, AllPlanes, ZPixmap);
        if (!image)
            return RGB(0, 0, 0);
        unsigned long pixel = XGetPixel(image, 0, 0);
        XDestroyImage(image);
        return RGB(BYTE(pixel >> 16), BYTE(pixel >> 8), BYTE(pixel));
    }

    static bool Near(COLORREF a, COLORREF b)
    {
        for (int shift : { 0, 8, 16 })
            if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 3)
                return false;
        return true;
    }

    // Asks the window to close, as the desktop's close button does.
    void AskToClose(Window window) const
    {
        XEvent event {};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(m_display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = long(XInternAtom(m_display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(m_display, window, False, NoEventMask, &event);
        XFlush(m_display);
    }

    std::vector<std::string> SessionLogs() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder / "resource")) {
            std::string name = entry.path().filename().string();
            if (name.rfind("mv", 0) == 0 && name.ends_with(".txt"))
                names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    TempFolder folder;
    Display* m_display { nullptr };
};

TEST_F(StudioOnTheDesktop, TheProgramShowsItsHomePageRaisesItselfOnASecondStartAndSavesAtClose)
{
    ASSERT_NE(m_display, nullptr) << "no X display";
    Program first(folder.path(), folder / "first.out");
    Window window = StartAndFind(first, folder / "first.out");
    ASSERT_NE(window, 0u);

    // 1002 x 682, in the middle of the screen and 20 pixels above it.
    int screenWidth = DisplayWidth(m_display, DefaultScreen(m_display));
    int screenHeight = DisplayHeight(m_display, DefaultScreen(m_display));
    RECT at = Placement(window);
    int left = (screenWidth - 1002) / 2, top = (screenHeight - 682 - 40) / 2;
    EXPECT_EQ(at, (RECT { left, top, left + 1002, top + 682 }));

    // The home page is drawn once its title band and the unit-study button show.
    HBITMAP screen;
    bool drawn = WaitUntil([&] { return HomePageDrawn(at, &screen); }, 60s);
    if (screen)
        screen->WritePng(STUDIO_SCREENSHOT);
    ASSERT_TRUE(drawn) << "see " << STUDIO_SCREENSHOT;

    // A second start on the same folder brings the first window up, above a window that covered it, and
    // ends by itself.
    std::vector<std::string> logsBefore = SessionLogs();
    ASSERT_EQ(logsBefore.size(), 1u);
    // A start in a later second writes a log of its own.
    ASSERT_TRUE(WaitUntil([&] { return SessionLogName(std::time(nullptr)) > logsBefore.front(); }, 5s));
    Window cover = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), at.left, at.top, 300, 200, 0, 0, 0);
    XMapRaised(m_display, cover);
    XSync(m_display, False);
    ASSERT_TRUE(WaitUntil([&] { return Stacking().back() == cover; }, 5s));
    {
        Program second(folder.path(), folder / "second.out");
        ASSERT_TRUE(WaitUntil([&] { return !second.Running(); }, 60s));
        EXPECT_EQ(second.ExitCode(), 0) << folder.Read("second.out");
    }
    EXPECT_TRUE(WaitUntil([&] { return Stacking().back() == window; }, 10s));
    XDestroyWindow(m_display, cover);
    XSync(m_display, False);
    std::vector<std::string> logs = SessionLogs();
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(LogLines(folder.Read("resource/" + logs.back())), kStartLines);
    EXPECT_TRUE(first.Running());

    AskToClose(window);
    ASSERT_TRUE(WaitUntil([&] { return !first.Running(); }, 60s));
    EXPECT_EQ(first.ExitCode(), 0) << folder.Read("first.out");

    std::vector<std::string> expectedLog = kStartLines;
    expectedLog.insert(expectedLog.end(), kMainWindowLines.begin(), kMainWindowLines.end());
    EXPECT_EQ(LogLines(folder.Read("resource/" + logs.front())), expectedLog);
    // Every question of the sample course, in catalogue order, not yet done.
    std::string status = folder.Read("resource/.tm.st");
    EXPECT_EQ(status.rfind("<tmid:1001><status:0>\r\n", 0), 0u) << status;
    EXPECT_NE(status.find("<tmid:9001><status:0>\r\n"), std::string::npos) << status;
    for (const char* file : { ".favorite.dat", ".error.dat", ".video.st", ".test.st" })
        EXPECT_TRUE(std::filesystem::is_regular_file(folder / (std::string("resource/") + file))) << file;
    // The pages keep nothing in the user's data folder.
    EXPECT_FALSE(std::filesystem::exists(folder / "user-data")) << "the pages left files in the user's data folder";
    std::string settings = folder.Read("cfg.ini");
    for (const char* key :
        { "AutoTurnNext=0", "SlideFromStart=0", "AutoShowKey=0", "isKnown1=0", "isKnown2=0", "isShowSplash=0" })
        EXPECT_NE(settings.find(key), std::string::npos) << key;
}

TEST_F(StudioOnTheDesktop, TheHomePagesButtonsKeepThePageItsTitleBandMovesTheWindowAndItsButtonsMinimiseAndClose)
{
    ASSERT_NE(m_display, nullptr) << "no X display";
    Program program(folder.path(), folder / "program.out");
    Window window = StartAndFind(program, folder / "program.out");
    ASSERT_NE(window, 0u);
    RECT at = Placement(window);
    // The window is seen with its page drawn, and never white before it.
    int whiteLooks = 0;
    ASSERT_TRUE(WaitUntil(
        [&] {
            for (POINT probe : { POINT { 231, 290 }, POINT { 614, 290 }, POINT { 950, 60 } })
                whiteLooks += PixelAt(at.left + probe.x, at.top + probe.y) == RGB(255, 255, 255);
            return HomePageDrawn(at);
        },
        60s));
    EXPECT_EQ(whiteLooks, 0);

    // Each of these is a link to "#": a click is reported to the window. The buttons of the lists and of the
    // exam hall lead to their page, and help to the software introduction, whose close button comes back
    // home; on the others the page stays. The pointer then leaves the button, whose picture changes under it.
    // (The update button opens a pop-up of its own: the update checks' tests show it.)
    static constexpr POINT kListPageClose { 936, 51 };
    static constexpr POINT kInfoPageClose { 990, 35 };
    const struct {
        const char* id;
        POINT at;
        bool leaves;
        POINT close { kListPageClose };
    } buttons[] = {
        { "btn_dyxx", { 301, 288 }, true },
        { "btn_mnkc", { 701, 288 }, true },
        { "btn_fav", { 336, 485 }, true },
        { "btn_myerror", { 446, 485 }, true },
        { "btn_help", { 666, 489 }, true, kInfoPageClose },
        { "mainmenu", { 927, 12 }, false },
    };
    for (const auto& button : buttons) {
        SCOPED_TRACE(button.id);
        ASSERT_TRUE(Xdo("mousemove " + At(at, button.at) + " click 1 mousemove " + At(at, POINT { 500, 620 })));
        if (button.leaves) {
            // The page that came is ready for the close click once its close mark is drawn.
            EXPECT_TRUE(WaitUntil([&] { return CloseMarkDrawn(at, button.close); }, 10s));
            ASSERT_TRUE(Xdo("mousemove " + At(at, button.close) + " click 1"));
            EXPECT_TRUE(WaitUntil([&] { return HomePageDrawn(at); }, 10s));
            continue;
        }
        std::this_thread::sleep_for(700ms);
        EXPECT_TRUE(HomePageDrawn(at));
    }

    // A drag of the title band moves the window with the pointer, from where the button went down however
    // late the page asks for the move: the button is let go once the X server has the window in its new
    // place, and it stays there.
    ASSERT_TRUE(Xdo("mousemove " + At(at, POINT { 600, 10 }) + " mousedown 1"));
    for (int step = 0; step < 10; ++step)
        ASSERT_TRUE(Xdo("mousemove_relative -- 8 6"));
    RECT moved = at;
    OffsetRect(moved, 80, 60);
    bool followed = WaitUntil([&] { return Placement(window) == moved; }, 10s);
    ASSERT_TRUE(Xdo("mouseup 1"));
    ASSERT_TRUE(followed) << "at " << Placement(window).left << "," << Placement(window).top;
    EXPECT_TRUE(WaitUntil([&] { return HomePageDrawn(moved); }, 10s));
    EXPECT_EQ(Placement(window), moved);

    // The minimise button takes the window off the screen; a second start brings it back.
    ASSERT_TRUE(Xdo("mousemove " + At(moved, POINT { 968, 12 }) + " click 1"));
    ASSERT_TRUE(WaitUntil([&] { return Find(kTitle) == 0; }, 10s));
    {
        Program second(folder.path(), folder / "second.out");
        ASSERT_TRUE(WaitUntil([&] { return !second.Running(); }, 60s));
    }
    ASSERT_TRUE(WaitUntil([&] { return Find(kTitle) == window && HomePageDrawn(moved); }, 10s));

    // The close button ends the program, with the learner's state saved.
    ASSERT_TRUE(Xdo("mousemove " + At(moved, POINT { 990, 12 }) + " click 1"));
    ASSERT_TRUE(WaitUntil([&] { return !program.Running(); }, 60s));
    EXPECT_EQ(program.ExitCode(), 0) << folder.Read("program.out");
    EXPECT_EQ(folder.Read("resource/.tm.st").rfind("<tmid:1001><status:0>\r\n", 0), 0u);
    EXPECT_NE(folder.Read("cfg.ini").find("isShowSplash=0"), std::string::npos);
}

TEST(StudioCommandLine, HelpPrintsTheUsageAndSucceedsAndAnUnknownArgumentFails)
{
    const struct {
        const char* arguments;
        int exitCode;
        bool usageOnStdout;
    } cases[] = {
        { "--help", 0, true },
        { "-h", 0, true },
        { "--bogus", 2, false },
        { "--program-folder", 2, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        std::string command = std::string(STUDIO_EXECUTABLE) + " " + c.arguments + " 2>/dev/null";
        FILE* pipe = ::popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string out;
        char buffer[256];
        while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
            out.append(buffer, n);
        int status = ::pclose(pipe);
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, c.exitCode);
        EXPECT_EQ(out.rfind("usage: studio [--program-folder DIR]", 0) == 0, c.usageOnStdout) << out;
    }
}

} // namespace

#pragma once
// The trainer on the desktop: the real program, on a copy of the program folder the build made with the
// sample course, on an X display. The test sees it only as the desktop does: through its X windows, their
// pixels and the files it leaves, and it acts through the X server (xdotool, client messages).

#include "platform/gfx/bitmap.h"
#include "tests/support/failed_wait_picture.h"
#include "tests/support/stored_learner_state.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace desktoptest {

using namespace std::chrono_literals;

inline constexpr const char kTitle[] = "Morvath中文Windows XP操作系统模块";

inline bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

// Variables of a child's environment: a value sets the variable, none removes it.
using Environment = std::vector<std::pair<std::string, std::optional<std::string>>>;

// A program running in a process of its own; killed when the object goes.
class Process {
public:
    Process(const std::vector<std::string>& command, const std::string& output, const Environment& environment)
    {
        m_pid = ::fork();
        if (m_pid != 0)
            return;
        int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (out >= 0) {
            ::dup2(out, 1);
            ::dup2(out, 2);
        }
        for (const auto& [name, value] : environment) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
        std::vector<char*> argv;
        for (const std::string& word : command)
            argv.push_back(const_cast<char*>(word.c_str()));
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ~Process()
    {
        if (Running()) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t Pid() const { return m_pid; }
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
    // The exit code once it ended (128 + the signal for a killed process); -1 while it runs.
    int ExitCode() { return Running() ? -1 : m_exitCode; }
    void Signal(int signal) { ::kill(m_pid, signal); }

private:
    pid_t m_pid { -1 };
    bool m_ended { false };
    int m_exitCode { -1 };
};

// The trainer on a program folder, in the Chinese locale a Chinese desktop sets, with the simple input
// method unless the environment given says otherwise. A launcher (a command and its arguments) may run it
// under limits of its own.
class Program : public Process {
public:
    Program(const std::string& folder, const std::string& output, const Environment& environment = {},
        const std::vector<std::string>& launcher = {})
        : Process(Command(launcher, folder), output, WithDefaults(folder, environment))
    {
    }

private:
    static std::vector<std::string> Command(std::vector<std::string> launcher, const std::string& folder)
    {
        launcher.insert(launcher.end(), { STUDIO_EXECUTABLE, "--program-folder", folder });
        return launcher;
    }
    static Environment WithDefaults(const std::string& folder, const Environment& environment)
    {
        Environment all {
            { "LANG", "zh_CN.UTF-8" },
            { "LC_ALL", std::nullopt },
            { "LC_MESSAGES", std::nullopt },
            { "NO_AT_BRIDGE", "1" },
            { "GSETTINGS_BACKEND", "memory" },
            { "GTK_IM_MODULE", "gtk-im-context-simple" },
            // The user's data folder of the run: nothing of the program's is written there but its own folder.
            { "XDG_DATA_HOME", folder + "/user-data" },
        };
        all.insert(all.end(), environment.begin(), environment.end());
        return all;
    }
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
        for (const char* database : { "data.mdb", "data.mdb-journal" })
            std::filesystem::remove(folder / database);
        Connect(nullptr);
        // A window may go between listing it and asking about it (a splash, a second start): the question
        // then fails, and the test does not end.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    }
    ~StudioOnTheDesktop() override
    {
        if (m_display)
            XCloseDisplay(m_display);
    }

    // Waits for done, for at most limit. A wait that times out keeps a picture of the screen as it then was
    // and names it in the test's output: what showed instead.
    bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) const
    {
        if (desktoptest::WaitUntil(done, limit))
            return true;
        testsupport::KeepFailedWaitPicture(m_display ? Screen() : nullptr, "shown");
        return false;
    }

    // Waits until a part of the screen shows other pixels than `before` (any, when there is no before) and
    // then stands still for a moment: what the program draws after an action (a page its view loaded, a
    // window it opened), drawn whole. The page view draws a page once it has laid it out, in one go.
    bool WaitUntilDrawnAnew(const RECT& part, const HBITMAP& before, std::chrono::milliseconds limit) const
    {
        HBITMAP last;
        auto since = std::chrono::steady_clock::now();
        return WaitUntil(
            [&] {
                HBITMAP now = Screen(part);
                if (!SamePixels(now, last)) {
                    last = now;
                    since = std::chrono::steady_clock::now();
                    return false;
                }
                return !SamePixels(now, before) && std::chrono::steady_clock::now() - since >= 400ms;
            },
            limit);
    }

    // A part of the screen (the whole without one) once it has shown the same pixels 1.5 s apart: what the
    // program draws, drawn to its end even where one part comes a good while after another (a busy machine);
    // null when it never stood still within limit.
    HBITMAP StillPicture(const RECT& part, std::chrono::milliseconds limit) const
    {
        HBITMAP picture = Screen(part);
        const bool still = WaitUntil(
            [&] {
                HBITMAP before = picture;
                std::this_thread::sleep_for(1500ms);
                picture = Screen(part);
                return SamePixels(picture, before);
            },
            limit);
        return still ? picture : HBITMAP();
    }

    // Talks to another display from now on.
    void Connect(const char* name)
    {
        if (m_display)
            XCloseDisplay(m_display);
        m_display = XOpenDisplay(name);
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

    // The top-level windows shown, bottom first: the root's children, or under a window manager the
    // client windows in its frames.
    std::vector<Window> Stacking() const
    {
        std::vector<Window> shown;
        Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(m_display, DefaultRootWindow(m_display), &root, &parent, &children, &count))
            return shown;
        for (unsigned i = 0; i < count; ++i) {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(m_display, children[i], &attributes) && attributes.map_state == IsViewable)
                shown.push_back(ClientOf(children[i]));
        }
        if (children)
            XFree(children);
        return shown;
    }

    // The window with a title inside a window manager's frame (however deep the frame nests it), or the
    // window itself.
    Window ClientOf(Window top) const
    {
        if (!Title(top).empty())
            return top;
        Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        Window client = top;
        if (XQueryTree(m_display, top, &root, &parent, &children, &count)) {
            for (unsigned i = 0; i < count && client == top; ++i) {
                Window inner = ClientOf(children[i]);
                if (!Title(inner).empty())
                    client = inner;
            }
        }
        if (children)
            XFree(children);
        return client;
    }

    // The shown top-level window of that title, or 0.
    Window Find(const char* title) const
    {
        for (Window window : Stacking()) {
            XWindowAttributes attributes;
            if (Title(window) == title && XGetWindowAttributes(m_display, window, &attributes)
                && attributes.map_state == IsViewable)
                return window;
        }
        return 0;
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

    int ScreenWidth() const { return DisplayWidth(m_display, DefaultScreen(m_display)); }
    int ScreenHeight() const { return DisplayHeight(m_display, DefaultScreen(m_display)); }

    // A part of the screen's pixels (all of it by default).
    HBITMAP Screen(RECT part = {}) const
    {
        if (IsRectEmpty(part))
            part = RECT { 0, 0, ScreenWidth(), ScreenHeight() };
        XImage* image = XGetImage(m_display, DefaultRootWindow(m_display), part.left, part.top,
            unsigned(RectWidth(part)), unsigned(RectHeight(part)), AllPlanes, ZPixmap);
        if (!image)
            return nullptr;
        HBITMAP picture = Bitmap::Create(RectWidth(part), RectHeight(part));
        for (int y = 0; y < RectHeight(part); ++y) {
            for (int x = 0; x < RectWidth(part); ++x) {
                unsigned long pixel = XGetPixel(image, x, y);
                picture->SetPixel(x, y, RGB(BYTE(pixel >> 16), BYTE(pixel >> 8), BYTE(pixel)));
            }
        }
        XDestroyImage(image);
        return picture;
    }

    // Whether two pictures of the same size show the same pixels.
    static bool SamePixels(HBITMAP a, HBITMAP b)
    {
        if (!a || !b || a->Width() != b->Width() || a->Height() != b->Height())
            return false;
        for (int y = 0; y < a->Height(); ++y) {
            for (int x = 0; x < a->Width(); ++x) {
                if (a->GetPixel(x, y) != b->GetPixel(x, y))
                    return false;
            }
        }
        return true;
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

    // Real input through the X server; true when xdotool ran it.
    bool Xdo(const std::string& arguments) const
    {
        std::string display = DisplayString(m_display);
        return std::system(("DISPLAY=" + display + " xdotool " + arguments + " >/dev/null 2>&1").c_str()) == 0;
    }
    static std::string At(const RECT& window, POINT offset)
    {
        return std::to_string(window.left + offset.x) + " " + std::to_string(window.top + offset.y);
    }
    // A click at a point of the screen, the pointer moved there first.
    bool ClickAt(int x, int y) const
    {
        return Xdo("mousemove " + std::to_string(x) + " " + std::to_string(y) + " sleep 0.2 click 1");
    }

    // A click at a point of the screen that has the program draw something new in `watch`: true once that
    // part of the screen is drawn anew and stands still. The pointer rests there first, so that the hover
    // picture under it is not taken for what the click brought.
    bool ClickAndWaitForDrawing(int x, int y, const RECT& watch) const
    {
        if (!Xdo("mousemove " + std::to_string(x) + " " + std::to_string(y))
            || !WaitUntilDrawnAnew(watch, nullptr, 30s))
            return false;
        HBITMAP before = Screen(watch);
        return Xdo("click 1") && WaitUntilDrawnAnew(watch, before, 30s);
    }

    // The main window's place: 1002 x 682, in the middle of the screen and 20 pixels above it.
    RECT HomePlace() const
    {
        int left = (ScreenWidth() - 1002) / 2, top = (ScreenHeight() - 682 - 40) / 2;
        return RECT { left, top, left + 1002, top + 682 };
    }

    // Starts the program and waits for its main window; 0 when none came.
    Window StartAndFind(Program& program, const std::string& output)
    {
        Window window = 0;
        WaitUntil([&] { return (window = Find(kTitle)) != 0 || !program.Running(); }, 60s);
        if (!window)
            ADD_FAILURE() << "the program ended with " << program.ExitCode() << ": " << folder.Read(output);
        // The window is first shown off the screen (a window manager may keep it at the screen's edge), where
        // the page view draws its page, then comes to its place in the middle of the screen.
        else if (!WaitUntil([&] { return Placement(window) == HomePlace(); }, 60s))
            ADD_FAILURE() << "the window never came to its place";
        return window;
    }

    // Starts the program and waits for its home page in its main window, at `at`; 0 when it did not show.
    Window StartOnHomePage(Program& program, const std::string& output, RECT& at)
    {
        Window window = StartAndFind(program, output);
        at = Placement(window);
        if (window && !WaitUntil([&] { return HomePageDrawn(at); }, 60s)) {
            ADD_FAILURE() << "the home page was never drawn";
            return 0;
        }
        return window;
    }

    // Watches the screen from the program's start (start starts it) until its home page is drawn in its
    // window's place: "" when nothing of the program showed outside that place (the splash stands inside
    // it) and the place of the page's title band showed nothing but what lay there before and the band
    // itself: the window is first seen where it stays, with its page. Else what was seen, with a picture of
    // the screen kept.
    std::string WatchFirstShowing(const std::function<void()>& start) const
    {
        const RECT home = HomePlace();
        const int width = ScreenWidth(), height = ScreenHeight();
        const RECT outside[] = { { 0, 0, width, home.top }, { 0, home.top, home.left, home.bottom },
            { home.right, home.top, width, home.bottom }, { 0, home.bottom, width, height } };
        std::vector<HBITMAP> before;
        for (const RECT& part : outside)
            before.push_back(Screen(part));
        const POINT band { home.left + 950, home.top + 60 };
        const COLORREF bandBefore = PixelAt(band.x, band.y);
        const COLORREF bandColour = RGB(0x24, 0x5B, 0xA8);
        auto drawn = [&] {
            return Near(PixelAt(band.x, band.y), bandColour)
                && Near(PixelAt(home.left + 231, home.top + 290), RGB(0x2E, 0x8B, 0x57))
                && Near(PixelAt(home.left + 614, home.top + 290), RGB(0xD9, 0x79, 0x1B));
        };
        auto seen = [&](const std::string& what) {
            testsupport::KeepFailedWaitPicture(Screen(), "first-showing");
            return what;
        };
        start();
        auto until = std::chrono::steady_clock::now() + 60s;
        while (!drawn()) {
            if (std::chrono::steady_clock::now() > until)
                return seen("the home page was never drawn in its place");
            for (size_t i = 0; i < before.size(); ++i)
                if (!SamePixels(Screen(outside[i]), before[i]))
                    return seen("something showed outside the window's place, in part " + std::to_string(i));
            COLORREF now = PixelAt(band.x, band.y);
            if (now != bandBefore && !Near(now, bandColour))
                return seen("the title band's place showed " + std::to_string(now) + " before the page");
        }
        return "";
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

    // Asks the window to close, as a desktop without a window manager's close does.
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

    // What the program stored of the learner, read from the store the folder's settings choose.
    storedstate::StoredLearnerState Stored() const { return storedstate::StoredLearnerState(folder.path()); }
    // Has the program keep the learner's progress in that store from its next start on.
    void UseStore(storedstate::Store store) const { ASSERT_TRUE(storedstate::ChooseStore(folder.path(), store)); }
    // What the store holds of the questions and papers, for a failure's message.
    std::string PaperResults() const { return Stored().Summary(); }
    // The score stored last of the sample course's paper 1, the one the desktop tests sit, once it was
    // handed in; none before (the course's other papers stay unsat).
    std::optional<int> PaperScore() const
    {
        std::optional<storedstate::PaperResult> paper = Stored().LatestResult(1);
        return paper && paper->Scored() ? std::optional<int>(paper->score) : std::nullopt;
    }
    bool PaperScored() const { return PaperScore().has_value(); }

    // Clicks the OK of the notice in the middle of the screen once its page shows it: true when clicked.
    bool ClickNoticeOk() const
    {
        constexpr POINT kNoticeOk { 134, 197 };
        const RECT notice = NoticePlace();
        return WaitUntil(
                   [&] {
                       return Near(PixelAt(notice.left + kNoticeOk.x, notice.top + kNoticeOk.y), RGB(47, 111, 196));
                   },
                   30s)
            && Xdo("mousemove " + At(notice, kNoticeOk) + " sleep 0.2 click 1");
    }

    // Whether a window stands shown exactly at that place.
    bool ShownAt(const RECT& place) const
    {
        std::vector<Window> shown = Stacking();
        return std::any_of(shown.begin(), shown.end(), [&](Window w) { return Placement(w) == place; });
    }
    // The notices' place: 360 x 240 in the middle of the screen.
    RECT NoticePlace() const
    {
        return RECT { (ScreenWidth() - 360) / 2, (ScreenHeight() - 240) / 2, (ScreenWidth() + 360) / 2,
            (ScreenHeight() + 240) / 2 };
    }
    // The exam's control panel: 320 x 243, right of the screen's middle.
    RECT ExamPanelPlace() const
    {
        int x = std::min(ScreenWidth() / 2 + 410, ScreenWidth() - 320);
        return RECT { x, ScreenHeight() / 2, x + 320, ScreenHeight() / 2 + 243 };
    }
    // A message box of the program (titled "提示", or with the product's name) other than `seen`, once it is
    // shown; 0 when none comes.
    Window MessageBox() const
    {
        Window box = Find("提示");
        return box ? box : Find("Morvath");
    }
    Window WaitForMessageBox(Window seen = 0) const
    {
        Window box = 0;
        WaitUntil([&] { return (box = MessageBox()) != 0 && box != seen; }, 20s);
        return box != seen ? box : 0;
    }
    // Answers the hand-in's two questions with their default button (Yes) by the keyboard.
    bool AnswerHandInWithEnter() const
    {
        Window seen = 0;
        for (int question = 1; question <= 2; ++question) {
            Window box = WaitForMessageBox(seen);
            if (!box || !Xdo("key Return"))
                return false;
            seen = box;
        }
        return WaitUntil([&] { return MessageBox() == 0; }, 10s);
    }

    // From the home page of the window at `at` to the unit study's list of every question, drawn.
    bool OpenUnitStudy(const RECT& at) const
    {
        std::string list = folder / "resource/.dyxx.htm";
        std::filesystem::remove(list);
        RECT rows { at.left + 230, at.top + 140, at.left + 930, at.top + 480 };
        return ClickAndWaitForDrawing(at.left + 301, at.top + 288, rows)
            && WaitUntil([&] { return std::filesystem::exists(list); }, 20s);
    }

    // From the unit study's list of the window at `at` to the question of an id, found by the list's search
    // box and opened by a double click on its row: true once its practice panel's page is written.
    bool OpenQuestionById(const RECT& at, int id) const
    {
        std::string panelPage = folder / "resource/.exerplay_right.htm";
        std::filesystem::remove(panelPage);
        RECT rows { at.left + 230, at.top + 140, at.left + 930, at.top + 480 };
        if (!ClickAt(at.left + 831, at.top + 98) || !Xdo("sleep 0.5 key ctrl+a type --delay 100 " + std::to_string(id))
            || !ClickAndWaitForDrawing(at.left + 959, at.top + 98, rows))
            return false;
        return DoubleClickFirstRow(at, panelPage);
    }

    // A double click on the first row of the list of the window at `at`: true once the question's practice
    // panel page `panelPage` is written. A double click the list's page lost while busy opens nothing, and is
    // made again, as a learner would.
    bool DoubleClickFirstRow(const RECT& at, const std::string& panelPage) const
    {
        for (int tries = 0; tries < 3; ++tries) {
            if (!Xdo("mousemove " + At(at, POINT { 383, 175 }) + " sleep 0.2 click --repeat 2 --delay 80 1"))
                return false;
            if (WaitUntil([&] { return std::filesystem::exists(panelPage); }, 10s))
                return true;
        }
        return false;
    }

    // From the unit study's list of the window at `at` to the question of an id with its practice panel
    // beside it (302 x 553), both drawn: the panel's place, empty when either did not come.
    RECT OpenQuestionWithPanel(const RECT& at, int id) const
    {
        if (!OpenQuestionById(at, id))
            return {};
        Window panel = 0;
        bool shown = WaitUntil(
            [&] {
                for (Window w : Stacking())
                    if (RectWidth(Placement(w)) == 302 && RectHeight(Placement(w)) == 553)
                        panel = w;
                return panel != 0;
            },
            30s);
        return shown && WaitUntilDrawnAnew(RECT {}, nullptr, 30s) ? Placement(panel) : RECT {};
    }

    // From the unit study's list of the window at `at` to WordPad's question (1311), whose panel's 手把手教学
    // brings step 1's hint box over the desktop. Whenever the box shows on the screen, it shows as the
    // program draws it (its grey-blue ground inside its red frame), from its first moment on: an empty box
    // (white, black) is never seen. True once it was seen; what showed instead goes to seen.
    bool HintBoxComesDrawn(const RECT& at, std::string& seen) const
    {
        const RECT panel = OpenQuestionWithPanel(at, 1311);
        if (IsRectEmpty(panel)) {
            seen = "no question with its panel";
            return false;
        }
        constexpr COLORREF kGround = RGB(0xdb, 0xe0, 0xe1);
        constexpr COLORREF kFrame = RGB(0xc5, 0x18, 0x18);
        // A corner of the box, read at once: its frame at (2, 21), its ground at (11, 36).
        const RECT corner { at.left + 20, at.top + 56, at.left + 40, at.top + 96 };
        const POINT frame { 2, 21 };
        const POINT ground { 11, 36 };
        // The question's screen under the corner, once it has stood still a while: on a busy machine the
        // question may be drawn a good while after its panel.
        const HBITMAP under = StillPicture(corner, 30s);
        if (!under) {
            seen = "the question's screen never stood still";
            return false;
        }
        const COLORREF desktopAtFrame = under->GetPixel(frame.x, frame.y);
        const COLORREF desktopAtGround = under->GetPixel(ground.x, ground.y);
        if (!ClickAt(panel.left + 64, panel.top + 400))
            return false;
        bool drawn = false;
        auto until = std::chrono::steady_clock::now() + 10s;
        while (!drawn && std::chrono::steady_clock::now() < until) {
            HBITMAP now = Screen(corner);
            if (!now)
                return false;
            COLORREF edge = now->GetPixel(frame.x, frame.y);
            COLORREF inside = now->GetPixel(ground.x, ground.y);
            if (edge == desktopAtFrame && inside == desktopAtGround)
                continue; // not shown yet
            drawn = edge == kFrame && inside == kGround;
            if (!drawn) {
                seen = "frame " + std::to_string(edge) + ", ground " + std::to_string(inside);
                return false;
            }
        }
        return drawn;
    }

    // From the home page of the window at `at` to the login page of the sample course's paper: the mock-exam
    // hall, then its first paper's start button.
    bool OpenExamLogin(const RECT& at) const
    {
        constexpr COLORREF kHallButton = RGB(47, 111, 196);
        constexpr COLORREF kLoginBackground = RGB(0, 128, 129);
        return ClickAt(at.left + 701, at.top + 288)
            && WaitUntil([&] { return Near(PixelAt(at.left + 309, at.top + 194), kHallButton); }, 20s)
            && ClickAt(at.left + 304, at.top + 200)
            && WaitUntil([&] { return Near(PixelAt(10, ScreenHeight() / 2), kLoginBackground); }, 20s);
    }
    // The login page's fields and button, on the full screen.
    POINT SeatField() const { return POINT { ScreenWidth() / 2, 186 }; }
    POINT IdField() const { return POINT { ScreenWidth() / 2, 230 }; }
    POINT LoginButton() const { return POINT { ScreenWidth() / 2 - 57, 277 }; }
    // From the home page into the exam, with the login's numbers as they are: true once its panel shows.
    bool StartExam(const RECT& at) const
    {
        return OpenExamLogin(at) && ClickAt(LoginButton().x, LoginButton().y)
            && WaitUntil([&] { return ShownAt(ExamPanelPlace()); }, 30s);
    }

    TempFolder folder;
    Display* m_display { nullptr };
};

} // namespace desktoptest

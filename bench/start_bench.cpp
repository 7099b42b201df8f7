// Times the trainer's start to its home page shown on the X display, beside its floor: a bare GTK window
// with a WebKitGTK view (bare_web_view) showing the same page file at the same place. The two are started
// in turn, round by round, so that both meet the same load; each run is timed from its start until the
// window's pixels first equal the picture that run's program settles on, taken from an untimed run first.
// Smaller windows over it (the trainer's splash, which stays a fixed time) are left out of the comparison.
// A second row times the same bare view drawing its pages as the trainer's views do (through shared memory,
// WEBKIT_DISABLE_DMABUF_RENDERER): what is left is the trainer's own work.
//
// The page switch rows time a click on the home page's 单元学习 (the unit study, every question listed)
// until the window shows the list page as it settles, beside the bare view shown the same home page file
// and loading the list page file the trainer wrote on that click (its button's release). Each run starts
// its program anew and waits until its home page shows, with the pointer away from the window; the
// pointer then goes to the button and, a moment later, clicks there through the X server's test input.
//
//   LANG=zh_CN.UTF-8 start_bench STUDIO PROGRAM_FOLDER BARE_WEB_VIEW [ROUNDS] [start|switch]
//
// (both tables without the last argument)
//
// Run it on an X display of its own (Xvfb :N -screen 0 1280x1024x24), with a Chinese locale (the trainer
// asks about any other language first). Each trainer run gets a fresh, empty data folder.
//
// The start row also times the trainer's own phases (platform/base/start_phases.h): the medians of when each was
// reached, from the run's start, beside when its home page showed.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Every kStride-th pixel of every kStride-th row is compared: a page shown differs in far more.
constexpr int kStride = 4;
// The share of compared pixels that may differ from the settled picture (a text caret, say).
constexpr double kTolerance = 0.002;

struct Area {
    int x { 0 }, y { 0 }, width { 0 }, height { 0 };
};

using Picture = std::vector<unsigned long>;

Display* g_display = nullptr;

// A window may go between listing it and asking for its place: not an error here.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

Picture Capture(const Area& area)
{
    Picture picture;
    XImage* image = XGetImage(g_display, DefaultRootWindow(g_display), area.x, area.y, unsigned(area.width),
        unsigned(area.height), AllPlanes, ZPixmap);
    if (!image)
        return picture;
    for (int y = 0; y < area.height; y += kStride)
        for (int x = 0; x < area.width; x += kStride)
            picture.push_back(XGetPixel(image, x, y) & 0xFFFFFF);
    XDestroyImage(image);
    return picture;
}

bool Inside(const Area& area, int x, int y)
{
    return x >= area.x && y >= area.y && x < area.x + area.width && y < area.y + area.height;
}

// The share of the compared pixels of area that differ between a and b, leaving out those under masks
// (screen rectangles).
double Difference(const Picture& a, const Picture& b, const Area& area, const std::vector<Area>& masks = {})
{
    if (a.size() != b.size() || a.empty())
        return 1;
    size_t differing = 0;
    size_t compared = 0;
    size_t i = 0;
    for (int y = 0; y < area.height; y += kStride) {
        for (int x = 0; x < area.width; x += kStride, ++i) {
            auto covers = [&](const Area& mask) { return Inside(mask, area.x + x, area.y + y); };
            if (std::any_of(masks.begin(), masks.end(), covers))
                continue;
            ++compared;
            differing += a[i] != b[i];
        }
    }
    return compared ? double(differing) / double(compared) : 1;
}

Area WholeScreen()
{
    ::Screen* screen = DefaultScreenOfDisplay(g_display);
    return Area { 0, 0, WidthOfScreen(screen), HeightOfScreen(screen) };
}

// The windows shown on the screen, in stacking order (the topmost last).
std::vector<Area> ShownWindows()
{
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    std::vector<Area> shown;
    if (!XQueryTree(g_display, DefaultRootWindow(g_display), &root, &parent, &children, &count))
        return shown;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes {};
        if (XGetWindowAttributes(g_display, children[i], &attributes) && attributes.map_state == IsViewable)
            shown.push_back(Area { attributes.x, attributes.y, attributes.width, attributes.height });
    }
    if (children)
        XFree(children);
    return shown;
}

// The largest window wholly on the screen: the program's main window.
std::optional<Area> LargestWindow()
{
    Area screen = WholeScreen();
    std::optional<Area> largest;
    for (const Area& area : ShownWindows()) {
        bool onScreen = area.x >= 0 && area.y >= 0 && area.x + area.width <= screen.width
            && area.y + area.height <= screen.height;
        if (onScreen && (!largest || area.width * area.height > largest->width * largest->height))
            largest = area;
    }
    return largest;
}

// The other windows over area now: the trainer's splash, shown for a fixed time over its main window, is
// no part of the home page.
std::vector<Area> WindowsOver(const Area& area)
{
    std::vector<Area> over;
    for (const Area& window : ShownWindows()) {
        bool same
            = window.x == area.x && window.y == area.y && window.width == area.width && window.height == area.height;
        if (!same && window.width < area.width && window.height < area.height)
            over.push_back(window);
    }
    return over;
}

// environment: NAME=VALUE set in the child only, or empty. phases: the file the trainer notes its phases in,
// or empty.
pid_t Start(const std::vector<std::string>& command, const std::string& dataHome, const std::string& environment,
    const std::string& phases = {})
{
    std::fflush(stdout); // not printed again by the child
    pid_t pid = fork();
    if (pid != 0)
        return pid;
    if (!dataHome.empty())
        setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    if (!phases.empty())
        setenv("STUDIO_START_PHASES", phases.c_str(), 1);
    if (!environment.empty())
        putenv(const_cast<char*>(environment.c_str()));
    std::freopen("/dev/null", "w", stdout);
    std::freopen("/dev/null", "w", stderr);
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
}

void Stop(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(10ms);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// Waits until the picture of area equals goal; the time it took, or nothing when limit ran out.
std::optional<Clock::duration> WaitFor(const Area& area, const Picture& goal, Clock::time_point start,
    Clock::duration limit = 20s, bool leaveOutWindowsOver = false)
{
    while (Clock::now() - start < limit) {
        std::vector<Area> masks = leaveOutWindowsOver ? WindowsOver(area) : std::vector<Area> {};
        if (Difference(Capture(area), goal, area, masks) <= kTolerance)
            return Clock::now() - start;
        std::this_thread::sleep_for(1ms);
    }
    return std::nullopt;
}

// Waits until the picture of area differs from before (what it showed before the program started) and then
// has not changed for a while: what a program settles on. A program slow to show its window under load
// leaves the screen as it was for longer than that while.
Picture Settled(const Area& area, const Picture& before)
{
    Picture last = Capture(area);
    auto unchangedSince = Clock::now();
    auto start = Clock::now();
    auto shown = [&] { return Difference(last, before, area) > kTolerance; };
    while ((!shown() || Clock::now() - unchangedSince < 1500ms) && Clock::now() - start < 30s) {
        std::this_thread::sleep_for(20ms);
        Picture now = Capture(area);
        if (Difference(now, last, area) > 0) {
            last = std::move(now);
            unchangedSince = Clock::now();
        }
    }
    return last;
}

struct Contender {
    std::string name;
    std::vector<std::string> command;
    bool freshDataHome { false };
    std::string environment;
    Picture settled;
    std::vector<double> ms;
};

// The trainer's phases of each timed run, in ms from its start and in ms before its home page showed, in the
// order first seen.
struct Phases {
    std::vector<std::string> names;
    std::map<std::string, std::vector<double>> ms;
    std::map<std::string, std::vector<double>> beforeShown;
};

// The phases a run noted (platform/base/start_phases.h), in ms from its start; shown: when its home page showed,
// in ms from its start, if it did.
void KeepPhases(Phases& phases, const std::string& file, Clock::time_point start, std::optional<double> shown = {})
{
    std::ifstream in(file);
    std::string line;
    double startUs = double(std::chrono::duration_cast<std::chrono::microseconds>(start.time_since_epoch()).count());
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string name;
        double us = 0;
        if (!(words >> name >> us))
            continue;
        if (!phases.ms.count(name))
            phases.names.push_back(name);
        phases.ms[name].push_back((us - startUs) / 1000);
        if (shown)
            phases.beforeShown[name].push_back(*shown - (us - startUs) / 1000);
    }
}

std::string FreshDataHome()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "start-bench-XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

// One run: started, timed until area shows what the contender settles on, stopped, the screen empty again.
// phases, when given, keeps the phases the run noted.
std::optional<double> TimedRun(Contender& contender, const Area& area, const Picture& empty, Phases* phases = nullptr)
{
    std::string dataHome = contender.freshDataHome ? FreshDataHome() : std::string();
    std::string phasesFile = phases && !dataHome.empty() ? dataHome + "/phases.txt" : std::string();
    auto start = Clock::now();
    pid_t pid = Start(contender.command, dataHome, contender.environment, phasesFile);
    std::optional<Clock::duration> shown = WaitFor(area, contender.settled, start, 20s, true);
    Stop(pid);
    if (shown && !phasesFile.empty())
        KeepPhases(*phases, phasesFile, start, std::chrono::duration<double, std::milli>(*shown).count());
    WaitFor(WholeScreen(), empty, Clock::now(), 5s);
    if (!dataHome.empty())
        std::filesystem::remove_all(dataHome);
    if (!shown)
        return std::nullopt;
    return std::chrono::duration<double, std::milli>(*shown).count();
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The unit study's button on the home page, from the window's corner.
constexpr int kUnitStudyX = 301;
constexpr int kUnitStudyY = 288;

void MovePointer(int x, int y)
{
    XTestFakeMotionEvent(g_display, -1, x, y, CurrentTime);
    XFlush(g_display);
}

void Click()
{
    XTestFakeButtonEvent(g_display, 1, True, CurrentTime);
    XTestFakeButtonEvent(g_display, 1, False, CurrentTime);
    XFlush(g_display);
}

// Starts the contender with the pointer away and waits until its home page shows alone (no splash over
// it), then puts the pointer on the button; what the run's program and data folder are, to be stopped.
struct Switching {
    pid_t pid { 0 };
    std::string dataHome;
};
std::optional<Switching> StartOnHome(const Contender& contender, const Area& area, const Picture& home)
{
    MovePointer(0, 0);
    Switching run { 0, contender.freshDataHome ? FreshDataHome() : std::string() };
    run.pid = Start(contender.command, run.dataHome, contender.environment);
    auto start = Clock::now();
    bool shown = false;
    while (!shown && Clock::now() - start < 30s) {
        shown = WaitFor(area, home, Clock::now(), 30s, true) && WindowsOver(area).empty();
        if (!shown)
            std::this_thread::sleep_for(20ms);
    }
    // The learner's hand comes to the button, and the button shows it is under the pointer.
    MovePointer(area.x + kUnitStudyX, area.y + kUnitStudyY);
    std::this_thread::sleep_for(700ms);
    if (shown)
        return run;
    Stop(run.pid);
    if (!run.dataHome.empty())
        std::filesystem::remove_all(run.dataHome);
    return std::nullopt;
}

void EndSwitching(const Switching& run, const Picture& empty)
{
    Stop(run.pid);
    MovePointer(0, 0);
    WaitFor(WholeScreen(), empty, Clock::now(), 5s);
    if (!run.dataHome.empty())
        std::filesystem::remove_all(run.dataHome);
}

// One timed switch: from the click until the window shows goal; nothing when it did not.
std::optional<double> TimedSwitch(
    const Contender& contender, const Area& area, const Picture& home, const Picture& goal, const Picture& empty)
{
    std::optional<Switching> run = StartOnHome(contender, area, home);
    if (!run)
        return std::nullopt;
    auto start = Clock::now();
    Click();
    std::optional<Clock::duration> shown = WaitFor(area, goal, start, 20s);
    EndSwitching(*run, empty);
    if (!shown)
        return std::nullopt;
    return std::chrono::duration<double, std::milli>(*shown).count();
}

// An untimed switch: the picture the contender's list page settles on.
Picture SettledSwitch(const Contender& contender, const Area& area, const Picture& home, const Picture& empty)
{
    std::optional<Switching> run = StartOnHome(contender, area, home);
    if (!run)
        return {};
    Picture before = Capture(area);
    Click();
    Picture settled = Settled(area, before);
    EndSwitching(*run, empty);
    return settled;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s STUDIO PROGRAM_FOLDER BARE_WEB_VIEW [ROUNDS] [start|switch]\n", argv[0]);
        return 2;
    }
    int rounds = argc > 4 ? std::max(1, std::atoi(argv[4])) : 7;
    std::string only = argc > 5 ? argv[5] : "";
    g_display = XOpenDisplay(nullptr);
    if (!g_display) {
        std::fprintf(stderr, "start_bench: no X display\n");
        return 1;
    }
    XSetErrorHandler(IgnoreXError);
    // The bare view takes the page by its address, which a relative path has none of.
    std::string page = std::filesystem::absolute(std::string(argv[2]) + "/resource/.index.html").string();
    MovePointer(0, 0);
    Picture empty = Capture(WholeScreen());

    // An untimed run of the trainer: where its window stands, and the page it writes and settles on.
    Contender studio { "trainer", { argv[1], "--program-folder", argv[2] }, true, {}, {}, {} };
    std::string dataHome = FreshDataHome();
    std::string phasesFile = dataHome + "/phases.txt";
    pid_t pid = Start(studio.command, dataHome, {}, phasesFile);
    // The screen may stand still a while with the splash alone on it, over a main window that shows nothing
    // yet: what the trainer settles on is its main window without the splash, once it is in its place (a
    // trainer that notes no phases is taken as it settles).
    for (auto since = Clock::now(); Clock::now() - since < 30s; std::this_thread::sleep_for(20ms)) {
        Phases noted;
        KeepPhases(noted, phasesFile, since);
        if (noted.ms.count("in-place") || (Clock::now() - since > 10s && noted.names.empty()))
            break;
    }
    Picture screen = Settled(WholeScreen(), empty);
    std::optional<Area> window = LargestWindow();
    for (int again = 0; again < 5 && (!window || !WindowsOver(*window).empty()); ++again) {
        screen = Settled(WholeScreen(), screen);
        window = LargestWindow();
    }
    if (window)
        studio.settled = Capture(*window);
    Stop(pid);
    std::filesystem::remove_all(dataHome);
    if (!window || !std::filesystem::exists(page)) {
        std::fprintf(stderr, "start_bench: the trainer showed no window or wrote no home page\n");
        return 1;
    }
    WaitFor(WholeScreen(), empty, Clock::now(), 5s);

    std::vector<std::string> bareCommand { argv[3], page, std::to_string(window->x), std::to_string(window->y),
        std::to_string(window->width), std::to_string(window->height) };
    Contender bare { "bare web view", bareCommand, false, {}, {}, {} };
    Contender sharedMemory { "bare web view, shared memory", bareCommand, false, "WEBKIT_DISABLE_DMABUF_RENDERER=1", {},
        {} };
    // A bare view draws the same page: a picture that differs was taken before it had drawn it whole (under
    // load a half-drawn page can stand still for a while).
    for (Contender* floor : { &bare, &sharedMemory }) {
        for (int again = 0;
             again < 4 && (again == 0 || Difference(studio.settled, floor->settled, *window) > kTolerance); ++again) {
            Picture before = Capture(*window);
            pid = Start(floor->command, {}, floor->environment);
            floor->settled = Settled(*window, before);
            Stop(pid);
            WaitFor(WholeScreen(), empty, Clock::now(), 5s);
        }
    }
    std::printf("window %dx%d at %d,%d; the settled pictures differ in %.1f%% and %.1f%% of the pixels compared\n",
        window->width, window->height, window->x, window->y, 100 * Difference(studio.settled, bare.settled, *window),
        100 * Difference(studio.settled, sharedMemory.settled, *window));

    auto ms = [](const std::optional<double>& run) { return run ? std::to_string(int(*run)) : std::string("-"); };
    // A round's three times, printed, and kept with the trainer's ratios to both floors when all three came.
    auto keepRound = [&](const char* what, int round, std::array<Contender*, 3> contenders,
                         std::array<std::optional<double>, 3> times, std::vector<double>& ratios,
                         std::vector<double>& sharedRatios) {
        auto [ours, floor, shared] = times;
        std::printf("%s %d: trainer %s ms, bare web view %s ms, the same through shared memory %s ms\n", what,
            round + 1, ms(ours).c_str(), ms(floor).c_str(), ms(shared).c_str());
        std::fflush(stdout);
        if (!ours || !floor || !shared)
            return;
        for (size_t i = 0; i < contenders.size(); ++i)
            contenders[i]->ms.push_back(*times[i]);
        ratios.push_back(*ours / *floor);
        sharedRatios.push_back(*ours / *shared);
    };
    std::vector<double> ratios;
    std::vector<double> sharedRatios;
    Phases phases;
    for (int round = 0; round < rounds && only != "switch"; ++round) {
        keepRound("round", round, { &studio, &bare, &sharedMemory },
            { TimedRun(studio, *window, empty, &phases), TimedRun(bare, *window, empty),
                TimedRun(sharedMemory, *window, empty) },
            ratios, sharedRatios);
    }

    // The page switch: each contender's home picture is the one its start settled on.
    Contender studioSwitch = studio;
    std::string listPage = std::filesystem::absolute(std::string(argv[2]) + "/resource/.dyxx.htm").string();
    Contender bareSwitch = bare;
    Contender sharedSwitch = sharedMemory;
    std::vector<double> switchRatios;
    std::vector<double> sharedSwitchRatios;
    if (only != "start") {
        studioSwitch.ms.clear();
        Picture studioGoal = SettledSwitch(studioSwitch, *window, studio.settled, empty);
        for (Contender* floor : { &bareSwitch, &sharedSwitch }) {
            floor->ms.clear();
            floor->command.push_back(listPage);
        }
        Picture bareGoal = SettledSwitch(bareSwitch, *window, bare.settled, empty);
        Picture sharedGoal = SettledSwitch(sharedSwitch, *window, sharedMemory.settled, empty);
        // Both draw the same list through shared memory: a picture that differs was taken before the
        // bare view had drawn it whole (under load a half-drawn page can stand still for a while).
        for (int again = 0; again < 3 && Difference(studioGoal, sharedGoal, *window) > kTolerance; ++again)
            sharedGoal = SettledSwitch(sharedSwitch, *window, sharedMemory.settled, empty);
        if (studioGoal.empty() || bareGoal.empty() || sharedGoal.empty()) {
            std::fprintf(stderr, "start_bench: a home page did not show for the page switch\n");
            return 1;
        }
        std::printf("page switch: the settled list pages differ in %.1f%% and %.1f%% of the pixels compared\n",
            100 * Difference(studioGoal, bareGoal, *window), 100 * Difference(studioGoal, sharedGoal, *window));
        for (int round = 0; round < rounds; ++round) {
            keepRound("switch round", round, { &studioSwitch, &bareSwitch, &sharedSwitch },
                { TimedSwitch(studioSwitch, *window, studio.settled, studioGoal, empty),
                    TimedSwitch(bareSwitch, *window, bare.settled, bareGoal, empty),
                    TimedSwitch(sharedSwitch, *window, sharedMemory.settled, sharedGoal, empty) },
                switchRatios, sharedSwitchRatios);
        }
    }

    std::printf("\n%-60s %12s %12s %8s %6s\n", "what", "ours ms", "floor ms", "ratio", "goal");
    if (only != "switch") {
        std::printf("%-60s %12.1f %12.1f %7.2fx %5.1fx\n", "start to home page shown (medians; ratio of pairs)",
            Median(studio.ms), Median(bare.ms), Median(ratios), 1.0);
        std::printf("%-60s %12.1f %12.1f %7.2fx %6s\n", "the same against the bare view through shared memory",
            Median(studio.ms), Median(sharedMemory.ms), Median(sharedRatios), "-");
        std::printf("\nthe trainer's phases (medians, ms from its start):");
        for (const std::string& name : phases.names)
            std::printf(" %s %.0f,", name.c_str(), Median(phases.ms[name]));
        std::printf(" home page shown %.0f\n", Median(studio.ms));
        std::printf("the same, ms before the home page showed (medians of each run's):");
        for (const std::string& name : phases.names)
            std::printf(" %s %.0f,", name.c_str(), Median(phases.beforeShown[name]));
        std::printf("\n");
    }
    if (only != "start") {
        // The trainer's views draw through shared memory, as the floor of this row does.
        std::printf("%-60s %12.1f %12.1f %7.2fx %5.1fx\n", "home -> unit list shown (medians; ratio of pairs)",
            Median(studioSwitch.ms), Median(sharedSwitch.ms), Median(sharedSwitchRatios), 1.2);
        std::printf("%-60s %12.1f %12.1f %7.2fx %6s\n", "the same against the bare view with its own renderer",
            Median(studioSwitch.ms), Median(bareSwitch.ms), Median(switchRatios), "-");
    }
    XCloseDisplay(g_display);
    return 0;
}

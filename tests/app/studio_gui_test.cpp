// The trainer on the desktop: its home page, a second start, its header's buttons and its close, the
// command line, and the end of the session during an exam.

#include "tests/app/desktop_fixture.h"
#include "tests/state/session_lines.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <set>

namespace {

using namespace desktoptest;
using storedstate::QuestionStatus;
using storedstate::Store;
using storedstate::StoredLearnerState;
using studiotest::kMainWindowLines;
using studiotest::kStartLines;
using studiotest::LogLines;

// What a file holds; "" when it cannot be read.
std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The name of the session log of a start at that time.
std::string SessionLogName(std::time_t time)
{
    std::tm local {};
    localtime_r(&time, &local);
    char name[64];
    std::strftime(name, sizeof name, "mv%Y%m%d-%H%M%S.txt", &local);
    return name;
}

class StudioGui : public StudioOnTheDesktop {
protected:
    // Whether a list or information page shows its close mark (white on its title band) at that place of
    // the window; the home page has its blue band there.
    bool CloseMarkDrawn(const RECT& window, POINT mark) const
    {
        return PixelAt(window.left + mark.x, window.top + mark.y) == RGB(255, 255, 255);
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
};

TEST_F(StudioGui, TheProgramShowsItsHomePageRaisesItselfOnASecondStartAndSavesAtClose)
{
    ASSERT_NE(m_display, nullptr) << "no X display";
    Program first(folder.path(), folder / "first.out");
    Window window = StartAndFind(first, folder / "first.out");
    ASSERT_NE(window, 0u);

    // 1002 x 682, in the middle of the screen and 20 pixels above it.
    RECT at = Placement(window);
    int left = (ScreenWidth() - 1002) / 2, top = (ScreenHeight() - 682 - 40) / 2;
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

    // The desktop's close asks first, as the close button does; the notice's OK ends the program.
    AskToClose(window);
    ASSERT_TRUE(WaitUntil([&] { return ShownAt(NoticePlace()); }, 20s)) << "the close did not ask";
    ASSERT_TRUE(ClickNoticeOk());
    ASSERT_TRUE(WaitUntil([&] { return !first.Running(); }, 60s));
    EXPECT_EQ(first.ExitCode(), 0) << folder.Read("first.out");

    std::vector<std::string> expectedLog = kStartLines;
    expectedLog.insert(expectedLog.end(), kMainWindowLines.begin(), kMainWindowLines.end());
    EXPECT_EQ(LogLines(folder.Read("resource/" + logs.front())), expectedLog);
    // Every question of the sample course, in catalogue order, not yet done.
    StoredLearnerState stored = Stored();
    std::vector<QuestionStatus> questions = stored.QuestionStatuses();
    ASSERT_GT(questions.size(), 2u) << stored.Summary();
    EXPECT_EQ(questions.front(), (QuestionStatus { 1001, 0 }));
    EXPECT_TRUE(std::all_of(questions.begin(), questions.end(), [](const QuestionStatus& q) { return q.status == 0; }))
        << stored.Summary();
    EXPECT_NE(std::find(questions.begin(), questions.end(), QuestionStatus { 9001, 0 }), questions.end());
    // The favourites and the wrong-question book are files in both stores; the status files keep the videos
    // and the papers too, the record database the session, once, however often the program was started.
    std::vector<std::string> files { ".favorite.dat", ".error.dat" };
    if (stored.StoreKind() == Store::Files)
        files.insert(files.end(), { ".video.st", ".test.st" });
    else
        EXPECT_EQ(stored.SessionCount(), 1);
    for (const std::string& file : files)
        EXPECT_TRUE(std::filesystem::is_regular_file(folder / ("resource/" + file))) << file;
    // The pages keep nothing in the user's data folder.
    EXPECT_FALSE(std::filesystem::exists(folder / "user-data")) << "the pages left files in the user's data folder";
    std::string settings = folder.Read("cfg.ini");
    for (const char* key :
        { "AutoTurnNext=0", "SlideFromStart=0", "AutoShowKey=0", "isKnown1=0", "isKnown2=0", "isShowSplash=0" })
        EXPECT_NE(settings.find(key), std::string::npos) << key;
}

TEST_F(StudioGui, TheMainWindowIsFirstSeenWhereItStaysWithItsPage)
{
    ASSERT_NE(m_display, nullptr) << "no X display";
    std::unique_ptr<Program> program;
    std::string seen
        = WatchFirstShowing([&] { program = std::make_unique<Program>(folder.path(), folder / "program.out"); });
    EXPECT_EQ(seen, "") << folder.Read("program.out");
    EXPECT_EQ(Placement(Find(kTitle)), HomePlace());
}

TEST_F(StudioGui, TheHomePagesButtonsKeepThePageItsTitleBandMovesTheWindowMinimiseKeepsItShownAndCloseAsksFirst)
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

    // Without a window manager nothing could give a minimised window back: the minimise button leaves the
    // window where it is, with its page, and its buttons still lead on.
    ASSERT_TRUE(
        Xdo("mousemove " + At(moved, POINT { 968, 12 }) + " click 1 mousemove " + At(moved, POINT { 500, 620 })));
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(Find(kTitle), window);
    EXPECT_TRUE(HomePageDrawn(moved));
    ASSERT_TRUE(
        Xdo("mousemove " + At(moved, POINT { 301, 288 }) + " click 1 mousemove " + At(moved, POINT { 500, 620 })));
    EXPECT_TRUE(WaitUntil([&] { return CloseMarkDrawn(moved, kListPageClose); }, 10s)) << "the page no longer leads on";
    ASSERT_TRUE(Xdo("mousemove " + At(moved, kListPageClose) + " click 1"));
    ASSERT_TRUE(WaitUntil([&] { return HomePageDrawn(moved); }, 10s));

    // The close button asks first, in a notice in the middle of the screen; Esc takes the notice away and
    // the program stays, its OK ends the program with the learner's state saved.
    RECT notice { (ScreenWidth() - 360) / 2, (ScreenHeight() - 240) / 2, (ScreenWidth() + 360) / 2,
        (ScreenHeight() + 240) / 2 };
    auto noticeShown = [&] {
        std::vector<Window> shown = Stacking();
        return std::any_of(shown.begin(), shown.end(), [&](Window w) { return Placement(w) == notice; });
    };
    ASSERT_TRUE(Xdo("mousemove " + At(moved, POINT { 990, 12 }) + " click 1"));
    ASSERT_TRUE(WaitUntil(noticeShown, 10s));
    ASSERT_TRUE(Xdo("key Escape"));
    ASSERT_TRUE(WaitUntil([&] { return !noticeShown(); }, 10s));
    std::this_thread::sleep_for(500ms);
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(Xdo("mousemove " + At(moved, POINT { 990, 12 }) + " click 1"));
    ASSERT_TRUE(WaitUntil(noticeShown, 10s));
    // The notice's window stands before its page is drawn in it (on a busy machine, a while): its OK is
    // clicked once it is seen.
    static constexpr POINT kNoticeOk { 134, 197 };
    EXPECT_TRUE(WaitUntil(
        [&] { return Near(PixelAt(notice.left + kNoticeOk.x, notice.top + kNoticeOk.y), RGB(47, 111, 196)); }, 30s));
    ASSERT_TRUE(Xdo("mousemove " + At(notice, kNoticeOk) + " sleep 0.2 click 1"));
    ASSERT_TRUE(WaitUntil([&] { return !program.Running(); }, 60s));
    EXPECT_EQ(program.ExitCode(), 0) << folder.Read("program.out");
    std::vector<QuestionStatus> questions = Stored().QuestionStatuses();
    ASSERT_FALSE(questions.empty()) << Stored().Summary();
    EXPECT_EQ(questions.front(), (QuestionStatus { 1001, 0 }));
    EXPECT_NE(folder.Read("cfg.ini").find("isShowSplash=0"), std::string::npos);
}

// The session ends (SIGTERM: a logout, a shutdown) while the learner sits an exam: the paper is handed in
// and scored, and the program ends through its exit. In each store: the course's record database, and the
// status files of a course that asks for them.
// The hint box of 手把手教学 without a window manager: it shows as drawn from its first moment.
TEST_F(StudioGui, TheHintBoxShowsAsDrawnFromItsFirstMoment)
{
    ASSERT_NE(m_display, nullptr) << "no X display";
    Program program(folder.path(), folder / "program.out");
    RECT at {};
    ASSERT_NE(StartOnHomePage(program, folder / "program.out", at), 0u);
    ASSERT_TRUE(OpenUnitStudy(at));
    std::string seen;
    EXPECT_TRUE(HintBoxComesDrawn(at, seen)) << seen;
}

// Question 1043 takes a press on 我的电脑 to select it, then a double-click to open it: the learner's one
// double-click on the icon, through the X server, selects and opens it, and the question is finished from
// there (Tools > Folder Options, the title bar's ?, an option).
TEST_F(StudioGui, OneDoubleClickOnMyComputerSelectsAndOpensIt)
{
    ASSERT_NE(m_display, nullptr) << "no X display";
    Program program(folder.path(), folder / "program.out");
    RECT at {};
    ASSERT_NE(StartOnHomePage(program, folder / "program.out", at), 0u);
    ASSERT_TRUE(OpenUnitStudy(at));
    ASSERT_FALSE(IsRectEmpty(OpenQuestionWithPanel(at, 1043))) << "no question with its panel";
    const POINT step { at.left + 1, at.top + 38 }; // the question's screen, below the window's band
    // Where the My Computer window shows its toolbar, the desktop before.
    const RECT toolbar { step.x + 400, step.y + 30, step.x + 760, step.y + 70 };
    const HBITMAP desktop = Screen(toolbar);
    ASSERT_TRUE(Xdo("mousemove " + std::to_string(step.x + 37) + " " + std::to_string(step.y + 108)
        + " sleep 0.3 click --repeat 2 --delay 80 1"));
    ASSERT_TRUE(WaitUntilDrawnAnew(toolbar, desktop, 30s)) << "one double-click did not open My Computer";
    EXPECT_TRUE(Near(PixelAt(step.x + 600, step.y + 63), RGB(0xEC, 0xE9, 0xD8)));
    const RECT toolsMenu { step.x + 230, step.y + 30, step.x + 390, step.y + 120 };
    ASSERT_TRUE(ClickAndWaitForDrawing(step.x + 265, step.y + 35, toolsMenu)) << "工具 did not open its menu";
    const RECT dialog { step.x, step.y + 10, step.x + 380, step.y + 470 };
    ASSERT_TRUE(ClickAndWaitForDrawing(step.x + 315, step.y + 118, dialog)) << "文件夹选项 did not open";
    ASSERT_TRUE(ClickAt(step.x + 359, step.y + 27)); // the title bar's ?
    ASSERT_TRUE(Xdo("sleep 0.5"));
    ASSERT_TRUE(ClickAt(step.x + 189, step.y + 177)); // 在文件夹中显示常见任务
    EXPECT_TRUE(WaitUntil([&] { return Stored().StatusOf(1043) == 1; }, 20s)) << PaperResults();
}

class StudioGuiInEachStore : public StudioGui, public ::testing::WithParamInterface<Store> { };

TEST_P(StudioGuiInEachStore, SigtermDuringAnExamLeavesAScoredPaperAndEndsTheProgram)
{
    ASSERT_NE(m_display, nullptr) << "no X display";
    UseStore(GetParam());
    Program program(folder.path(), folder / "program.out");
    RECT at {};
    Window window = StartOnHomePage(program, folder / "program.out", at);
    ASSERT_NE(window, 0u);
    ASSERT_TRUE(StartExam(at));
    EXPECT_FALSE(PaperScored()) << PaperResults();

    program.Signal(SIGTERM);
    ASSERT_TRUE(WaitUntil([&] { return !program.Running(); }, 60s));
    EXPECT_EQ(program.ExitCode(), 0) << folder.Read("program.out");
    // Nothing was done of the paper's items: a score of 0, the time it took, a moment of hand-in, and its
    // questions in the wrong-question book.
    EXPECT_EQ(PaperScore(), 0) << PaperResults();
    EXPECT_NE(folder.Read("resource/.error.dat").find("<tmid:1001>"), std::string::npos);
    // Nothing went to the other store.
    if (GetParam() == Store::Files)
        EXPECT_FALSE(std::filesystem::exists(folder / "data.mdb"));
    else
        EXPECT_FALSE(std::filesystem::exists(folder / "resource/.test.st"));
}

INSTANTIATE_TEST_SUITE_P(Stores, StudioGuiInEachStore, ::testing::Values(Store::Database, Store::Files),
    [](const ::testing::TestParamInfo<Store>& info) { return std::string(StoreName(info.param)); });

// A folder that takes no files at the start: one box says so, no main window ever shows, and the program
// ends once the box is answered, having written nothing.
TEST_F(StudioGui, AFolderThatTakesNoFilesIsToldInOneBoxAndTheProgramEndsWithoutAWindow)
{
    ASSERT_NE(m_display, nullptr) << "no X display";
    // Root writes through any permission: the program then runs without that power.
    std::vector<std::string> unprivileged;
    if (::geteuid() == 0)
        unprivileged = { "setpriv", "--bounding-set=-dac_override,-dac_read_search,-fowner", "--" };
    // A file-size limit stands for a full disk; the signal it raises is ignored, as a disk raises none.
    const std::vector<std::string> fullDisk { "sh", "-c", "trap '' XFSZ; exec \"$@\"", "sh", "prlimit",
        "--fsize=65536" };
    const struct {
        const char* name;
        const char* readOnly; // the folder made read-only, relative to the program folder; nullptr: none
        const std::vector<std::string>& launcher;
    } cases[] = {
        { "read-only learner folder", "resource", unprivileged },
        { "read-only program folder", "", unprivileged },
        { "full disk", nullptr, fullDisk },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string output = std::string("/tmp/studio-") + std::to_string(::getpid()) + ".out";
        std::set<std::string> filesBefore;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path()))
            filesBefore.insert(entry.path().string());
        if (c.readOnly)
            std::filesystem::permissions(folder / c.readOnly, std::filesystem::perms(0555));
        bool mainWindowSeen = false;
        Window box = 0;
        {
            Program program(folder.path(), output, {}, c.launcher);
            WaitUntil(
                [&] {
                    mainWindowSeen = mainWindowSeen || Find(kTitle) != 0;
                    return (box = MessageBox()) != 0 || !program.Running();
                },
                60s);
            std::string said = ReadText(output);
            ASSERT_NE(box, 0u) << "no message; the program ended with " << program.ExitCode() << ": " << said;
            AskToClose(box);
            EXPECT_TRUE(WaitUntil(
                [&] {
                    mainWindowSeen = mainWindowSeen || Find(kTitle) != 0;
                    return !program.Running();
                },
                30s))
                << "the program went on after its message";
            // A start that did not run the program fails, for a script that started it.
            EXPECT_EQ(program.ExitCode(), 1) << ReadText(output);
        }
        std::filesystem::remove(output);
        if (c.readOnly)
            std::filesystem::permissions(folder / c.readOnly, std::filesystem::perms(0755));
        EXPECT_FALSE(mainWindowSeen);
        std::set<std::string> filesAfter;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path()))
            filesAfter.insert(entry.path().string());
        EXPECT_EQ(filesAfter, filesBefore);
    }
}

// The user's own program folder (no folder given) that cannot be made: the learner is told the cause (a file
// where a folder of its path should be; no home to keep it in), not that the installed course lacks parts,
// and the start fails.
TEST_F(StudioGui, AnOwnProgramFolderThatCannotBeMadeIsToldByItsCauseAndTheStartFails)
{
    ASSERT_NE(m_display, nullptr) << "no X display";
    folder.Write("data-file", "not a folder");
    // A user the password database does not know has no home but HOME; run as one when the test may.
    const bool otherUser = ::geteuid() == 0;
    const struct {
        const char* name;
        Environment environment;
        std::vector<std::string> launcher;
        std::string told;
    } cases[] = {
        { "XDG_DATA_HOME is a file", { { "XDG_DATA_HOME", folder / "data-file" } }, {},
            "studio: 程序文件夹“" + (folder / "data-file/studio") + "”无法从安装的课程建立：“" + (folder / "data-file")
                + "”是文件，不是文件夹，程序无法启动。\n" },
        { "no home", { { "XDG_DATA_HOME", std::nullopt }, { "HOME", std::nullopt } },
            { "setpriv", "--reuid=54321", "--regid=54321", "--clear-groups", "--" },
            "studio: 找不到用户的数据文件夹：没有设置HOME和XDG_DATA_HOME，系统的用户信息中也没有这个用户的主文件夹，"
            "程序无法启动。\n" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.launcher.empty() && !otherUser)
            continue;
        const std::string output = folder / "own-folder.out";
        std::filesystem::remove(output);
        Environment environment { { "LANG", "zh_CN.UTF-8" }, { "LC_ALL", std::nullopt }, { "NO_AT_BRIDGE", "1" },
            { "GSETTINGS_BACKEND", "memory" } };
        environment.insert(environment.end(), c.environment.begin(), c.environment.end());
        std::vector<std::string> command = c.launcher;
        command.push_back(STUDIO_EXECUTABLE);
        Process program(command, output, environment);
        Window box = 0;
        WaitUntil([&] { return (box = MessageBox()) != 0 || !program.Running(); }, 60s);
        ASSERT_NE(box, 0u) << "no message; the program ended with " << program.ExitCode() << ": " << ReadText(output);
        AskToClose(box);
        ASSERT_TRUE(WaitUntil([&] { return !program.Running(); }, 30s)) << "the program went on after its message";
        EXPECT_EQ(program.ExitCode(), 1) << ReadText(output);
        std::string said = ReadText(output);
        EXPECT_NE(said.find(c.told), std::string::npos) << said;
        EXPECT_EQ(said.find("安装的课程也缺少"), std::string::npos) << said;
        EXPECT_EQ(Find(kTitle), 0u);
    }
    EXPECT_EQ(folder.Read("data-file"), "not a folder");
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

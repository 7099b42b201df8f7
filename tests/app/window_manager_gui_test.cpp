// The trainer under a real window manager (openbox, on an X server of the test's own): the main window keeps
// the size of its pages and carries the program's icon, the header's minimise
// button iconifies the window the way the desktop does, the taskbar's request and a second start bring it
// back as it was, the desktop's iconify and restore keep the question on the screen with its panel, the
// window manager's close during an exam takes the exam's own road, and a pop-up form, which the window
// manager does not manage, takes the keyboard while it is open.

#include "tests/app/desktop_fixture.h"

namespace {

using namespace desktoptest;

class UnderAWindowManager : public StudioOnTheDesktop {
protected:
    UnderAWindowManager()
    {
        StartServer();
        if (m_displayName.empty())
            return;
        ::setenv("DISPLAY", m_displayName.c_str(), 1);
        Connect(m_displayName.c_str());
        if (!m_display)
            return;
        m_manager = std::make_unique<Process>(
            std::vector<std::string> { "openbox", "--sm-disable" }, folder / "openbox.out", Environment {});
        m_managing = WaitUntil([&] { return ManagerRuns(); }, 20s);
    }
    ~UnderAWindowManager() override
    {
        // The program goes before the display, and the display before its server.
        m_program.reset();
        if (m_display)
            XCloseDisplay(m_display);
        m_display = nullptr;
        m_manager.reset();
        m_server.reset();
    }

    // An X server on a display number it picks itself.
    void StartServer()
    {
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        m_server = std::make_unique<Process>(std::vector<std::string> { "Xvfb", "-displayfd", std::to_string(ready[1]),
                                                 "-screen", "0", "1280x1024x24", "-nolisten", "tcp" },
            folder / "xvfb.out", Environment {});
        ::close(ready[1]);
        char number[16] {};
        ssize_t got = ::read(ready[0], number, sizeof number - 1);
        ::close(ready[0]);
        if (got > 0)
            m_displayName = ":" + std::string(number, size_t(got - (number[got - 1] == '\n' ? 1 : 0)));
    }

    bool ManagerRuns() const
    {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        bool runs = XGetWindowProperty(m_display, DefaultRootWindow(m_display),
                        XInternAtom(m_display, "_NET_SUPPORTING_WM_CHECK", False), 0, 1, False, XA_WINDOW, &type,
                        &format, &count, &after, &data)
                == Success
            && count == 1;
        if (data)
            XFree(data);
        return runs;
    }

    // The ICCCM state of a client window: 1 normal, 3 iconic; 0 when it has none.
    long WmState(Window window) const
    {
        Atom state = XInternAtom(m_display, "WM_STATE", False);
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        long value = 0;
        if (XGetWindowProperty(m_display, window, state, 0, 2, False, state, &type, &format, &count, &after, &data)
                == Success
            && data && count >= 1)
            value = reinterpret_cast<long*>(data)[0];
        if (data)
            XFree(data);
        return value;
    }

    // The names of the atoms a list property of a client window holds (its type, the actions the window
    // manager allows on it).
    std::vector<std::string> AtomNames(Window window, const char* property) const
    {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        std::vector<std::string> names;
        if (XGetWindowProperty(m_display, window, XInternAtom(m_display, property, False), 0, 64, False, XA_ATOM, &type,
                &format, &count, &after, &data)
                == Success
            && data && format == 32) {
            for (unsigned long i = 0; i < count; ++i) {
                char* name = XGetAtomName(m_display, reinterpret_cast<Atom*>(data)[i]);
                names.push_back(name ? name : "");
                if (name)
                    XFree(name);
            }
        }
        if (data)
            XFree(data);
        return names;
    }
    // Whether the window manager keeps a client window at its size: it allows neither resizing nor maximising.
    bool KeptAtItsSize(Window window) const
    {
        for (const std::string& action : AtomNames(window, "_NET_WM_ALLOWED_ACTIONS")) {
            if (action == "_NET_WM_ACTION_RESIZE" || action.starts_with("_NET_WM_ACTION_MAXIMIZE"))
                return false;
        }
        return true;
    }

    // Whether a client window carries the program's icon for the desktop (its taskbar, its window list): the
    // desktop entry's 64 x 64 picture, white 学 on the blue of the title band, where a window without one gets
    // the window manager's own.
    bool CarriesTheProgramsIcon(Window window) const
    {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        bool carries = false;
        if (XGetWindowProperty(m_display, window, XInternAtom(m_display, "_NET_WM_ICON", False), 0, 2 + 64 * 64, False,
                XA_CARDINAL, &type, &format, &count, &after, &data)
                == Success
            && data && format == 32 && count == 2 + 64 * 64) {
            const long* icon = reinterpret_cast<long*>(data);
            constexpr unsigned long kBlue = 0xFF245BA8, kWhite = 0xFFFFFFFF;
            const unsigned long corner = icon[2 + 1 * 64 + 1] & 0xFFFFFFFF;
            unsigned long whites = 0;
            for (unsigned long i = 2; i < count; ++i)
                whites += (icon[i] & 0xFFFFFFFF) == kWhite;
            carries = icon[0] == 64 && icon[1] == 64 && corner == kBlue && whites > 64;
        }
        if (data)
            XFree(data);
        return carries;
    }

    // The parts of its frame a client window asks the window manager for through the Motif hints (all of them
    // when it asks nothing): the bits of MWM_DECOR_*.
    long FrameParts(Window window) const
    {
        constexpr long kDecorationsGiven = 1L << 1;
        constexpr long kAllBut = 1L << 0; // the parts listed are the ones left out
        constexpr long kAll = 0x7e;
        Atom hints = XInternAtom(m_display, "_MOTIF_WM_HINTS", False);
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        long parts = kAll;
        if (XGetWindowProperty(m_display, window, hints, 0, 5, False, hints, &type, &format, &count, &after, &data)
                == Success
            && data && format == 32 && count >= 3) {
            const long* values = reinterpret_cast<long*>(data);
            if (values[0] & kDecorationsGiven)
                parts = (values[2] & kAllBut) ? kAll & ~values[2] : values[2];
        }
        if (data)
            XFree(data);
        return parts;
    }

    // Whether a window lies inside another (a toolkit keeps the keyboard in a child of its window).
    bool IsInside(Window inner, Window outer) const
    {
        while (inner && inner != outer) {
            Window root = 0, parent = 0, *children = nullptr;
            unsigned count = 0;
            if (!XQueryTree(m_display, inner, &root, &parent, &children, &count))
                return false;
            if (children)
                XFree(children);
            inner = parent == root ? 0 : parent;
        }
        return inner == outer && inner != 0;
    }

    // A request to the window manager about a client window, as a taskbar or a pager sends it.
    void AskManager(Window window, const char* message, long first = 0) const
    {
        XEvent event {};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(m_display, message, False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = first;
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(
            m_display, DefaultRootWindow(m_display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
        XFlush(m_display);
    }
    // The taskbar's click on the window's button: the window comes back and to the front.
    void RestoreFromTaskbar(Window window) const { AskManager(window, "_NET_ACTIVE_WINDOW", 2); }

    void SaveScreen(const std::string& name) const
    {
        if (HBITMAP screen = Screen())
            screen->WritePng(std::string(STUDIO_SCREENSHOT_FOLDER) + "/window-manager-" + name + ".png");
    }

    // The program under the window manager, on its home page.
    void StartProgram()
    {
        ASSERT_TRUE(m_managing) << "no window manager runs (scripts/setup.sh installs openbox)";
        m_program = std::make_unique<Program>(folder.path(), folder / "program.out");
        m_window = StartOnHomePage(*m_program, folder / "program.out", m_at);
        ASSERT_NE(m_window, 0u);
    }

    std::string m_displayName;
    std::unique_ptr<Process> m_server;
    std::unique_ptr<Process> m_manager;
    bool m_managing { false };
    std::unique_ptr<Program> m_program;
    Window m_window { 0 };
    RECT m_at {};
};

// The window manager keeps a window on the screen that the program puts off it while its page loads: the
// window is seen nowhere until it stands in its place, with its page.
TEST_F(UnderAWindowManager, TheMainWindowIsFirstSeenWhereItStaysWithItsPage)
{
    ASSERT_TRUE(m_managing) << "no window manager runs (scripts/setup.sh installs openbox)";
    std::string seen
        = WatchFirstShowing([&] { m_program = std::make_unique<Program>(folder.path(), folder / "program.out"); });
    EXPECT_EQ(seen, "") << folder.Read("program.out");
    EXPECT_EQ(Placement(Find(kTitle)), HomePlace());
}

// The main window is the fixed size of its pages, as the dialog it stands for is: the window manager offers
// neither maximising nor resizing it, and the desktop's requests to (a taskbar's maximise, a pager's resize, a
// full screen) leave it at its size and place, its page whole. It carries the program's icon.
TEST_F(UnderAWindowManager, TheMainWindowKeepsItsSizeAndCarriesTheProgramsIcon)
{
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    EXPECT_TRUE(KeptAtItsSize(m_window)) << ::testing::PrintToString(AtomNames(m_window, "_NET_WM_ALLOWED_ACTIONS"));
    EXPECT_TRUE(CarriesTheProgramsIcon(m_window));
    ASSERT_TRUE(Xdo("mousemove 5 5"));
    HBITMAP page = StillPicture(m_at, 30s);
    ASSERT_TRUE(page);

    auto ask = [&](const char* message, std::vector<long> data) {
        XEvent event {};
        event.xclient.type = ClientMessage;
        event.xclient.window = m_window;
        event.xclient.message_type = XInternAtom(m_display, message, False);
        event.xclient.format = 32;
        for (size_t i = 0; i < data.size() && i < 5; ++i)
            event.xclient.data.l[i] = data[i];
        XSendEvent(
            m_display, DefaultRootWindow(m_display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
        XFlush(m_display);
    };
    constexpr long kAdd = 1, kFromAPager = 2;
    const long gravityAndSize = 0 /* the window's gravity */ | (1L << 10) | (1L << 11) | (kFromAPager << 12);
    const struct {
        const char* what;
        std::function<void()> ask;
    } requests[] = {
        { "maximise",
            [&] {
                ask("_NET_WM_STATE",
                    { kAdd, long(XInternAtom(m_display, "_NET_WM_STATE_MAXIMIZED_VERT", False)),
                        long(XInternAtom(m_display, "_NET_WM_STATE_MAXIMIZED_HORZ", False)), kFromAPager });
            } },
        { "resize",
            [&] {
                ask("_NET_MOVERESIZE_WINDOW", { gravityAndSize, 0, 0, 700, 500 });
            } },
        // Offered all the same by openbox to a window of a fixed size.
        { "full screen",
            [&] {
                ask("_NET_WM_STATE",
                    { kAdd, long(XInternAtom(m_display, "_NET_WM_STATE_FULLSCREEN", False)), 0, kFromAPager });
            } },
    };
    for (const auto& request : requests) {
        SCOPED_TRACE(request.what);
        request.ask();
        std::this_thread::sleep_for(1500ms);
        EXPECT_EQ(Placement(m_window), m_at);
        EXPECT_TRUE(WaitUntil([&] { return SamePixels(Screen(m_at), page); }, 10s)) << "not the same page";
    }
    SaveScreen("kept-at-its-size");
}

TEST_F(UnderAWindowManager, TheHeadersMinimiseButtonIconifiesTheWindowAndTheTaskbarOrASecondStartBringsItBackAsItWas)
{
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    Window window = m_window;
    RECT at = m_at;
    // The unit study's list page, with the minimise button in its header.
    ASSERT_TRUE(OpenUnitStudy(at));
    // The page below its header, whose minimise button keeps the picture of its last press, and left of
    // the list's scroll bar, which the page view shows for a moment whenever the list is shown anew.
    RECT below { at.left, at.top + 80, at.left + 970, at.bottom };
    // The pointer away from the page, so that no row under it shows itself hovered.
    ASSERT_TRUE(Xdo("mousemove 5 5"));
    ASSERT_TRUE(WaitUntilDrawnAnew(below, nullptr, 20s));
    HBITMAP page = Screen(below);
    SaveScreen("list");

    const struct {
        const char* how;
        std::function<void()> restore;
    } restores[] = {
        { "the taskbar", [&] { RestoreFromTaskbar(window); } },
        { "a second start",
            [&] {
                Program second(folder.path(), folder / "second.out");
                EXPECT_TRUE(WaitUntil([&] { return !second.Running(); }, 60s));
                EXPECT_EQ(second.ExitCode(), 0);
            } },
    };
    for (const auto& restore : restores) {
        SCOPED_TRACE(restore.how);
        ASSERT_TRUE(ClickAt(at.left + 905, at.top + 51));
        ASSERT_TRUE(WaitUntil([&] { return WmState(window) == IconicState; }, 10s)) << "not iconified";
        EXPECT_TRUE(m_program->Running());
        restore.restore();
        ASSERT_TRUE(WaitUntil([&] { return WmState(window) == NormalState; }, 20s)) << "not given back";
        ASSERT_TRUE(Xdo("mousemove 5 5"));
        EXPECT_TRUE(WaitUntil([&] { return SamePixels(Screen(below), page); }, 20s)) << "not the same page";
    }
    SaveScreen("list-restored");
}

TEST_F(UnderAWindowManager, AQuestionIconifiedByTheDesktopComesBackWithItsPanelAsItWas)
{
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    Window window = m_window;
    RECT at = m_at;
    // The unit study's first question, opened by a double click on its row, with the practice panel beside it.
    ASSERT_TRUE(OpenUnitStudy(at));
    // A double click the list's page lost while busy opens nothing, and is made again, as a learner would.
    std::string panelPage = folder / "resource/.exerplay_right.htm";
    std::filesystem::remove(panelPage);
    bool opened = false;
    for (int tries = 0; tries < 3 && !opened; ++tries) {
        ASSERT_TRUE(Xdo("mousemove " + At(at, POINT { 461, 174 }) + " sleep 0.2 click --repeat 2 --delay 80 1"));
        opened = WaitUntil([&] { return std::filesystem::exists(panelPage); }, 10s);
    }
    ASSERT_TRUE(opened) << "the row's question never opened";
    Window panelWindow = 0;
    ASSERT_TRUE(WaitUntil(
        [&] {
            for (Window w : Stacking()) {
                RECT place = Placement(w);
                if (RectWidth(place) == 302 && RectHeight(place) == 553)
                    panelWindow = w;
            }
            return panelWindow != 0;
        },
        30s))
        << "no practice panel";
    // The question and its panel drawn whole: the screen stood still a while (on a busy machine the panel's
    // page may come more than a moment after the question).
    ASSERT_TRUE(WaitUntilDrawnAnew(RECT {}, nullptr, 30s));
    HBITMAP question = StillPicture(RECT {}, 30s);
    ASSERT_TRUE(question);
    SaveScreen("question");

    AskManager(window, "WM_CHANGE_STATE", IconicState);
    ASSERT_TRUE(WaitUntil([&] { return WmState(window) == IconicState; }, 10s));
    // The panel the question's window owns goes with it.
    EXPECT_TRUE(WaitUntil(
        [&] {
            std::vector<Window> now = Stacking();
            return std::find(now.begin(), now.end(), panelWindow) == now.end();
        },
        10s));
    SaveScreen("question-iconified");
    RestoreFromTaskbar(window);
    ASSERT_TRUE(WaitUntil([&] { return WmState(window) == NormalState; }, 20s));
    EXPECT_TRUE(WaitUntil([&] { return SamePixels(Screen(), question); }, 20s)) << "not the same question";
    SaveScreen("question-restored");
}

// A demonstration goes on while the learner has the trainer minimised, whichever way it was minimised, and
// its new steps do not bring the window back: the learner finds the question at its end on restoring it.
TEST_F(UnderAWindowManager, AMinimisedTrainerStaysMinimisedWhileADemonstrationShowsItsSteps)
{
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    Window window = m_window;
    RECT at = m_at;
    ASSERT_TRUE(OpenUnitStudy(at));
    const RECT panel = OpenQuestionWithPanel(at, 1001);
    ASSERT_FALSE(IsRectEmpty(panel)) << "no question with its panel";
    // The question's last step shows its finish banner.
    const POINT banner { at.left + 311, at.top + 339 };
    constexpr COLORREF kBanner = RGB(255, 247, 214);
    constexpr auto kDemonstration = 20s; // the question's demonstration takes about 12 s

    const struct {
        const char* how;
        std::function<void()> minimise;
    } ways[] = {
        { "the desktop", [&] { AskManager(window, "WM_CHANGE_STATE", IconicState); } },
        { "the panel's minimise button", [&] { ClickAt(panel.left + 259, panel.top + 15); } },
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        ASSERT_FALSE(Near(PixelAt(banner.x, banner.y), kBanner)) << "the banner shows before the demonstration";
        ASSERT_TRUE(ClickAt(panel.left + 64, panel.top + 439)); // 答案演示, from the first step
        std::this_thread::sleep_for(500ms);
        way.minimise();
        ASSERT_TRUE(WaitUntil([&] { return WmState(window) == IconicState; }, 10s)) << "not iconified";
        SaveScreen("demonstration-minimised");
        EXPECT_FALSE(desktoptest::WaitUntil([&] { return WmState(window) != IconicState; }, kDemonstration))
            << "a step of the demonstration gave the window back";
        RestoreFromTaskbar(window);
        ASSERT_TRUE(WaitUntil([&] { return WmState(window) == NormalState; }, 20s)) << "not given back";
        EXPECT_TRUE(WaitUntil([&] { return Near(PixelAt(banner.x, banner.y), kBanner); }, 5s))
            << "the demonstration did not go on while the window was minimised";
        SaveScreen("demonstration-restored");
        // The question from its start again, for the next way.
        ASSERT_TRUE(ClickAt(panel.left + 204, panel.top + 333)); // 重做
        ASSERT_TRUE(WaitUntil([&] { return !Near(PixelAt(banner.x, banner.y), kBanner); }, 10s));
    }
}

// The hint box of 手把手教学, a pop-up the window manager leaves alone, shows as drawn from its first moment.
TEST_F(UnderAWindowManager, TheHintBoxShowsAsDrawnFromItsFirstMoment)
{
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    RECT at = m_at;
    ASSERT_TRUE(OpenUnitStudy(at));
    std::string seen;
    EXPECT_TRUE(HintBoxComesDrawn(at, seen)) << seen;
    SaveScreen("hint-box");
}

// The window manager's close (Alt+F4, which it keeps for itself, or its window menu's, a taskbar's) asks first
// on the home page and on a list page, as the program's own close button does: the notice's 取消 keeps the
// program as it was, its OK ends it.
TEST_F(UnderAWindowManager, TheWindowManagersCloseAsksFirstAndCancelKeepsTheProgram)
{
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    Window window = m_window;
    RECT at = m_at;
    const struct {
        const char* how;
        std::function<bool()> toPage;
        std::function<void()> close;
    } closes[] = {
        { "Alt+F4 on the home page", [] { return true; }, [&] { Xdo("key alt+F4"); } },
        { "the window menu's close on the unit list", [&] { return OpenUnitStudy(at); },
            [&] { AskManager(window, "_NET_CLOSE_WINDOW"); } },
        { "Alt+F4 on the unit list", [] { return true; }, [&] { Xdo("key alt+F4"); } },
    };
    for (const auto& c : closes) {
        SCOPED_TRACE(c.how);
        ASSERT_TRUE(c.toPage());
        ASSERT_TRUE(Xdo("mousemove 5 5"));
        HBITMAP page = StillPicture(at, 30s);
        ASSERT_TRUE(page);
        c.close();
        ASSERT_TRUE(WaitUntil([&] { return ShownAt(NoticePlace()); }, 20s)) << "the close did not ask";
        EXPECT_TRUE(m_program->Running());
        SaveScreen("close-asks");
        const RECT notice = NoticePlace();
        ASSERT_TRUE(
            WaitUntil([&] { return Near(PixelAt(notice.left + 226, notice.top + 197), RGB(138, 151, 168)); }, 30s))
            << "no 取消 on the notice";
        ASSERT_TRUE(ClickAt(notice.left + 226, notice.top + 197)); // 取消
        ASSERT_TRUE(WaitUntil([&] { return !ShownAt(NoticePlace()); }, 10s));
        ASSERT_TRUE(Xdo("mousemove 5 5"));
        EXPECT_TRUE(WaitUntil([&] { return SamePixels(Screen(at), page); }, 20s)) << "not the same page";
        EXPECT_TRUE(m_program->Running());
        EXPECT_EQ(Find(kTitle), window);
    }
    Xdo("key alt+F4");
    ASSERT_TRUE(WaitUntil([&] { return ShownAt(NoticePlace()); }, 20s));
    ASSERT_TRUE(ClickNoticeOk());
    ASSERT_TRUE(WaitUntil([&] { return !m_program->Running(); }, 60s));
    EXPECT_EQ(m_program->ExitCode(), 0);
}

// A question whose task takes Alt+F4 (1076: close a folder window in any of six ways): the window manager
// keeps the key for itself and asks the window to close, and that counts as the learner's Alt+F4, which
// finishes the question; nothing asks to end the program.
TEST_F(UnderAWindowManager, TheLearnersAltF4IsTheKeyOfAStepThatTakesIt)
{
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    RECT at = m_at;
    ASSERT_TRUE(OpenUnitStudy(at));
    const RECT panel = OpenQuestionWithPanel(at, 1076);
    ASSERT_FALSE(IsRectEmpty(panel)) << "no question with its panel";
    SaveScreen("question-1076");
    EXPECT_NE(Stored().StatusOf(1076), 1);
    ASSERT_TRUE(Xdo("key alt+F4"));
    EXPECT_TRUE(WaitUntil([&] { return Stored().StatusOf(1076) == 1; }, 20s)) << PaperResults();
    std::this_thread::sleep_for(1s);
    SaveScreen("question-1076-alt-f4");
    EXPECT_FALSE(ShownAt(NoticePlace())) << "the program asked to end";
    EXPECT_TRUE(m_program->Running());
}

TEST_F(UnderAWindowManager, TheWindowManagersCloseDuringAnExamKeepsTheExamAndTheHandInAsksBeforeItScores)
{
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    Window window = m_window;
    RECT at = m_at;
    ASSERT_TRUE(StartExam(at));

    // The window manager's close, by its window menu and by Alt+F4: the paper is to be handed in first, and
    // the exam goes on. Closes while the notice stands show no second one: one Esc leaves none.
    const struct {
        const char* how;
        std::function<void()> close;
    } closes[] = {
        { "the window menu's close", [&] { AskManager(window, "_NET_CLOSE_WINDOW"); } },
        { "Alt+F4", [&] { Xdo("key alt+F4"); } },
    };
    for (const auto& c : closes) {
        SCOPED_TRACE(c.how);
        c.close();
        ASSERT_TRUE(WaitUntil([&] { return ShownAt(NoticePlace()); }, 20s)) << "no notice to hand in first";
        EXPECT_TRUE(WaitUntilDrawnAnew(NoticePlace(), nullptr, 20s));
        SaveScreen("close-during-exam");
        EXPECT_TRUE(m_program->Running());
        EXPECT_TRUE(ShownAt(ExamPanelPlace()));
        EXPECT_FALSE(PaperScored()) << PaperResults();
        for (const auto& again : closes)
            again.close();
        // A second notice would come in once its page is drawn.
        std::this_thread::sleep_for(2s);
        ASSERT_TRUE(Xdo("key Escape"));
        ASSERT_TRUE(WaitUntil([&] { return !ShownAt(NoticePlace()); }, 10s));
        std::this_thread::sleep_for(1s);
        EXPECT_FALSE(ShownAt(NoticePlace())) << "a second notice stood under the first";
        SaveScreen("close-during-exam-answered");
    }

    // The panel's hand-in asks twice; No keeps the exam, Yes twice scores the paper.
    RECT panel = ExamPanelPlace();
    ASSERT_TRUE(ClickAt(panel.left + 38, panel.top + 164));
    Window first = WaitForMessageBox();
    ASSERT_NE(first, 0u);
    SaveScreen("hand-in-question");
    // A dialog to the window manager, kept at its size: no maximise button on its frame.
    EXPECT_EQ(AtomNames(first, "_NET_WM_WINDOW_TYPE"), std::vector<std::string> { "_NET_WM_WINDOW_TYPE_DIALOG" });
    EXPECT_TRUE(KeptAtItsSize(first)) << ::testing::PrintToString(AtomNames(first, "_NET_WM_ALLOWED_ACTIONS"));
    EXPECT_TRUE(CarriesTheProgramsIcon(first));
    // Nor does it ask the window manager for a maximise or minimise button or for resize handles.
    constexpr long kResizeHandles = 1L << 2, kMinimiseButton = 1L << 5, kMaximiseButton = 1L << 6;
    EXPECT_EQ(FrameParts(first) & (kResizeHandles | kMinimiseButton | kMaximiseButton), 0L)
        << std::hex << FrameParts(first);
    ASSERT_TRUE(Xdo("key Escape")); // a Yes/No box without Cancel: Esc does not answer it
    std::this_thread::sleep_for(1s);
    ASSERT_EQ(MessageBox(), first);
    ASSERT_TRUE(Xdo("key Return"));
    ASSERT_NE(WaitForMessageBox(first), 0u);
    ASSERT_TRUE(Xdo("key alt+n")); // No
    ASSERT_TRUE(WaitUntil([&] { return MessageBox() == 0; }, 10s));
    std::this_thread::sleep_for(1s);
    EXPECT_TRUE(ShownAt(ExamPanelPlace()));
    EXPECT_FALSE(PaperScored()) << PaperResults();
    ASSERT_TRUE(ClickAt(panel.left + 38, panel.top + 164));
    ASSERT_TRUE(AnswerHandInWithEnter());
    EXPECT_TRUE(WaitUntil([&] { return PaperScore() == 0; }, 30s)) << PaperResults();
    SaveScreen("scored");
    EXPECT_TRUE(m_program->Running());
}

TEST_F(UnderAWindowManager, APopUpFormTakesTheKeyboardWhileItIsOpenAndGivesItBackWhenItCloses)
{
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    Window window = m_window;
    RECT at = m_at;
    // The random papers' page of the exam hall, with 用户反馈 in its title band.
    ASSERT_TRUE(ClickAndWaitForDrawing(at.left + 701, at.top + 288, at)) << "no exam hall";
    ASSERT_TRUE(ClickAndWaitForDrawing(at.left + 112, at.top + 167, at)) << "no random papers";
    ASSERT_TRUE(ClickAt(at.left + 810, at.top + 35));
    RECT form { (ScreenWidth() - 550) / 2, (ScreenHeight() - 540) / 2, (ScreenWidth() + 550) / 2,
        (ScreenHeight() + 540) / 2 };
    ASSERT_TRUE(WaitUntil([&] { return ShownAt(form); }, 20s)) << "no feedback form";
    ASSERT_TRUE(WaitUntilDrawnAnew(form, nullptr, 20s)) << "the feedback form was not drawn";

    // Its text box clicked, then typed into: the text shows in the box.
    ASSERT_TRUE(ClickAt(form.left + 275, form.top + 200));
    std::this_thread::sleep_for(1s);
    RECT box { form.left + 40, form.top + 70, form.left + 500, form.top + 330 };
    HBITMAP empty = Screen(box);
    ASSERT_TRUE(Xdo("type --delay 100 hello"));
    EXPECT_TRUE(WaitUntil([&] { return !SamePixels(Screen(box), empty); }, 10s)) << "the text typed did not come";
    SaveScreen("form-typed");

    // Esc closes it, and the main window has the keyboard again.
    ASSERT_TRUE(Xdo("key Escape"));
    ASSERT_TRUE(WaitUntil([&] { return !ShownAt(form); }, 10s));
    EXPECT_TRUE(WaitUntil(
        [&] {
            Window focus = 0;
            int revert = 0;
            XGetInputFocus(m_display, &focus, &revert);
            return focus == window || IsInside(focus, window);
        },
        10s))
        << "the keyboard did not come back to the main window";
}

} // namespace

// Typing into the pages on the desktop, in a Chinese locale made for the test (localedef into a folder of
// its own, LOCPATH), with each input method GTK may take there when no input-method server runs: XIM (which
// GTK picks for Chinese) and the simple module; and with XIM told to use a server that never answers. The learner types
// Chinese and ASCII into the unit study's search box, a fill-in answer and the exam's login fields, and each time the
// page changes as it should; Enter in the search box searches as its button does.

#include "tests/app/desktop_fixture.h"

#include "platform/base/gbk.h"
#include "tests/support/bound_keys.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using namespace desktoptest;

struct InputMethod {
    const char* name;
    Environment environment;
    const char* deafServer { nullptr }; // an input-method server of that name that takes no request
};

// An XIM server that is registered on the display and owns its selection, but never answers: a method
// that waits for its server would wait for ever.
class DeafInputMethodServer {
public:
    DeafInputMethodServer(Display* display, const char* name)
        : m_display(display)
    {
        if (!m_display || !name)
            return;
        m_window = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), 0, 0, 1, 1, 0, 0, 0);
        Atom server = XInternAtom(m_display, (std::string("@server=") + name).c_str(), False);
        XSetSelectionOwner(m_display, server, m_window, CurrentTime);
        XChangeProperty(m_display, DefaultRootWindow(m_display), XInternAtom(m_display, "XIM_SERVERS", False), XA_ATOM,
            32, PropModeReplace, reinterpret_cast<unsigned char*>(&server), 1);
        XSync(m_display, False);
    }
    ~DeafInputMethodServer()
    {
        if (!m_window)
            return;
        XDeleteProperty(m_display, DefaultRootWindow(m_display), XInternAtom(m_display, "XIM_SERVERS", False));
        XDestroyWindow(m_display, m_window);
        XSync(m_display, False);
    }
    DeafInputMethodServer(const DeafInputMethodServer&) = delete;
    DeafInputMethodServer& operator=(const DeafInputMethodServer&) = delete;

private:
    Display* m_display { nullptr };
    Window m_window { 0 };
};

// The locale, made once for all the tests of the process.
std::string LocaleFolder()
{
    static TempFolder locales;
    static bool made
        = std::system(("localedef -i zh_CN -f UTF-8 " + (locales / "zh_CN.UTF-8") + " >/dev/null 2>&1").c_str()) == 0;
    return made ? locales.path() : "";
}

class Typing : public StudioOnTheDesktop, public ::testing::WithParamInterface<InputMethod> {
protected:
    Environment TestEnvironment() const
    {
        Environment environment { { "LOCPATH", LocaleFolder() } };
        environment.insert(environment.end(), GetParam().environment.begin(), GetParam().environment.end());
        return environment;
    }
    std::string Page(const char* name) const { return GbkToUtf8Lossy(folder.Read(std::string("resource/") + name)); }
    // How many questions the unit study's list says it holds: its "全部(N题)".
    int ListedCount() const
    {
        std::string page = Page(".dyxx.htm");
        size_t at = page.find("全部(");
        return at == std::string::npos ? -1 : std::atoi(page.c_str() + at + std::strlen("全部("));
    }
    void SaveScreen(const std::string& name) const
    {
        if (HBITMAP screen = Screen())
            screen->WritePng(
                std::string(STUDIO_SCREENSHOT_FOLDER) + "/typing-" + GetParam().name + "-" + name + ".png");
    }
    // Covers part of the screen with a window of the test's own and takes it away again: the program draws
    // the part anew, as it was, unless its window no longer repaints.
    bool RepaintsAfterCover(const RECT& part) const
    {
        HBITMAP before = Screen(part);
        Window cover = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), part.left, part.top,
            unsigned(RectWidth(part)), unsigned(RectHeight(part)), 0, 0, 0x00FF00);
        XSetWindowAttributes attributes {};
        attributes.override_redirect = True;
        XChangeWindowAttributes(m_display, cover, CWOverrideRedirect, &attributes);
        XMapRaised(m_display, cover);
        XSync(m_display, False);
        std::this_thread::sleep_for(300ms);
        XDestroyWindow(m_display, cover);
        XSync(m_display, False);
        return WaitUntil([&] { return SamePixels(Screen(part), before); }, 10s);
    }
    // Sends keys and waits until the field at part shows them: the view passes a click on to the page at
    // once, ahead of keys it still holds for the page, which a learner's hand never overtakes.
    bool TypeAndSee(const RECT& part, const std::string& keys) const
    {
        HBITMAP before = Screen(part);
        return Xdo(keys) && WaitUntilDrawnAnew(part, before, 20s);
    }
};

TEST_P(Typing, ChineseAndAsciiReachTheSearchBoxAFillInAnswerAndTheLoginFields)
{
    ASSERT_NE(m_display, nullptr) << "no X display";
    ASSERT_FALSE(LocaleFolder().empty()) << "localedef cannot make zh_CN.UTF-8 (scripts/setup.sh installs locales)";
    BoundKeys chinese(m_display, "记事本任务栏考");
    DeafInputMethodServer deaf(m_display, GetParam().deafServer);
    Program program(folder.path(), folder / "program.out", TestEnvironment());
    RECT at {};
    Window window = StartOnHomePage(program, folder / "program.out", at);
    ASSERT_NE(window, 0u);

    // The search box of the unit study: 记事本 finds the questions about it, and the list shows them.
    ASSERT_TRUE(OpenUnitStudy(at));
    const int everyQuestion = ListedCount();
    RECT list { at.left + 230, at.top + 140, at.left + 930, at.top + 480 };
    RECT searchBox { at.left + 745, at.top + 88, at.left + 918, at.top + 108 };
    HBITMAP wholeList = Screen(list);
    ASSERT_TRUE(ClickAt(at.left + 833, at.top + 98));
    ASSERT_TRUE(TypeAndSee(searchBox, "type --delay 100 记事本"));
    ASSERT_TRUE(ClickAt(at.left + 959, at.top + 98));
    EXPECT_TRUE(WaitUntil([&] { return ListedCount() > 0 && ListedCount() < everyQuestion; }, 20s))
        << "the search did not find what was typed";
    EXPECT_TRUE(WaitUntilDrawnAnew(list, wholeList, 20s)) << "the list was not drawn anew";
    SaveScreen("search");
    EXPECT_TRUE(RepaintsAfterCover(list)) << "the window no longer repaints";

    // The search box once more, with a question's number in ASCII, searched by Enter in the box: its one row,
    // a fill-in question. Its answer 任务栏 typed and the question left, it counts as mastered, stored at once.
    HBITMAP found = Screen(list);
    ASSERT_TRUE(ClickAt(at.left + 833, at.top + 98));
    ASSERT_TRUE(Xdo("key End BackSpace BackSpace BackSpace"));
    ASSERT_TRUE(TypeAndSee(searchBox, "type --delay 100 9003"));
    ASSERT_TRUE(Xdo("key Return"));
    ASSERT_TRUE(WaitUntil([&] { return Page(".dyxx.htm").find("全部(1题)") != std::string::npos; }, 20s))
        << "Enter in the search box did not search the number typed";
    ASSERT_TRUE(WaitUntilDrawnAnew(list, found, 20s)) << "the row found was not drawn";
    HBITMAP oneRow = Screen(list);
    ASSERT_TRUE(Xdo("mousemove " + At(at, POINT { 461, 174 }) + " sleep 0.2 click --repeat 2 --delay 80 1"));
    ASSERT_TRUE(WaitUntil([&] { return std::filesystem::exists(folder / "resource/.exerfill.htm"); }, 20s));
    ASSERT_TRUE(WaitUntilDrawnAnew(list, oneRow, 20s)) << "the fill-in question was not drawn";
    ASSERT_TRUE(ClickAt(at.left + 258, at.top + 230));
    RECT answerField { at.left + 110, at.top + 218, at.left + 400, at.top + 243 };
    ASSERT_TRUE(TypeAndSee(answerField, "type --delay 100 任务栏"));
    SaveScreen("fill-in");
    HBITMAP fillIn = Screen(list);
    ASSERT_TRUE(ClickAt(at.left + 940, at.top + 203)); // back to the list
    EXPECT_TRUE(WaitUntil([&] { return Stored().StatusOf(9003) == 1; }, 20s))
        << "the answer typed was not right; " << Stored().Summary();
    EXPECT_TRUE(WaitUntil([&] { return Page(".dyxx.htm").find("已掌握(1题)") != std::string::npos; }, 20s));
    EXPECT_TRUE(WaitUntilDrawnAnew(list, fillIn, 20s)) << "the list was not drawn again";
    // Back home once the list's 返回 is drawn: the fill-in page's blinking caret can pass for the list drawn.
    constexpr COLORREF kReturnButton = RGB(0x7F, 0x8C, 0x9D);
    ASSERT_TRUE(WaitUntil([&] { return Near(PixelAt(at.left + 939, at.top + 558), kReturnButton); }, 20s));
    ASSERT_TRUE(ClickAt(at.left + 939, at.top + 558));
    ASSERT_TRUE(WaitUntil([&] { return HomePageDrawn(at); }, 20s));

    // The login: a Chinese character typed after the seat and taken back again leaves the seat "01"; the ID
    // number gets its last two digits typed anew. Only then does the login go on to the exam.
    ASSERT_TRUE(OpenExamLogin(at));
    ASSERT_TRUE(ClickAt(SeatField().x, SeatField().y));
    ASSERT_TRUE(Xdo("key End"));
    ASSERT_TRUE(Xdo("type --delay 100 考"));
    ASSERT_TRUE(Xdo("key BackSpace"));
    ASSERT_TRUE(ClickAt(IdField().x, IdField().y));
    ASSERT_TRUE(Xdo("key End BackSpace BackSpace"));
    ASSERT_TRUE(Xdo("type --delay 100 22"));
    SaveScreen("login");
    ASSERT_TRUE(ClickAt(LoginButton().x, LoginButton().y));
    ASSERT_TRUE(WaitUntil([&] { return ShownAt(ExamPanelPlace()); }, 30s))
        << "the login did not take the numbers typed";
    std::string loading = Page(".loading.htm");
    EXPECT_NE(loading.find("110101199001010022"), std::string::npos) << loading;
    std::this_thread::sleep_for(1s);
    SaveScreen("exam");
    EXPECT_TRUE(program.Running());
}

// A quick hand clicks 单元学习 and types a question's number at once, while the list page is still being
// written and loaded: every digit reaches the list's search box, whose search then lists that question
// alone (a digit lost searches another number, or none typed the whole list). Home and back again, the
// same with a pause between the click and the keys: the list is then often there before them, with
// nothing holding the keyboard yet, and its first text field takes them all the same.
TEST_P(Typing, DigitsTypedRightAfterOpeningTheListAllReachItsSearchBox)
{
    ASSERT_NE(m_display, nullptr) << "no X display";
    ASSERT_FALSE(LocaleFolder().empty()) << "localedef cannot make zh_CN.UTF-8 (scripts/setup.sh installs locales)";
    DeafInputMethodServer deaf(m_display, GetParam().deafServer);
    Program program(folder.path(), folder / "program.out", TestEnvironment());
    RECT at {};
    ASSERT_NE(StartOnHomePage(program, folder / "program.out", at), 0u);
    RECT list { at.left + 230, at.top + 140, at.left + 930, at.top + 480 };
    constexpr COLORREF kReturnButton = RGB(0x7F, 0x8C, 0x9D);
    for (const char* pause : { "0", "0.15", "0.4", "2" }) {
        SCOPED_TRACE(std::string("keys typed ") + pause + " s after the click");
        std::filesystem::remove(folder / "resource/.dyxx.htm");
        // The pointer rests on the button first, so that its hover picture is not taken for the list.
        ASSERT_TRUE(Xdo("mousemove " + At(at, POINT { 301, 288 })));
        ASSERT_TRUE(WaitUntilDrawnAnew(list, nullptr, 30s));
        HBITMAP home = Screen(list);
        ASSERT_TRUE(Xdo(std::string("click 1 sleep ") + pause + " type --delay 20 9003"));
        ASSERT_TRUE(WaitUntil([&] { return std::filesystem::exists(folder / "resource/.dyxx.htm"); }, 20s));
        ASSERT_TRUE(WaitUntilDrawnAnew(list, home, 20s)) << "the list was not drawn";
        SaveScreen(std::string("typed-ahead-") + pause);
        HBITMAP whole = Screen(list);
        ASSERT_TRUE(ClickAt(at.left + 959, at.top + 98));
        EXPECT_TRUE(WaitUntil([&] { return ListedCount() == 1; }, 20s))
            << "the search box did not hold 9003; the search listed " << ListedCount();
        EXPECT_TRUE(WaitUntilDrawnAnew(list, whole, 20s)) << "the row found was not drawn";
        EXPECT_NE(Page(".dyxx.htm").find("Windows XP桌面最下方的长条称为"), std::string::npos)
            << "the row found is not 9003's";
        // Home again, which empties the search box.
        ASSERT_TRUE(WaitUntil([&] { return Near(PixelAt(at.left + 939, at.top + 558), kReturnButton); }, 20s));
        ASSERT_TRUE(ClickAt(at.left + 939, at.top + 558));
        ASSERT_TRUE(WaitUntil([&] { return HomePageDrawn(at); }, 20s));
    }
    EXPECT_TRUE(program.Running());
}

INSTANTIATE_TEST_SUITE_P(InputMethods, Typing,
    ::testing::Values(
        // XIM as GTK takes it for Chinese, with no input-method server to connect to: Xlib's own.
        InputMethod { "xim", { { "GTK_IM_MODULE", "xim" }, { "XMODIFIERS", std::nullopt } } },
        // XIM told to use a server that is there but never answers: the program goes on without it.
        InputMethod { "xim_deaf_server", { { "GTK_IM_MODULE", "xim" }, { "XMODIFIERS", "@im=deaf" } }, "deaf" },
        InputMethod { "simple", { { "GTK_IM_MODULE", "gtk-im-context-simple" } } }),
    [](const ::testing::TestParamInfo<InputMethod>& info) { return std::string(info.param.name); });

} // namespace

#include "tests/app/studio_fixture.h"

namespace {

using namespace studiotest;

// The splash on its own, with the application's message routing in place (the application object
// exists), over a window that has the keyboard and notes what reaches it.
class SplashTest : public StudioTest {
protected:
    SplashTest()
    {
        App();
        g_appPath = folder.path();
        WriteCourse();
        CSplashWnd::EnableSplashScreen(TRUE);
        target.CreateEx(0, nullptr, "target", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, 0);
        target.SetFocus();
    }
    ~SplashTest() override
    {
        if (CSplashWnd* splash = CSplashWnd::Instance())
            splash->DestroyWindow();
        CSplashWnd::EnableSplashScreen(FALSE);
    }

    class Target : public CWnd {
    public:
        std::vector<UINT> seen;

    protected:
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            if (message == WM_KEYDOWN || message == WM_LBUTTONDOWN || message == WM_MOUSEMOVE)
                seen.push_back(message);
            return CWnd::WindowProc(message, wParam, lParam);
        }
    };

    Target target;
};

TEST_F(SplashTest, ThePictureStandsInTheMiddleOfTheScreenAtItsSize)
{
    CSplashWnd::ShowSplashScreen(nullptr);
    CSplashWnd* splash = CSplashWnd::Instance();
    ASSERT_NE(splash, nullptr);
    RECT rc {};
    splash->GetWindowRect(&rc);
    EXPECT_EQ(rc, (RECT { 492, 369, 532, 399 })); // 40 x 30 on 1024 x 768
    EXPECT_EQ(splash->GetStyle() & (WS_CAPTION | WS_BORDER | WS_THICKFRAME), 0u);
    host.Pump();
    HBITMAP shown = host.Snapshot(splash->m_hWnd);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetPixel(20, 15), RGB(0x24, 0x5B, 0xA8));
    // A second request while it stands does nothing.
    CSplashWnd::ShowSplashScreen(nullptr);
    EXPECT_EQ(CSplashWnd::Instance(), splash);
}

// It stands three quarters of a second, and longer while the main window has not shown its first page, so that
// the screen is never empty between the two.
TEST_F(SplashTest, ItStandsThreeQuartersOfASecondAndUntilTheMainWindowShowsItsPage)
{
    const struct {
        const char* name;
        DWORD pageShownAt; // ms after the splash came
        DWORD goneAt;
    } cases[] = {
        { "page at once", 0, 750 },
        { "page within the time", 300, 750 },
        { "page after the time", 2000, 2000 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CSplashWnd::ShowSplashScreen(nullptr);
        host.Advance(c.pageShownAt);
        ASSERT_NE(CSplashWnd::Instance(), nullptr);
        CSplashWnd::FirstPageShown();
        if (c.goneAt > c.pageShownAt) {
            host.Advance(c.goneAt - c.pageShownAt - 1);
            EXPECT_NE(CSplashWnd::Instance(), nullptr);
            host.Advance(1);
        }
        EXPECT_EQ(CSplashWnd::Instance(), nullptr);
    }
}

// A box of the program comes above everything: the splash goes before it shows.
TEST_F(SplashTest, AMessageBoxTakesItDownBeforeItShows)
{
    CSplashWnd::ShowSplashScreen(nullptr);
    ASSERT_NE(CSplashWnd::Instance(), nullptr);
    bool splashUnderTheBox = true;
    host.SetMessageBoxResponder([&](const MessageBoxRecord&) {
        splashUnderTheBox = CSplashWnd::Instance() != nullptr;
        return IDOK;
    });
    AfxMessageBox("提示");
    EXPECT_FALSE(splashUnderTheBox);
}

TEST_F(SplashTest, AKeyOrButtonPressOnlyHidesItWhileAMouseMoveGoesOn)
{
    const struct {
        const char* name;
        std::function<void(HeadlessHost&)> act;
        std::vector<UINT> reaches; // what the window under the splash gets
        bool hides;
    } cases[] = {
        { "key", [](HeadlessHost& h) { h.KeyDown('A'); }, {}, true },
        { "left button",
            [](HeadlessHost& h) {
                h.Click(POINT { 100, 50 });
            },
            { WM_MOUSEMOVE }, true },
        { "right button",
            [](HeadlessHost& h) {
                h.Click(POINT { 100, 50 }, MouseButton::Right);
            },
            { WM_MOUSEMOVE }, true },
        { "mouse move",
            [](HeadlessHost& h) {
                h.MouseMove(POINT { 120, 60 });
            },
            { WM_MOUSEMOVE }, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CSplashWnd::ShowSplashScreen(nullptr);
        ASSERT_NE(CSplashWnd::Instance(), nullptr);
        target.seen.clear();
        c.act(host);
        host.KeyUp('A');
        EXPECT_EQ(target.seen, c.reaches);
        EXPECT_EQ(CSplashWnd::Instance() == nullptr, c.hides);
        if (CSplashWnd* splash = CSplashWnd::Instance())
            splash->DestroyWindow();
        host.MouseMove(POINT { 500, 500 });
    }
}

TEST_F(SplashTest, NothingIsShownWithoutThePictureOrBeforeItIsEnabled)
{
    CSplashWnd::EnableSplashScreen(FALSE);
    CSplashWnd::ShowSplashScreen(nullptr);
    EXPECT_EQ(CSplashWnd::Instance(), nullptr);
    CSplashWnd::EnableSplashScreen(TRUE);
    std::filesystem::remove(folder / "resource/img/prepare.bmp");
    size_t windows = host.LiveWindowCount();
    CSplashWnd::ShowSplashScreen(nullptr);
    EXPECT_EQ(CSplashWnd::Instance(), nullptr);
    EXPECT_EQ(host.LiveWindowCount(), windows);
}

} // namespace

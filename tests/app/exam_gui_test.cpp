// The exam on the desktop, as the learner sees it: the loading page's bar inside its box, the question
// beside the exam panel, and the panel's close mark, which leaves the panel where it stands while the exam
// goes on. Without a window manager and under openbox.

#include "tests/app/desktop_fixture.h"

#include <memory>
#include <optional>

namespace {

using namespace desktoptest;

constexpr COLORREF kSeaGreen = RGB(0x00, 0x80, 0x81);
constexpr COLORREF kLoadingBar = RGB(0x2F, 0x6F, 0xC4);
constexpr COLORREF kBoxBorder = RGB(0x1D, 0x4F, 0x92);
constexpr COLORREF kBanner = RGB(0, 0, 0);
// The loading bar's width once it is full.
constexpr int kFullBar = 688;
constexpr int kLongerThanButtons = 120;

class ExamOnTheDesktop : public StudioOnTheDesktop, public ::testing::WithParamInterface<bool> {
protected:
    // Openbox on the test's display, when the test asks for a window manager; true once it manages it.
    bool StartWindowManager()
    {
        m_manager = std::make_unique<Process>(
            std::vector<std::string> { "openbox", "--sm-disable" }, folder / "openbox.out", Environment {});
        Atom check = XInternAtom(m_display, "_NET_SUPPORTING_WM_CHECK", False);
        return WaitUntil(
            [&] {
                Atom type = None;
                int format = 0;
                unsigned long count = 0, after = 0;
                unsigned char* data = nullptr;
                XGetWindowProperty(m_display, DefaultRootWindow(m_display), check, 0, 1, False, XA_WINDOW, &type,
                    &format, &count, &after, &data);
                if (data)
                    XFree(data);
                return count == 1;
            },
            20s);
    }

    struct LoadingBox {
        int barLeft { 0 };
        int boxRight { 0 }; // the first column of the box's right border
    };

    // The loading bar's left end and its box's right edge, read from the screen while the loading page
    // shows: on the row a few pixels above the bar, which shows the box's background up to its border.
    std::optional<LoadingBox> MeasureLoading() const
    {
        RECT band { 0, 100, ScreenWidth(), 420 };
        std::optional<LoadingBox> box;
        WaitUntil(
            [&] {
                HBITMAP shot = Screen(band);
                for (int y = 8; shot && y < shot->Height() && !box; ++y) {
                    int left = 0;
                    while (left < shot->Width() && !Near(shot->GetPixel(left, y), kLoadingBar))
                        ++left;
                    // Longer than the login page's button of that blue: the bar has grown past it.
                    int run = left;
                    while (run < shot->Width() && Near(shot->GetPixel(run, y), kLoadingBar))
                        ++run;
                    if (run - left < kLongerThanButtons)
                        continue;
                    int right = left;
                    while (right < shot->Width() && !Near(shot->GetPixel(right, y - 5), kBoxBorder)
                        && !Near(shot->GetPixel(right, y - 5), kSeaGreen))
                        ++right;
                    box = LoadingBox { left, right };
                }
                return box.has_value();
            },
            30s);
        return box;
    }

    // The exam panel's mini icon: 54 x 58 on the bottom edge of the screen.
    RECT MiniIconPlace() const
    {
        int x = (ScreenWidth() - 800 - 54) / 2;
        return RECT { x, ScreenHeight() - 58, x + 54, ScreenHeight() };
    }

    std::unique_ptr<Process> m_manager;
};

TEST_P(ExamOnTheDesktop, TheLoadingBarStaysInItsBoxTheQuestionStandsBesideThePanelAndItsCloseMarkLeavesItThere)
{
    ASSERT_NE(m_display, nullptr) << "no X display";
    if (GetParam()) {
        ASSERT_TRUE(StartWindowManager()) << "openbox did not start";
    }
    // The pointer away from where the home page's buttons will be, whatever an earlier test left there.
    ASSERT_TRUE(Xdo("mousemove 0 0"));
    Program program(folder.path(), folder / "program.out");
    RECT at {};
    ASSERT_NE(StartOnHomePage(program, folder / "program.out", at), 0u);
    ASSERT_TRUE(OpenExamLogin(at));
    ASSERT_TRUE(ClickAt(LoginButton().x, LoginButton().y));

    // The bar grows from the box's left to its full width; the box holds it whole.
    std::optional<LoadingBox> loading = MeasureLoading();
    ASSERT_TRUE(loading) << "no loading bar was seen";
    EXPECT_GE(loading->boxRight - loading->barLeft, kFullBar)
        << "bar at " << loading->barLeft << ", box ends at " << loading->boxRight;

    // The question stands left of the panel, the exam's black banner between them.
    RECT panel = ExamPanelPlace();
    ASSERT_TRUE(WaitUntil([&] { return ShownAt(panel); }, 30s));
    int row = panel.top + 120;
    ASSERT_TRUE(WaitUntil([&] { return !Near(PixelAt(panel.left - 40, row), kBanner); }, 30s))
        << "no question left of the panel";
    // (The banner comes once its page is drawn: the loading page's sea green may stand there a moment.)
    auto bannerBetween = [&] {
        HBITMAP between = Screen(RECT { panel.left - 6, panel.top, panel.left, panel.bottom });
        for (int y = 0; between && y < between->Height(); ++y)
            for (int x = 0; x < between->Width(); ++x)
                if (!Near(between->GetPixel(x, y), kBanner))
                    return false;
        return between != nullptr;
    };
    EXPECT_TRUE(WaitUntil(bannerBetween, 20s)) << "the question reaches under the panel";

    // The close mark leaves the panel where it stands: the exam's panel is not closed that way. (A wait
    // that should run out: no picture of the screen is kept when it does.)
    ASSERT_TRUE(ClickAt(panel.left + 308, panel.top + 13));
    EXPECT_FALSE(desktoptest::WaitUntil([&] { return ShownAt(MiniIconPlace()) || !ShownAt(panel); }, 2s))
        << "the close mark put the panel away";
    EXPECT_TRUE(program.Running());
    EXPECT_FALSE(PaperScored()) << PaperResults();

    // Handed in from the panel: the paper is scored.
    ASSERT_TRUE(WaitUntilDrawnAnew(panel, nullptr, 20s));
    ASSERT_TRUE(ClickAt(panel.left + 38, panel.top + 164));
    ASSERT_TRUE(AnswerHandInWithEnter());
    EXPECT_TRUE(WaitUntil([&] { return PaperScore() == 0; }, 30s)) << PaperResults();
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, ExamOnTheDesktop, ::testing::Values(false, true),
    [](const ::testing::TestParamInfo<bool>& info) { return std::string(info.param ? "openbox" : "none"); });

} // namespace

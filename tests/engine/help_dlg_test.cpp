#include "tests/engine/question_harness.h"
#include "tests/engine/test_questions.h"

#include "engine/help_dlg.h"
#include "platform/base/gbk.h"
#include "platform/html/headless_html_view.h"

#include <filesystem>

using namespace enginetest;

namespace {

class HintWindowTest : public QuestionTest {
protected:
    // Opens a question whose first step has these lines and box, with the methods done before the hint
    // window is made.
    CHelpDlg* OpenHint(std::vector<std::string> lines, const std::string& box, std::vector<int> done = {})
    {
        mkcourse::QuestionSource source = Screens({ lines, {} });
        source.steps[0].box = box;
        Install(kScriptedQuestion, source);
        if (!Open(kScriptedQuestion))
            return nullptr;
        for (int method : done)
            question->RecordMethod(1, method);
        question->m_bAutoHint = TRUE;
        question->GotoStep(2);
        question->GotoStep(1);
        host.Pump();
        return CurrentFrame()->m_pHintDlg;
    }

    std::string Page(int step) const
    {
        return GbkToUtf8Lossy(folder.Read("resource/.help" + std::to_string(step) + ".htm"));
    }

    static int Ticks(const std::string& page)
    {
        int ticks = 0;
        for (size_t at = page.find("images/yes.png"); at != std::string::npos; at = page.find("images/yes.png", at + 1))
            ++ticks;
        return ticks;
    }
};

TEST_F(HintWindowTest, TheDoneLinesCarryATickOnlyWhenTheStepHasTwoOrMoreLines)
{
    struct Case {
        int lines;
        std::vector<int> done;
        std::vector<std::string> ticked; // the page's lines that carry the tick
    };
    const Case cases[] = {
        { 1, { 1 }, {} },
        { 2, {}, {} },
        { 2, { 2 }, { "第2种" } },
        { 3, { 1, 3 }, { "第1种", "第3种" } },
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines;
        for (int k = 1; k <= c.lines; ++k)
            lines.push_back("(0,0,255),第" + std::to_string(k) + "种");
        ASSERT_TRUE(OpenHint(lines, "10,10,200,80", c.done));
        std::string page = Page(1);
        EXPECT_EQ(Ticks(page), int(c.ticked.size())) << c.lines;
        for (const std::string& line : c.ticked)
            EXPECT_NE(page.find(line + "<img height = 16px src=\"images/yes.png\"><BR>\r\n"), std::string::npos)
                << line;
        Close();
    }
}

TEST_F(HintWindowTest, ThePageHoldsTheLinesAsHtmlFragmentsAndTheWindowShowsIt)
{
    CHelpDlg* hint = OpenHint({ "(0,0,255),单击<b>开始</b>按钮", "(255,0,0),按Ctrl+Esc键" }, "");
    ASSERT_TRUE(hint);
    std::string page = Page(1);
    EXPECT_EQ(page.rfind("<html xmlns=\"http://www.w3.org/1999/xhtml\"><head></head><style>", 0), 0u);
    EXPECT_NE(page.find("单击<b>开始</b>按钮<BR>\r\n按Ctrl+Esc键<BR>\r\n</body></html>"), std::string::npos);
    EXPECT_NE(page.find("bgcolor=\"#dbe0e1\""), std::string::npos);
    auto* view = HeadlessHtmlView::Of(hint->m_browser.m_hWnd);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Text("b"), "开始");
    EXPECT_NE(view->Text().Find("按Ctrl+Esc键"), -1);
}

TEST_F(HintWindowTest, TheBoxSizesTheWindowOnlyWhenItGivesBothWidthAndHeight)
{
    const std::string shortLine = "(0,0,255),单击<b>开始</b>按钮"; // 12 GBK bytes shown
    // 160 bytes: 1360 pixels wrap in the 570 a 600-pixel window leaves, on three rows
    std::string longLine = "(0,0,255),";
    for (int i = 0; i < 80; ++i)
        longLine += "字";
    struct Case {
        const char* box;
        std::vector<std::string> lines;
        SIZE size;
    };
    const Case cases[] = {
        { "20,420,220,60", { shortLine, shortLine }, { 220, 60 } },
        { "20,420,220,0", { shortLine, shortLine }, { 132, 59 } }, // 30 + 8.5 x 12 bytes; 17 x 2 + 25
        { "20,420", { shortLine, shortLine, shortLine }, { 132, 76 } },
        // 17 x (1 + 3) + 25 = 93 by the rule, grown to the four rows of 21 pixels the lines take and the
        // page's 12 around them
        { "20,420", { shortLine, longLine }, { 600, 96 } },
    };
    for (const Case& c : cases) {
        CHelpDlg* hint = OpenHint(c.lines, c.box);
        ASSERT_TRUE(hint) << c.box;
        RECT rc;
        hint->GetWindowRect(&rc);
        EXPECT_EQ(RectWidth(rc), c.size.cx) << c.box;
        EXPECT_EQ(RectHeight(rc), c.size.cy) << c.box;
        RECT browser;
        hint->m_browser.GetWindowRect(&browser);
        EXPECT_EQ(RectWidth(browser), c.size.cx) << c.box;
        Close();
    }
}

// The rows of text the window shows, top to bottom, as [first, last] pixel rows, and the rightmost pixel
// column any of them reaches.
struct TextRows {
    std::vector<std::pair<int, int>> rows;
    int right { -1 };
};
TextRows TextRowsOf(const HBITMAP& picture)
{
    auto isText = [](COLORREF c) { return GetBValue(c) > GetRValue(c) + 40 && GetRValue(c) < 150; };
    TextRows found;
    bool inRow = false;
    for (int y = 0; y < picture->Height(); ++y) {
        bool text = false;
        for (int x = 0; x < picture->Width(); ++x) {
            if (isText(picture->GetPixel(x, y))) {
                text = true;
                found.right = std::max(found.right, x);
            }
        }
        if (text && !inRow)
            found.rows.push_back({ y, y });
        if (text)
            found.rows.back().second = y;
        inRow = text;
    }
    return found;
}

// However long its lines, the window shows each of them whole inside its frame: a line wider than the
// window wraps within it, and the window grows taller than its box or its rule where the rows need it.
TEST_F(HintWindowTest, TheWindowShowsEveryLineOfItsHintWholeInsideItsFrame)
{
    std::string longLine = "(0,0,255),单击“开始”";
    for (int i = 0; i < 12; ++i)
        longLine += "，指向“所有程序”";
    // The address book's third step as the course builds it: one line the rule gives two rows of 17 pixels.
    const std::string addressBook = "(0,0,255),在“姓”中输入“穆”，在“名”中输入“枫”，在“电子邮件地址”中输入"
                                    "“mufeng@example.com”，然后单击“确定”按钮";
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        std::string box;
        size_t rows; // at least
    };
    const Case cases[] = {
        { "a box too low for its lines", { "(0,0,255),单击“开始”", "(0,0,255),按<b>Ctrl+Esc</b>键" }, "20,420,220,30",
            2 },
        { "a line wider than the widest window", { "(0,0,255),单击“开始”", longLine }, "20,420", 3 },
        { "a box too narrow for its line", { longLine }, "20,420,160,40", 6 },
        { "the address book's third step", { addressBook }, "20,518,0,0", 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CHelpDlg* hint = OpenHint(c.lines, c.box);
        ASSERT_TRUE(hint);
        HBITMAP picture = host.Snapshot(hint->m_hWnd);
        ASSERT_TRUE(picture);
        TextRows shown = TextRowsOf(picture);
        EXPECT_GE(shown.rows.size(), c.rows);
        ASSERT_FALSE(shown.rows.empty());
        // Inside the red frame (2 pixels wide, 2 from the edge), with ground between.
        int inside = 4;
        EXPECT_GT(shown.rows.front().first, inside);
        EXPECT_LT(shown.rows.back().second, picture->Height() - inside - 1);
        EXPECT_LT(shown.right, picture->Width() - inside - 1);
        Close();
    }
}

TEST_F(HintWindowTest, TheWindowStandsAtTheBoxOffsetFromTheStepWindowAndFollowsItsLayout)
{
    CHelpDlg* hint = OpenHint({ "(0,0,255),一", "(0,0,255),二" }, "20,420,200,60");
    ASSERT_TRUE(hint);
    RECT step;
    CurrentFrame()->GetWindowRect(&step);
    RECT rc;
    hint->GetWindowRect(&rc);
    EXPECT_EQ(rc.left - step.left, 20);
    EXPECT_EQ(rc.top - step.top, 420);
    owner.SetWindowPos(static_cast<const CWnd*>(nullptr), 40, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    question->LayoutCurrentStep();
    CurrentFrame()->GetWindowRect(&step);
    hint->GetWindowRect(&rc);
    EXPECT_EQ(rc.left - step.left, 20);
    EXPECT_EQ(rc.top - step.top, 420);

    // The owner moves while another step is shown; back on this step its hint stands with it again.
    question->GotoStep(2);
    owner.SetWindowPos(static_cast<const CWnd*>(nullptr), 70, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    question->LayoutCurrentStep();
    question->GotoStep(1);
    CurrentFrame()->GetWindowRect(&step);
    hint->GetWindowRect(&rc);
    EXPECT_EQ(step.left, 70);
    EXPECT_EQ(rc.left - step.left, 20);
    EXPECT_EQ(rc.top - step.top, 420);
}

// A demonstration plays the steps one after another, forth and back: each step shows its own hint, in its
// place, drawn as the learner's automatic hints show it, and the hints of the steps left are hidden.
TEST_F(HintWindowTest, ADemonstrationShowsEachStepsHintAsTheLearnersHintsShowIt)
{
    const std::string start = "(0,0,255),单击“开始”按钮";
    mkcourse::QuestionSource source
        = Screens({ { start }, { "(255,0,0),按Ctrl+Esc键", "(0,0,255),双击<b>我的电脑</b>" }, { start }, {} });
    source.steps[0].box = "10,10,0,0";
    source.steps[1].box = "300,200,0,0";
    source.steps[2].box = "400,420,0,0"; // the first step's lines in another place
    Install(kScriptedQuestion, source);
    const std::vector<int> visits { 1, 2, 3, 2, 1 };

    struct Shown {
        RECT place {};
        CString location;
        HBITMAP pixels;
        CHelpDlg* window { nullptr };
    };
    auto play = [&](bool demo) {
        std::vector<Shown> shown;
        if (!Open(kScriptedQuestion, PlayOptions { .autoHint = !demo, .demo = demo }))
            return shown;
        host.MouseMove(At(790, 590)); // away from every hint, which would stand aside for it
        for (int step : visits) {
            question->GotoStep(step);
            host.Pump();
            CHelpDlg* hint = CurrentFrame()->m_pHintDlg;
            if (!hint)
                return shown;
            Shown now {
                .location = hint->m_browser.GetLocationURL(), .pixels = host.Snapshot(hint->m_hWnd), .window = hint
            };
            hint->GetWindowRect(&now.place);
            int visible = 0;
            for (int n = 1; n <= question->StepCount(); ++n)
                visible += Frame(n)->m_pHintDlg && Frame(n)->m_pHintDlg->IsWindowVisible() ? 1 : 0;
            EXPECT_EQ(visible, 1) << (demo ? "demonstration" : "learner") << ", step " << step;
            shown.push_back(now);
        }
        Close();
        return shown;
    };
    std::vector<Shown> learner = play(false);
    std::vector<Shown> demonstration = play(true);
    ASSERT_EQ(learner.size(), visits.size());
    ASSERT_EQ(demonstration.size(), visits.size());
    for (size_t k = 0; k < visits.size(); ++k) {
        SCOPED_TRACE("visit " + std::to_string(k + 1) + ", step " + std::to_string(visits[k]));
        const Shown& want = learner[k];
        const Shown& got = demonstration[k];
        EXPECT_EQ(got.location.str(), want.location.str());
        EXPECT_EQ(got.place.left, want.place.left);
        EXPECT_EQ(got.place.top, want.place.top);
        ASSERT_EQ(got.pixels->Width(), want.pixels->Width());
        ASSERT_EQ(got.pixels->Height(), want.pixels->Height());
        int differing = 0;
        for (int y = 0; y < want.pixels->Height(); ++y)
            for (int x = 0; x < want.pixels->Width(); ++x)
                differing += got.pixels->GetPixel(x, y) != want.pixels->GetPixel(x, y) ? 1 : 0;
        EXPECT_EQ(differing, 0);
        // One window serves every step of the demonstration; the learner's steps keep one each.
        EXPECT_EQ(got.window, demonstration[0].window);
    }
    EXPECT_NE(learner[1].window, learner[0].window);
    EXPECT_NE(learner[1].place.left, learner[0].place.left) << "the steps place their hints apart";
}

// A step file may place the hint over what the learner must click, here an item of a menu opened over the
// step: the click goes through the hint to the item, and while the pointer is over the hint it stands aside
// (draws nothing) so that the item shows; it comes back once the pointer left.
TEST_F(HintWindowTest, TheWindowLetsClicksThroughToWhatItCoversAndStandsAsideWhileThePointerIsOverIt)
{
    CHelpDlg* hint = OpenHint({ "(0,0,255),单击“所有程序”" }, "20,420,200,60");
    ASSERT_TRUE(hint);
    RECT covered {};
    hint->GetWindowRect(&covered);
    class Menu : public CWnd {
    public:
        int presses { 0 };

    protected:
        void OnLButtonDown(UINT, CPoint) override { ++presses; }
    } menu;
    menu.CreateEx(
        0, nullptr, "", WS_POPUP | WS_VISIBLE, covered.left - 10, covered.top - 10, 300, 120, owner.m_hWnd, 0);
    ::SetWindowPos(hint->m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    POINT item { covered.left + 50, covered.top + 30 };
    EXPECT_EQ(::WindowFromPoint(item), menu.m_hWnd);
    host.Click(item);
    EXPECT_EQ(menu.presses, 1);

    const struct {
        POINT pointer;
        bool aside;
    } moves[] = {
        { item, true },
        { POINT { covered.right + 40, covered.top }, false },
        { POINT { covered.left + 1, covered.bottom - 1 }, true },
    };
    for (const auto& move : moves) {
        host.MouseMove(move.pointer);
        host.Advance(kHintPointerPeriod);
        EXPECT_EQ(hint->StandsAside(), move.aside) << move.pointer.x << "," << move.pointer.y;
        CRgn shape;
        EXPECT_EQ(::GetWindowRgn(hint->m_hWnd, &shape) != ERROR, move.aside);
        EXPECT_TRUE(hint->IsWindowVisible());
    }
    menu.DestroyWindow();
}

TEST_F(HintWindowTest, TheTicksShowTheMethodsDoneWhenTheWindowWasMade)
{
    ASSERT_TRUE(OpenHint({ "(0,0,255),一", "(0,0,255),二" }, "", { 1 }));
    question->RecordMethod(1, 2);
    question->GotoStep(2);
    question->GotoStep(1);
    EXPECT_EQ(Ticks(Page(1)), 1);
    Close();
    ASSERT_TRUE(Open(kScriptedQuestion, { .autoHint = true }));
    question->RecordMethod(1, 1);
    question->RecordMethod(1, 2);
    question->GotoStep(2);
    question->GotoStep(1);
    EXPECT_EQ(Ticks(Page(1)), 0) << "made at the first show, before the methods";
}

TEST_F(HintWindowTest, APageThatCannotBeWrittenLeavesTheWindowEmptyAndSaysSo)
{
    mkcourse::QuestionSource source = Screens({ { "(0,0,255),一" }, {} });
    Install(kScriptedQuestion, source);
    ASSERT_TRUE(Open(kScriptedQuestion));
    std::filesystem::remove_all(folder / "resource");
    folder.Write("resource", "a file where the folder should be");
    question->m_bAutoHint = TRUE;
    question->GotoStep(2);
    question->GotoStep(1);
    EXPECT_EQ(MessageBoxTexts(),
        std::vector<std::string> { "文件创建失败!\r\n提示页面文件 " + (folder / "resource/.help1.htm")
            + " 无法创建（文件夹不可写，或磁盘已满）。" });
    ASSERT_TRUE(CurrentFrame()->m_pHintDlg);
    EXPECT_TRUE(CurrentFrame()->m_childWnds.empty());
}

} // namespace

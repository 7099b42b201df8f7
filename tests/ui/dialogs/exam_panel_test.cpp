// The exam control panel: its clock on the layer's virtual clock, hand-in, item navigation and marking,
// the item grid and the candidate data inside it, the mini icon and the input-method switch.

#include "tests/ui/dialogs/panel_fixture.h"

#include "ui/dialogs/input_methods.h"

#include "platform/base/gbk.h"

#include <iterator>

namespace {

using namespace paneltest;

// These texts are compared whole with the boxes the panel shows, so the \r\n and the full-width or
// plain question mark belong to the expectation. Their order in a comparison is the order in which
// the questions are asked.
constexpr const char kHandIn1[] = "您确定要交卷吗？\r\n选择“是”结束考试，选择“否”可继续答题！";
constexpr const char kHandIn2[] = "请再次确认是否交卷?\r\n选择“是”结束考试，选择“否”可继续答题！";

class ExamPanel : public PanelTest {
protected:
    // The paper has to exist before the panel opens, because MakePaper also hands it to the owner
    // and sets examRunning. The fixture has four records, so a fifth or sixth item points at no
    // question. Pump lets the pending messages run before a test reads the page.
    CHtmlPopupDlg* Open(int items = 5)
    {
        MakePaper(items);
        CHtmlPopupDlg* panel = CHtmlPopupDlg::OpenExamControlPanel(owner);
        host.Pump();
        return panel;
    }
    // The finder outlives a test unless it is taken back here. One test installs a lambda that
    // refers to its own local vector, which would dangle if a later click called it.
    ~ExamPanel() override { SetInputMethodFrameworkFinder(nullptr); }
};

TEST_F(ExamPanel, TheClockCountsDownOnTheVirtualClockAndHandsInAtTheDeadline)
{
    CHtmlPopupDlg* panel = Open();
    ASSERT_NE(panel, nullptr);
    // The handle is kept because the panel goes away with the exam. After that the test asks about
    // the handle and no longer touches the pointer.
    HWND hwnd = panel->m_hWnd;
    RECT rect = Rect(panel);
    EXPECT_EQ(rect.left, 1024 - 320); // 512 + 410 would pass the screen's right edge
    EXPECT_EQ(rect.top, 384);
    EXPECT_EQ(Page(panel).Value("#lefttime"), "剩余50分钟");
    // Minutes are rounded up from what is left of 3000 seconds: at 5 s, 2995 s remain and still
    // read 50; at 2995 s, the last 5 s read 1. Zero appears at 3000 exactly.
    const struct {
        DWORD at; // seconds after the panel opened
        const char* shown;
    } ticks[] = { { 5, "剩余50分钟" }, { 60, "剩余49分钟" }, { 2940, "剩余1分钟" }, { 2995, "剩余1分钟" },
        { 3000, "剩余0分钟" } };
    DWORD now = 0;
    for (const auto& tick : ticks) {
        SCOPED_TRACE(tick.at);
        // The table holds absolute times while Advance takes a step in milliseconds, so the step
        // from 5 to 60 is 55000.
        host.Advance((tick.at - now) * 1000);
        now = tick.at;
        EXPECT_EQ(panel->m_strLeftTime, tick.shown);
        EXPECT_EQ(Page(panel).Value("#lefttime"), tick.shown);
        // This holds for the last row too: at 3000 s the page shows 0 minutes, yet nothing has
        // been handed in.
        EXPECT_TRUE(owner.calls.empty());
    }
    // The first tick after the deadline ends the exam: the item on screen is graded before the paper is
    // scored.
    host.Advance(5000);
    // The owner double writes the wParam of WM_QUESTION_DONE after "done". Moving to an item sends
    // its number, as in "done 2"; ending the exam sends 1000.
    EXPECT_EQ(owner.calls, (std::vector<std::string> { "done 1000", "score" }));
    EXPECT_FALSE(owner.examRunning);
    EXPECT_EQ(owner.Panel(PanelRole::Exam), nullptr);
    EXPECT_FALSE(IsLive(hwnd));
    // The next exam gets a panel and a clock of its own.
    CHtmlPopupDlg* next = CHtmlPopupDlg::OpenExamControlPanel(owner);
    host.Pump();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(Page(next).Value("#lefttime"), "剩余50分钟");
}

TEST_F(ExamPanel, HandInAsksTwiceAndEndsTheExamOnlyAfterTwoYes)
{
    CHtmlPopupDlg* panel = Open();
    HWND hwnd = panel->m_hWnd;
    // The answers are used up in order, one per box: Yes to the first question, No to the second.
    // A No at the second question must leave the exam untouched.
    host.AnswerMessageBoxes({ IDYES, IDNO });
    Click(panel, "img#btn_finish");
    EXPECT_EQ(MessageBoxTexts(), (std::vector<std::string> { kHandIn1, kHandIn2 }));
    EXPECT_TRUE(owner.calls.empty());
    EXPECT_TRUE(panel->IsWindowVisible());
    host.Advance(5000);
    EXPECT_EQ(panel->m_strLeftTime, "剩余50分钟"); // the clock runs on

    // The earlier Yes does not count any more; a new click asks both questions again.
    host.AnswerMessageBoxes({ IDYES, IDYES });
    Click(panel, "img#btn_finish");
    EXPECT_EQ(owner.calls, (std::vector<std::string> { "done 1000", "score" }));
    EXPECT_FALSE(owner.examRunning);
    EXPECT_EQ(owner.Panel(PanelRole::Exam), nullptr);
    EXPECT_FALSE(IsLive(hwnd));
}

TEST_F(ExamPanel, TheButtonsMoveBetweenItemsAndTheEndsShowGreyButtons)
{
    CHtmlPopupDlg* panel = Open(3);
    HeadlessHtmlView* page = &Page(panel);
    EXPECT_EQ(page->Text("div.prt_text"), "第一题 中文Windows XP操作系统");
    EXPECT_EQ(page->Attribute("img#btn_prevtm", "src").value_or(""), "images/prevtm_grey.png");
    EXPECT_EQ(page->Attribute("img#btn_nexttm", "src").value_or(""), "images/btn_pro_nexttm_out.png");
    // The record's text holds <b> tags, and they are missing from what is read here, so the
    // question text goes into the page as markup and not as escaped text.
    EXPECT_EQ(page->Text("div.pr_textra"), "题目要求 1 粗体");
    // On the first item the grey button still takes a click, which must give the owner no command.
    Click(panel, "img#btn_prevtm");
    EXPECT_TRUE(owner.calls.empty());

    Click(panel, "img#btn_nexttm");
    Click(panel, "img#btn_nexttm");
    // Item 2 is an operation item, so the panel opens it itself and reports "done 2". Item 3 has
    // m_nLeix 4 and is passed to the owner through ShowListQuestion, which notes "show 3".
    EXPECT_EQ(owner.calls, (std::vector<std::string> { "done 2", "show 3" }));
    // Item 3 is answered in a real file: the main window shows it, and the panel steps aside.
    EXPECT_EQ(panel->m_nCurItem, 3);
    EXPECT_FALSE(panel->IsWindowVisible());
    // The main window opens an operation item again: the panel comes back with it.
    owner.calls.clear();
    // The test plays the main window's part: it sets the current item directly and has the page
    // written again, without a button click.
    panel->m_nCurItem = 2;
    panel->WriteExamControlPage();
    host.Pump();
    EXPECT_TRUE(panel->IsWindowVisible());
    panel->m_nCurItem = 3;
    panel->WriteExamControlPage();
    host.Pump();
    EXPECT_EQ(Page(panel).Attribute("img#btn_nexttm", "src").value_or(""), "images/nexttm_grey.png");
    Click(panel, "img#btn_nexttm");
    Click(panel, "img#btn_redo");
    // The calls were cleared before these steps, so the single "show 3" comes from btn_redo; the
    // next button on the last item adds nothing.
    EXPECT_EQ(owner.calls, (std::vector<std::string> { "show 3" }));
}

TEST_F(ExamPanel, AMissingQuestionIsReportedAndTheItemOnScreenStays)
{
    CHtmlPopupDlg* panel = Open(6); // item 5 and 6 have no question record
    panel->ShowExamItem(4);
    host.Pump();
    owner.calls.clear();
    Click(panel, "img#btn_nexttm");
    // The number is the question's id and not the item's: item 5 refers to 1001 + 4 = 1005, for
    // which the fixture has no record.
    EXPECT_EQ(MessageBoxTexts(), std::vector<std::string> { "题目1005不存在，请与技术支持联系！" });
    EXPECT_EQ(panel->m_nCurItem, 4);
    EXPECT_TRUE(owner.calls.empty());
    // The favourite button still works on the item on screen.
    Click(panel, "img#btn_fav");
    EXPECT_EQ(records[3]->m_bFavorite, 1);
}

TEST_F(ExamPanel, MarkingTurnsTheItemRedInTheGridAndOpeningItGreen)
{
    CHtmlPopupDlg* panel = Open(5);
    Click(panel, "img#btn_nexttm"); // item 2 opened from the panel
    Click(panel, "img#btn_fav"); // item 2 marked
    EXPECT_EQ(records[1]->m_bFavorite, 1);
    // A marked item shows its button as a li element, an unmarked one as an img, both with the id
    // btn_fav. Clicks therefore need the tag that fits the present state.
    EXPECT_TRUE(Page(panel).Has("li#btn_fav.btnstyle"));
    // The page file is stored in GBK while this source is UTF-8, so the text is converted before
    // the bytes are searched.
    EXPECT_NE(
        folder.Read("resource/.control.htm").find(Utf8ToGbk("onmouseup=\"onbtnup(this)\" />取消收藏</li>").value()),
        std::string::npos);
    Click(panel, "li#btn_fav");
    EXPECT_EQ(records[1]->m_bFavorite, 0);
    EXPECT_EQ(Page(panel).Attribute("img#btn_fav", "src").value_or(""), "images/btn_pro_fav_out.png");

    Click(panel, "img#btn_select");
    ASSERT_TRUE(panel->Shows(".select.htm"));
    HeadlessHtmlView& grid = Page(panel);
    // Item 2 stays red although its m_bFavorite is back to 0, so the colour does not simply follow
    // that field. Item 1 is white although the panel opened on it.
    const char* expected[] = { "btn_white_bg", "btn_red_bg", "btn_white_bg", "btn_white_bg", "btn_white_bg" };
    for (int n = 1; n <= 5; ++n) {
        std::string cell = "li#tm" + std::to_string(n);
        EXPECT_EQ(grid.Attribute(cell, "class").value_or(""), expected[n - 1]) << n;
        EXPECT_EQ(grid.Text(cell), std::to_string(n));
    }
    EXPECT_EQ(grid.Value("#lefttime"), "剩余50分钟");
    owner.calls.clear();
    Click(panel, "li#tm4");
    EXPECT_EQ(owner.calls, std::vector<std::string> { "done 4" });
    EXPECT_TRUE(panel->Shows(".control.htm"));
    Click(panel, "img#btn_select");
    EXPECT_EQ(Page(panel).Attribute("li#tm4", "class").value_or(""), "btn_green_bg");
    EXPECT_EQ(Page(panel).Attribute("li#tm2", "class").value_or(""), "btn_red_bg");
}

TEST_F(ExamPanel, CloseAndTheBackBarOnTheGridAndTheCandidateDataBringTheControlPageBack)
{
    CHtmlPopupDlg* panel = Open(5);
    const struct {
        const char* open;
        const char* page;
        const char* leave;
    } cases[] = {
        { "img#btn_select", ".select.htm", "img#btn_close" },
        { "img#btn_select", ".select.htm", "div#btn_return" },
        { "img#btn_ksxx", ".ksxx.htm", "div#btn_return" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.open) + " " + c.leave);
        // A place other than the opening one, whose left edge is 704, shows that the control page
        // returns to where the panel was. SWP_NOSIZE makes the two zeros count for nothing.
        panel->SetWindowPos(HWND_TOP, 300, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        Click(panel, c.open);
        ASSERT_TRUE(panel->Shows(c.page));
        Click(panel, c.leave);
        EXPECT_TRUE(panel->Shows(".control.htm"));
        EXPECT_TRUE(panel->IsWindowVisible());
        EXPECT_EQ(Rect(panel).left, 300);
        EXPECT_EQ(owner.Panel(PanelRole::Exam), panel);
    }
}

TEST_F(ExamPanel, TheCandidateDataShowsWhatTheLearnerTypedAtTheLogin)
{
    CHtmlPopupDlg* panel = Open(5);
    Click(panel, "img#btn_ksxx");
    HeadlessHtmlView& page = Page(panel);
    EXPECT_EQ(page.Title(), "提示框");
    // The labels are spaced with &nbsp;, which reads as U+00A0 here.
    const char* lines[] = { "姓名：考生甲", "座位号：07", "场次：23", "2015000123", "报考科目：Corvallen",
        "身份证号：11010119900101<x>" };
    const auto& items = page.Document().Select("div.exa_text li");
    ASSERT_EQ(items.size(), std::size(lines));
    for (size_t i = 0; i < items.size(); ++i) {
        CString shown = HtmlDocument::Text(items[i]);
        // These two bytes are U+00A0 in UTF-8. With them removed, a spaced label matches its plain
        // form.
        shown.Replace("\xC2\xA0", "");
        EXPECT_NE(shown.Find(lines[i]), -1) << shown.str();
    }
}

TEST_F(ExamPanel, MinimiseMakesAnIconOnTheBottomEdgeThatRestoresThePanel)
{
    CHtmlPopupDlg* panel = Open(5);
    RECT before = Rect(panel);
    Click(panel, "img#btn_min");
    EXPECT_TRUE(panel->Shows(".min.htm"));
    RECT icon = Rect(panel);
    // This works out as left 85 and top 710, so the icon's lower edge lies on the screen's bottom.
    EXPECT_EQ(icon.left, (1024 - 800 - 54) / 2);
    EXPECT_EQ(icon.top, 768 - 58);
    EXPECT_EQ(RectWidth(icon), 54);
    EXPECT_EQ(RectHeight(icon), 58);
    // The clock runs on while the panel is an icon.
    host.Advance(65000);
    EXPECT_EQ(panel->m_strLeftTime, "剩余49分钟");
    // A press below the icon's top strip restores it.
    host.MouseMove(POINT { icon.left + 20, icon.top + 40 });
    // The call carries no position, so the pointer must already be on the icon, here 40 pixels
    // below its top.
    Page(panel).CallExternal("onmousedown");
    host.Pump();
    EXPECT_TRUE(panel->Shows(".control.htm"));
    RECT after = Rect(panel);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    EXPECT_EQ(RectWidth(after), 320);
    EXPECT_EQ(Page(panel).Value("#lefttime"), "剩余49分钟");
    // btn_restore restores too.
    Click(panel, "img#btn_min");
    Click(panel, "div#btn_restore");
    EXPECT_TRUE(panel->Shows(".control.htm"));
    EXPECT_EQ(RectHeight(Rect(panel)), 243);
}

TEST_F(ExamPanel, ViewingTheAnswerWarnsTwiceAndADeclineKeepsThePaperScored)
{
    CHtmlPopupDlg* panel = Open(5);
    // Three boxes come up over the two clicks and get Yes, No, No. The second one carries the
    // warning that the score will not count, and declining leaves both flags at 0.
    host.AnswerMessageBoxes({ IDYES, IDNO, IDNO });
    Click(panel, "input#btn_testsbs");
    Click(panel, "input#btn_testslide");
    ASSERT_EQ(MessageBoxTexts().size(), 3u);
    EXPECT_EQ(MessageBoxTexts()[1].find("注意！！！\r\n立即看答案"), 0u);
    EXPECT_NE(MessageBoxTexts()[1].find("成绩将不计"), std::string::npos);
    EXPECT_EQ(paper->m_bAnswerViewed, 0);
    EXPECT_EQ(g_bDemoMode, 0);
}

// The finder makes a new object whenever it is called, so the activated ids go into the test's own
// vector, which outlives the object. The flag sets what Activate reports.
class FakeInputMethods : public InputMethodFramework {
public:
    explicit FakeInputMethods(std::vector<std::string>& activated, bool works)
        : m_activated(activated)
        , m_works(works)
    {
    }
    std::vector<InputMethod> List() override
    {
        return { { "xkb:us::eng", "英语（美国）" }, { "libpinyin", "智能拼音" } };
    }
    bool Activate(const CString& id) override
    {
        // The id is noted before the result is given, so a failed switch leaves its trace as well.
        m_activated.push_back(id.str());
        return m_works;
    }

private:
    std::vector<std::string>& m_activated;
    bool m_works;
};

TEST_F(ExamPanel, TheInputMethodSwitchOffersTheDesktopsMethodsAndSwitches)
{
    CHtmlPopupDlg* panel = Open(5);
    std::vector<std::string> activated;
    for (bool works : { true, false }) {
        SCOPED_TRACE(works);
        activated.clear();
        SetInputMethodFrameworkFinder([&, works] { return std::make_unique<FakeInputMethods>(activated, works); });
        // The menu opens at the pointer; the learner takes its second entry.
        host.MouseMove(POINT { 900, 600 });
        // The keys are queued before the click, because the menu runs inside it. The first Down
        // selects the first entry, the second Down "libpinyin", and Return takes it.
        host.WhenIdle([&] {
            host.PressKey(VK_DOWN);
            host.PressKey(VK_DOWN);
            host.PressKey(VK_RETURN);
        });
        Click(panel, "div#imesel");
        EXPECT_EQ(activated, std::vector<std::string> { "libpinyin" });
        // In the second turn the label already reads CH from the first, so there this line shows
        // just that a failed switch leaves it alone.
        EXPECT_EQ(Page(panel).Text("div#imesel"), "CH");
    }
    // The list covers both turns, so the single text also proves that the successful switch stayed
    // silent.
    EXPECT_EQ(MessageBoxTexts(), std::vector<std::string> { "输入法切换失败!" });
}

TEST_F(ExamPanel, WithoutAnInputMethodFrameworkTheSwitchDoesNothingAndSaysSoInTheLog)
{
    CHtmlPopupDlg* panel = Open(5);
    // An empty pointer from the finder stands for a desktop without a framework.
    SetInputMethodFrameworkFinder([] { return std::unique_ptr<InputMethodFramework>(); });
    BindSessionLog("mv20150428-090503");
    Click(panel, "div#imesel");
    std::string log = folder.Read("resource/mv20150428-090503.txt");
    UnbindSessionLog();
    EXPECT_NE(log.find("no input-method framework"), std::string::npos);
    EXPECT_TRUE(MessageBoxTexts().empty());
}

TEST(ExamClock, TheNumeralsTheMinutesAndTheBar)
{
    EXPECT_EQ(ItemNumeral(1), "一");
    EXPECT_EQ(ItemNumeral(11), "十一");
    EXPECT_EQ(ItemNumeral(20), "二十");
    EXPECT_EQ(ItemNumeral(39), "三十九");
    EXPECT_EQ(ItemNumeral(40), "四十");
    // Chinese numerals cover 1 to 40; 41 and 0 come back as digits.
    EXPECT_EQ(ItemNumeral(41), "41");
    EXPECT_EQ(ItemNumeral(0), "0");
    // The arguments are the exam's length and the time gone, both in seconds. With 2941 gone, 59
    // remain and round up to 1.
    EXPECT_EQ(MinutesLeft(3000, 0), 50);
    EXPECT_EQ(MinutesLeft(3000, 5), 50);
    EXPECT_EQ(MinutesLeft(3000, 2941), 1);
    EXPECT_EQ(MinutesLeft(3000, 3000), 0);
    EXPECT_EQ(ClockBarWidth(50), 0);
    // The bar grows as time runs out: with 25 of 50 minutes left it is half of its full 132.
    EXPECT_EQ(ClockBarWidth(25), 66);
    EXPECT_EQ(ClockBarWidth(0), 132);
}

} // namespace

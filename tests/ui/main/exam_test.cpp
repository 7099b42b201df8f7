// The exam road in the running trainer, headless: the mock-exam hall, random papers, the login and the
// loading page, the exam screen with its panel, handing in, the score page, the wrong-question book and
// the history. Pages are clicked as the learner clicks them; message boxes are answered in order.

#include "tests/app/studio_fixture.h"
#include "tests/support/stored_learner_state.h"
#include "tests/ui/main/finished_real_paper.h"

#include "data/course_records.h"
#include "data/km.h"
#include "data/record_database.h"
#include "engine/frame.h"
#include "engine/frame_mgr.h"
#include "platform/base/gbk.h"
#include "platform/db/db_connection.h"
#include "state/settings.h"
#include "ui/dialogs/desktop_open.h"
#include "ui/dialogs/html_popup_dlg.h"
#include "ui/main/random_papers.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <sstream>

namespace {

using namespace studiotest;
using realpaper::FinishedRealPaper;
using storedstate::PaperResult;
using storedstate::Store;
using storedstate::StoredLearnerState;

constexpr const char kHandIn1[] = "您确定要交卷吗？\r\n选择“是”结束考试，选择“否”可继续答题！";
constexpr const char kHandIn2[] = "请再次确认是否交卷?\r\n选择“是”结束考试，选择“否”可继续答题！";

class Exam : public StudioTest {
protected:
    Exam()
    {
        // Question 1001: three steps, brought to its last by the tests.
        WriteThreeStepQuestion(1001);
        g_clickInterval = 0;
        g_lastClickTime = 0;
        g_autoTurnNext = 0;
    }

    // From the home page or the hall to the first item of the course's first paper, its panel beside it.
    void SitFirstPaper(CStudioDlg& dialog)
    {
        if (!Shows(dialog, ".mnkc.htm"))
            Click(dialog, "#btn_mnkc");
        Click(dialog, "#test1");
        LogIn(dialog);
    }

    static std::vector<std::string> ResultColours(HeadlessHtmlView& page)
    {
        std::vector<std::string> colours;
        for (int i = 0; i < page.Count(".ksover_list li"); ++i)
            colours.emplace_back(HtmlDocument::Attribute(page.Document().Select(".ksover_list li")[size_t(i)], "class")
                                     .value_or("")
                                     .view());
        return colours;
    }
};

// ---- The sample course

class SampleCourseExam : public Exam {
protected:
    SampleCourseExam()
    {
        std::filesystem::copy(STUDIO_PROGRAM_FOLDER, folder.path(),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        std::filesystem::remove(folder / "studio");
    }
};

TEST_F(SampleCourseExam, ARandomPaperIsSatToTheEndHandedInAfterTwoQuestionsAndItsWrongQuestionsGoToTheBook)
{
    int paperId = 0;
    std::set<int> drawn;
    std::vector<int> unfinished;
    Run([&](CStudioDlg& dialog) {
        Click(dialog, "#btn_mnkc");
        ASSERT_TRUE(Shows(dialog, ".mnkc.htm"));
        Click(dialog, "#left_random");
        ASSERT_TRUE(Shows(dialog, ".random.htm"));
        Click(dialog, "#btn_randomstart");
        ASSERT_TRUE(Shows(dialog, ".login.htm"));
        CTest* paper = dialog.m_pCurTest;
        ASSERT_NE(paper, nullptr);
        paperId = paper->m_nId;
        ASSERT_EQ(paper->m_items.size(), 40u);
        for (const auto& item : paper->m_items)
            drawn.insert(item->m_nTmId);
        EXPECT_EQ(Page(dialog).Value("#edit_zuowei"), "01");
        EXPECT_EQ(Page(dialog).Value("#edit_sfz").GetLength(), 18);

        // The login's checks: two bytes of seat, 15 or 18 of ID number, counted in GBK, nothing else of them.
        const struct {
            const char* seat;
            const char* id;
            const char* message; // nullptr: accepted
        } logins[] = {
            { "1", "110101199001010011", "请输入两位座位号" }, { "001", "110101199001010011", "请输入两位座位号" },
            { "01", "1101011990010100", "请输入18位或15位身份证号" }, { "01", "", "请输入18位或15位身份证号" },
            { "一1", "110101199001010011", "请输入两位座位号" },
            { "01", "110101199001010一", "请输入18位或15位身份证号" }, // 17 bytes in GBK, 18 in UTF-8
        };
        for (const auto& login : logins) {
            SCOPED_TRACE(login.seat + std::string(" ") + login.id);
            size_t boxes = host.MessageBoxes().size();
            Page(dialog).SetValue("#edit_zuowei", login.seat);
            Page(dialog).SetValue("#edit_sfz", login.id);
            Click(dialog, "#btn_login");
            ASSERT_EQ(host.MessageBoxes().size(), boxes + 1);
            EXPECT_EQ(host.MessageBoxes().back().text, login.message);
            EXPECT_EQ(host.MessageBoxes().back().caption, "提示");
            EXPECT_TRUE(Shows(dialog, ".login.htm"));
        }
        // One Chinese character is a seat of two bytes.
        LogIn(dialog, "一", "11010119900101001X");
        ASSERT_TRUE(dialog.m_bExamRunning);
        EXPECT_TRUE(Shows(dialog, ".TestPlay.htm"));
        EXPECT_EQ(dialog.m_questionList.size(), 40u);
        ASSERT_NE(dialog.m_pExamPanel, nullptr);
        CHtmlPopupDlg& panel = *dialog.m_pExamPanel;

        // The learner finishes 35 items and leaves five, moving on by the panel.
        for (int item = 1; item <= 40; ++item) {
            SCOPED_TRACE(item);
            ASSERT_EQ(dialog.m_curItem, item);
            ASSERT_NE(g_pCurQuestion, nullptr);
            // Left: five questions a learner has something to do in (not one that ends as it opens).
            bool open = g_pCurQuestion->StepCount() > 1 && !g_pCurQuestion->m_pRecord->m_bExamAnswered;
            if (open && unfinished.size() < 5 && item % 3 == 0)
                unfinished.push_back(g_pCurQuestion->m_nId);
            else
                FinishQuestion();
            if (item < 40)
                Click(panel, "#btn_nexttm");
        }
        // Handing in asks twice; a No keeps the exam running.
        host.AnswerMessageBoxes({ IDYES, IDNO });
        Click(panel, "#btn_finish");
        EXPECT_TRUE(dialog.m_bExamRunning);
        EXPECT_EQ(paper->m_nScore, -1);
        host.AnswerMessageBoxes({ IDYES, IDYES });
        Click(*dialog.m_pExamPanel, "#btn_finish");
        EXPECT_FALSE(dialog.m_bExamRunning);
        EXPECT_EQ(dialog.m_pExamPanel, nullptr);
        EXPECT_EQ(g_pCurQuestion, nullptr);

        ASSERT_TRUE(Shows(dialog, ".score.htm"));
        CString name;
        name.Format("随机试卷%d", paperId);
        EXPECT_EQ(Page(dialog).Text(".ksover_text").Trim(), name + ", 得分：87.5 分");
        std::vector<std::string> colours = ResultColours(Page(dialog));
        ASSERT_EQ(colours.size(), 40u);
        EXPECT_EQ(std::count(colours.begin(), colours.end(), "btn_red_bg"), 5);
        EXPECT_EQ(paper->m_nScore, 87);
        ASSERT_EQ(paper->m_records.size(), 1u);
        EXPECT_EQ(paper->m_records.back()->m_nErrorCount, 5);

        // The wrong questions of the paper are reviewed from the score page, then the hall comes back.
        Click(dialog, "#btn_testerror_rv");
        std::vector<int> reviewed;
        for (const CTM* record : dialog.m_questionList)
            reviewed.push_back(record->m_nId);
        EXPECT_EQ(reviewed, unfinished);
        EXPECT_EQ(dialog.m_listMode, 3);
        ASSERT_NE(dialog.m_pSidePanel, nullptr);
        Click(*dialog.m_pSidePanel, "#btn_exerplay_back");
        EXPECT_TRUE(Shows(dialog, ".mnkc.htm"));

        // The history lists the paper with its best score and its wrong count; the book holds the five.
        Click(dialog, "#left_hist");
        ASSERT_TRUE(Shows(dialog, ".hist.htm"));
        EXPECT_NE(Page(dialog).Text(".mnkc_list").Find("最好成绩： 87 分"), -1);
        EXPECT_NE(Page(dialog).Text(".mnkc_list").Find("错题复习（5）"), -1);
        Click(dialog, "#left_error");
        std::vector<int> book;
        for (const CTM* record : dialog.m_questionList)
            book.push_back(record->m_nId);
        std::sort(book.begin(), book.end());
        std::vector<int> expected = unfinished;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(book, expected);
    });
    EXPECT_EQ(drawn.size(), 40u);
    std::vector<std::string> texts = MessageBoxTexts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), kHandIn1), 2);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), kHandIn2), 2);
    // The book is in its learner file, the result in the course's store.
    std::string errors = folder.Read("resource/.error.dat");
    for (int id : unfinished)
        EXPECT_NE(errors.find("<tmid:" + std::to_string(id) + ">"), std::string::npos) << id;
    StoredLearnerState stored(folder.path());
    EXPECT_EQ(stored.StoreKind(), Store::Database);
    std::optional<PaperResult> result = stored.LatestResult(paperId);
    ASSERT_TRUE(result) << stored.Summary();
    EXPECT_EQ(result->score, 87);
}

TEST_F(SampleCourseExam, TheDeadlineHandsThePaperInByItselfAfter3000Seconds)
{
    int runningBefore = -1;
    bool scoreBefore = true;
    Run([&](CStudioDlg& dialog) {
        Click(dialog, "#btn_mnkc");
        Click(dialog, "#left_random");
        Click(dialog, "#btn_randomstart");
        LogIn(dialog);
        ASSERT_TRUE(dialog.m_bExamRunning);
        FinishQuestion(); // item 1
        host.Advance(2995 * 1000);
        runningBefore = dialog.m_bExamRunning;
        scoreBefore = Shows(dialog, ".score.htm");
        host.Advance(15 * 1000);
        EXPECT_FALSE(dialog.m_bExamRunning);
        EXPECT_EQ(g_inExam, 0);
        ASSERT_TRUE(Shows(dialog, ".score.htm"));
        EXPECT_NE(Page(dialog).Text(".ksover_text").Find("得分：2.5 分"), -1);
        EXPECT_EQ(dialog.m_pCurTest->m_nScore, 2);
    });
    EXPECT_EQ(runningBefore, 1);
    EXPECT_FALSE(scoreBefore);
}

// Item 3 of the sample course's first paper is question 1003: the stand-by button of its shut-down dialog
// starts the step timer, which passes the three screens of the shut-down, one a second, to the last. However
// soon after that click the learner moves on or hands in, and however late a busy thread lets the timer
// come, the item counts as done on the score page.
TEST_F(SampleCourseExam, AnItemLeftWhileItsScreensPassByThemselvesCountsAsDone)
{
    constexpr POINT kStandBy { 297 + 37, 214 + 11 };
    const struct {
        const char* name;
        bool standBy; // the stand-by button clicked
        DWORD wait; // from the click to the learner's next one
        bool busy; // the thread was busy meanwhile: the timer is due and has not come
        const char* leave;
        bool done; // item 3 green on the score page, else red
    } cases[] = {
        { "the timer came", true, 3000, false, "#btn_nexttm", true },
        { "moved on at once", true, 0, false, "#btn_nexttm", true },
        { "moved on two seconds later on a busy thread", true, 2000, true, "#btn_nexttm", true },
        { "handed in two seconds later on a busy thread", true, 2000, true, "#btn_finish", true },
        { "stand-by never clicked", false, 3000, false, "#btn_nexttm", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Run([&](CStudioDlg& dialog) {
            SitFirstPaper(dialog);
            ASSERT_NE(dialog.m_pExamPanel, nullptr);
            Click(*dialog.m_pExamPanel, "#btn_nexttm");
            Click(*dialog.m_pExamPanel, "#btn_nexttm");
            ASSERT_NE(g_pCurQuestion, nullptr);
            ASSERT_EQ(g_pCurQuestion->m_nId, 1003);
            g_pCurQuestion->GotoStep(2); // the dialog, as the Start menu's item opens it
            host.Pump();
            if (c.standBy) {
                POINT at = kStandBy;
                g_pCurFrame->ClientToScreen(&at);
                host.Click(at);
                ASSERT_EQ(g_pCurQuestion->m_nCurStep, 2);
            }
            if (c.busy)
                host.Jump(c.wait);
            else
                host.Advance(c.wait);
            host.AnswerMessageBoxes({ IDYES, IDYES });
            Click(*dialog.m_pExamPanel, c.leave);
            if (dialog.m_bExamRunning)
                Click(*dialog.m_pExamPanel, "#btn_finish");
            ASSERT_TRUE(Shows(dialog, ".score.htm"));
            std::vector<std::string> colours = ResultColours(Page(dialog));
            ASSERT_GE(colours.size(), 3u);
            EXPECT_EQ(colours[2], c.done ? "btn_green_bg" : "btn_red_bg");
        });
    }
}

// An exam question stands beside the exam panel wherever the screen has room for both; on a screen too
// narrow it keeps to the left edge, so that the panel covers as little of it as it can.
TEST_F(SampleCourseExam, TheQuestionStandsLeftOfTheExamPanel)
{
    const struct {
        SIZE screen;
        bool room;
    } screens[] = {
        { { 1280, 1024 }, true },
        { { 1440, 900 }, true },
        { { 1920, 1080 }, true },
        { { 1024, 768 }, false },
    };
    for (const auto& c : screens) {
        SCOPED_TRACE(c.screen.cx);
        host.SetScreenSize(c.screen);
        Run([&](CStudioDlg& dialog) {
            SitFirstPaper(dialog);
            ASSERT_NE(dialog.m_pExamPanel, nullptr);
            ASSERT_NE(g_pCurFrame, nullptr);
            RECT question {}, panel {};
            g_pCurFrame->GetWindowRect(&question);
            dialog.m_pExamPanel->GetWindowRect(&panel);
            EXPECT_EQ(RectWidth(question), 800);
            if (c.room)
                EXPECT_LE(question.right, panel.left);
            else
                EXPECT_EQ(question.left, 0);
            EXPECT_GE(question.left, 0);
        });
    }
}

// Two sittings of one paper in one run of the program: the item grid shows in each what was done in it,
// and nothing of the other.
// The grid shows where the learner has been in this sitting: an item opened green (from the panel, or the
// first, which the main window opens), a marked one red, the rest white. A second sitting of the same paper
// starts white again but for its first item.
TEST_F(SampleCourseExam, TheItemGridShowsTheItemsOpenedInThisSitting)
{
    const struct {
        int next; // items passed with 下一题
        int marked; // opened from the grid and marked; 0: none
    } sittings[] = {
        { 3, 0 },
        { 0, 3 },
    };
    Run([&](CStudioDlg& dialog) {
        for (const auto& sitting : sittings) {
            SCOPED_TRACE(sitting.marked);
            SitFirstPaper(dialog);
            ASSERT_NE(dialog.m_pExamPanel, nullptr);
            CHtmlPopupDlg& panel = *dialog.m_pExamPanel;
            int items = int(dialog.m_pCurTest->m_items.size());
            for (int n = 0; n < sitting.next; ++n)
                Click(panel, "#btn_nexttm");
            if (sitting.marked) {
                Click(panel, "#btn_select");
                Click(panel, ("li#tm" + std::to_string(sitting.marked)).c_str());
                Click(panel, "#btn_fav");
            }
            Click(panel, "#btn_select");
            ASSERT_TRUE(panel.Shows(".select.htm"));
            for (int n = 1; n <= items; ++n) {
                const char* colour = n == sitting.marked ? "btn_red_bg"
                    : n <= 1 + sitting.next              ? "btn_green_bg"
                                                         : "btn_white_bg";
                EXPECT_EQ(Page(panel).Attribute("li#tm" + std::to_string(n), "class").value_or(""), colour) << n;
            }
            // Opened again from the grid, the marked item is no longer marked.
            if (sitting.marked) {
                Click(panel, ("li#tm" + std::to_string(sitting.marked)).c_str());
                Click(panel, "#btn_select");
                EXPECT_EQ(Page(panel).Attribute("li#tm" + std::to_string(sitting.marked), "class").value_or(""),
                    "btn_green_bg");
            }
            host.AnswerMessageBoxes({ IDYES, IDYES });
            Click(panel, "#btn_return");
            Click(panel, "#btn_finish");
            ASSERT_TRUE(Shows(dialog, ".score.htm"));
            Click(dialog, "#btn_return");
            ASSERT_TRUE(Shows(dialog, ".mnkc.htm"));
        }
    });
}

// The sample course's paper of real files, "试卷二(全真)": six items answered in the answer root, whose
// materials the paper copies there when it begins. Each way of handing it in scores it by the checkers.
class SampleRealExam : public SampleCourseExam {
protected:
    SampleRealExam()
    {
        // The answer root of the test, named in the course's settings.
        std::string settings = folder.Read("cfg.ini");
        settings.replace(settings.find("[Settings]"), 10, "[Settings]\r\nExamRoot=" + root);
        EXPECT_TRUE(mkcourse::WriteFileBytes(folder / "cfg.ini", settings));
    }

    // The hall, the paper's login and its loading page: the first item on the screen.
    void SitThePaper(CStudioDlg& dialog)
    {
        Click(dialog, "#btn_mnkc");
        ASSERT_NE(Page(dialog).Text(".mnkc_list").Find("试卷二(全真)"), -1);
        Click(dialog, "#test2");
        LogIn(dialog);
        ASSERT_TRUE(dialog.m_bExamRunning);
        ASSERT_TRUE(Shows(dialog, ".testrealtm.htm"));
    }

    std::string root { folder / "Exam" };
};

TEST_F(SampleRealExam, ItsItemsAreWorkedOneAfterTheOtherOnTheTaskPageAloneItsButtonsLeadingThrough)
{
    std::filesystem::create_directories(root + "/xp_1/WinE");
    std::filesystem::create_directories(root + "/own");
    Run([&](CStudioDlg& dialog) {
        SitThePaper(dialog);
        // The materials of every item lie in the answer root, a folder of an earlier attempt replaced by the
        // course's and anything else of the learner's left.
        for (const char* material :
            { "xp_1/WinC", "xp_1/WINXP/SHORTCUT1.wps", "word2003_01/word1_A.doc", "ppt2003_01/小学生文明礼仪.ppt",
                "excel2003_01/考试.xls", "Internet_01/index.htm", "Internet_01/banner_04.jpg", "vfor_01/KSTK", "own" })
            EXPECT_TRUE(std::filesystem::exists(root + "/" + material)) << material;
        EXPECT_TRUE(std::filesystem::is_empty(root + "/own"));
        // The page is the exam's one set of buttons: the exam panel, whose clock hands the paper in at the
        // deadline, waits hidden.
        ASSERT_NE(dialog.m_pExamPanel, nullptr);
        CHtmlPopupDlg& panel = *dialog.m_pExamPanel;
        // The page: the item among six, the paper and its file, the task, the answer root and the clock.
        const struct {
            int item;
            const char* task; // a piece of the item's task
        } items[] = { { 1, "xp_1" }, { 2, "word1_A.doc" }, { 3, "小学生文明礼仪.ppt" }, { 4, "考试.xls" },
            { 5, "Internet_01" }, { 6, "vfor_01" } };
        for (const auto& item : items) {
            SCOPED_TRACE(item.item);
            ASSERT_TRUE(Shows(dialog, ".testrealtm.htm"));
            EXPECT_EQ(dialog.m_curItem, item.item);
            EXPECT_EQ(panel.m_nCurItem, item.item);
            EXPECT_NE(Page(dialog).Text(".testitem_title").Find(CString("共6题")), -1);
            EXPECT_NE(Page(dialog).Text(".testitem_paper").Find("试卷二(全真)"), -1);
            EXPECT_NE(Page(dialog).Text(".testitem_paper").Find("zt1"), -1);
            EXPECT_NE(Page(dialog).Value("textarea").Find(item.task), -1) << Page(dialog).Value("textarea");
            EXPECT_EQ(Page(dialog).Text("#examroot"), root);
            EXPECT_EQ(Page(dialog).Value("#lefttime"), "剩余50分钟");
            EXPECT_FALSE(panel.IsWindowVisible());
            Click(dialog, "#btn_nexttm");
        }
        // The last item stays at its end; back by the page's button.
        EXPECT_EQ(dialog.m_curItem, 6);
        Click(dialog, "#btn_prevtm");
        EXPECT_EQ(dialog.m_curItem, 5);
        EXPECT_FALSE(panel.IsWindowVisible());
        // "打开考生文件夹" opens the answer root as it stands.
        std::vector<std::string> opened;
        SetDesktopOpener([&](const std::string& path) { opened.push_back(path); });
        Click(dialog, "#btn_open");
        SetDesktopOpener(nullptr);
        EXPECT_EQ(opened, std::vector<std::string> { root });
        EXPECT_TRUE(std::filesystem::exists(root + "/excel2003_01/考试.xls"));
    });
}

TEST_F(SampleRealExam, EveryWayOfHandingItInScoresItByTheCheckersOfItsItems)
{
    const struct {
        const char* road;
        std::function<void(CStudioDlg&)> handIn;
        size_t questions; // the hand-in's questions asked
    } roads[] = {
        { "the page's 交卷",
            [this](CStudioDlg& dialog) {
                host.AnswerMessageBoxes({ IDYES, IDNO });
                Click(dialog, "#btn_jiaojuan");
                EXPECT_TRUE(dialog.m_bExamRunning);
                host.AnswerMessageBoxes({ IDYES, IDYES });
                Click(dialog, "#btn_jiaojuan");
            },
            4 },
        { "the panel's finish",
            [this](CStudioDlg& dialog) {
                host.AnswerMessageBoxes({ IDNO });
                Click(*dialog.m_pExamPanel, "#btn_finish");
                EXPECT_TRUE(dialog.m_bExamRunning);
                host.AnswerMessageBoxes({ IDYES, IDYES });
                Click(*dialog.m_pExamPanel, "#btn_finish");
            },
            3 },
        { "the close button",
            [this](CStudioDlg& dialog) {
                host.AnswerMessageBoxes({ IDYES, IDYES });
                Click(dialog, "#btn_close");
            },
            2 },
        { "the deadline",
            [this](CStudioDlg& dialog) {
                host.Advance(2990 * 1000);
                EXPECT_TRUE(dialog.m_bExamRunning);
                host.Advance(20 * 1000);
            },
            0 },
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        // Each road on a paper never sat before: no result of an earlier road in either store.
        std::filesystem::remove_all(root);
        std::filesystem::remove(folder / "resource/.test.st");
        std::filesystem::remove(folder / "data.mdb");
        size_t boxesBefore = host.MessageBoxes().size();
        Run([&](CStudioDlg& dialog) {
            SitThePaper(dialog);
            // The learner's answer of the workbook item: the checkers' finished workbook saved in its place.
            std::filesystem::copy_file(std::string(STUDIO_CHECKER_FIXTURES) + "/excel/full/excel2003_01/考试.xls",
                root + "/excel2003_01/考试.xls", std::filesystem::copy_options::overwrite_existing);
            road.handIn(dialog);
            EXPECT_FALSE(dialog.m_bExamRunning);
            EXPECT_EQ(g_inExam, 0);
            EXPECT_EQ(dialog.m_pExamPanel, nullptr);
            ASSERT_TRUE(Shows(dialog, ".score.htm"));
            CTest& paper = *dialog.m_pCurTest;
            // The two check points of the workbook passed: its 7 of the paper's 63 points, the item's 11 of 100.
            EXPECT_EQ(paper.m_nTotal, 63);
            EXPECT_EQ(Page(dialog).Text(".scoreTxt"), "得分：11"); // its rows' 6.0 and 5.0
            EXPECT_EQ(paper.m_nScore, 11);
            ASSERT_EQ(paper.m_records.size(), 1u);
            EXPECT_EQ(paper.m_records.back()->m_nScore, 11);
            EXPECT_EQ(paper.m_nTimeUsed, int(paper.m_tEnd - paper.m_tStart));
            // A row a check point, the item's number first: every item has its rows; the workbook's two
            // passed, on the scale of 100, and nothing else.
            std::set<std::string> numbers;
            std::vector<CString> passed;
            std::set<std::string> failed;
            for (const auto& row : Page(dialog).Document().Select("tr")) {
                CString text = HtmlDocument::Text(row);
                if (text.Find("评分项") != -1)
                    continue;
                numbers.insert(text.Left(text.Find(" ")).str());
                if (text.Find("操作正确。") != -1)
                    passed.push_back(text);
                else
                    failed.insert(text.str());
            }
            EXPECT_EQ(numbers, (std::set<std::string> { "1", "2", "3", "4", "5", "6" }));
            ASSERT_EQ(passed.size(), 2u);
            EXPECT_EQ(passed[0].Find("4 400101 6.0 6.0 按要求进行公式计算"), 0) << passed[0];
            EXPECT_EQ(passed[1].Find("4 400102 5.0 5.0 按要求进行数据填充"), 0) << passed[1];
            // The items left untouched fail with their reasons: the download still in the page's own folder
            // is not saved, and the copy of the fourth slide is not made, as its row says.
            EXPECT_TRUE(failed.count("5 500101 2.0 0 未按要求下载文件,不得分。"));
            EXPECT_TRUE(failed.count("3 300106 4.0 0 演示文稿只有4张幻灯片，没有第5张,不得分。"));
            // "退出考场": the hall, the paper's last score on it.
            Click(dialog, "#btn_ok");
            ASSERT_TRUE(Shows(dialog, ".mnkc.htm"));
            EXPECT_NE(Page(dialog).Text(".mnkc_list").Find("上次成绩： 11"), -1) << Page(dialog).Text(".mnkc_list");
        });
        // The hand-in's questions and nothing else: what the checkers found is on the score page.
        EXPECT_EQ(host.MessageBoxes().size() - boxesBefore, road.questions);
        std::optional<PaperResult> result = StoredLearnerState(folder.path()).LatestResult(2);
        ASSERT_TRUE(result) << StoredLearnerState(folder.path()).Summary();
        EXPECT_EQ(result->score, 11);
    }
}

// Every item of the paper done as its task asks, with the materials the paper puts into the answer root:
// the hand-in scores every check point, 100 in all, without a message box.
TEST_F(SampleRealExam, EveryItemDoneAsItsTaskAsksScoresAHundred)
{
    size_t boxesBefore = host.MessageBoxes().size();
    Run([&](CStudioDlg& dialog) {
        SitThePaper(dialog);
        FinishedRealPaper(root).Write();
        host.AnswerMessageBoxes({ IDYES, IDYES });
        Click(dialog, "#btn_jiaojuan");
        ASSERT_TRUE(Shows(dialog, ".score.htm"));
        std::set<std::string> items;
        int rows = 0;
        double earned = 0; // what the rows' 得分 column shows, added up
        for (const auto& row : Page(dialog).Document().Select("tr")) {
            CString text = HtmlDocument::Text(row);
            if (text.Find("评分项") != -1)
                continue;
            ++rows;
            std::istringstream cells(text.str());
            std::string item, point, worth, got;
            cells >> item >> point >> worth >> got;
            items.insert(item);
            EXPECT_EQ(got, worth) << text;
            earned += std::stod(got);
            EXPECT_NE(text.Find("操作正确。"), -1) << text;
        }
        EXPECT_EQ(items, (std::set<std::string> { "1", "2", "3", "4", "5", "6" }));
        EXPECT_GE(rows, 20);
        EXPECT_NEAR(earned, 100.0, 1e-9);
        EXPECT_EQ(Page(dialog).Text(".scoreTxt"), "得分：100");
        EXPECT_EQ(dialog.m_pCurTest->m_nScore, 100);
    });
    EXPECT_EQ(host.MessageBoxes().size() - boxesBefore, 2u); // the hand-in's two questions
}

// One paper, one set of figures: what each item is worth on its page and in the item list, the score page's
// rows and total, the hall's card, the kept results and the learning analysis agree, for a sitting with the
// answer files as the paper put them (the document without its table ends its check at the first point)
// and for one with every task done.
TEST_F(SampleRealExam, EveryPageTellsThePapersFiguresAlike)
{
    const struct {
        const char* name;
        bool done;
        int score;
        const char* analysis; // highest, lowest, average and the average of the last two results
    } sittings[] = {
        { "nothing done", false, 0, "0 0 0.0 0.0" },
        { "every task done", true, 100, "100 100 100.0 50.0" },
    };
    for (const auto& sitting : sittings) {
        SCOPED_TRACE(sitting.name);
        std::filesystem::remove_all(root);
        Run([&](CStudioDlg& dialog) {
            SitThePaper(dialog);
            // Each item's page tells what it is worth; the paper's items are worth 100 together.
            std::vector<int> worths;
            for (int item = 1; item <= 6; ++item) {
                worths.push_back(std::atoi(Page(dialog).Text("#itemworth").GetString()));
                Click(dialog, "#btn_nexttm");
            }
            EXPECT_EQ(std::accumulate(worths.begin(), worths.end(), 0), 100);

            // The item list: its parts say what each of their items is worth and add up to the paper's 100;
            // every row is numbered as its item and described by its task.
            Click(dialog, "#btn_select");
            CHtmlPopupDlg* list = CHtmlPopupDlg::TopmostClosable();
            ASSERT_NE(list, nullptr);
            int parts = Page(*list).Count("li.btn_jspart");
            ASSERT_GE(parts, 1);
            int listed = 0;
            std::set<int> numbers;
            for (int part = 1; part <= parts; ++part) {
                Page(*list).CallExternal("showpart", { CString(std::to_string(part).c_str()) });
                host.Pump();
                int each = 0, total = 0;
                CString heading = Page(*list).Text(("li#part" + std::to_string(part) + " div.navTxt").c_str());
                ASSERT_EQ(
                    std::sscanf(heading.GetString() + heading.Find("（"), "（每题%d分，共%d分）", &each, &total), 2)
                    << heading;
                listed += total;
                auto rows = Page(*list).Document().Select("td.td1");
                auto descriptions = Page(*list).Document().Select("td.td2");
                ASSERT_EQ(descriptions.size(), rows.size() + 1); // the heading row's 描述 first
                EXPECT_EQ(total, each * int(rows.size())) << heading;
                for (size_t row = 0; row < rows.size(); ++row) {
                    int number = std::atoi(HtmlDocument::Text(rows[row]).GetString());
                    numbers.insert(number);
                    ASSERT_GE(number, 1);
                    ASSERT_LE(number, 6);
                    EXPECT_EQ(each, worths[size_t(number - 1)]) << heading;
                    EXPECT_FALSE(HtmlDocument::Text(descriptions[row + 1]).Trim().IsEmpty()) << number;
                }
            }
            EXPECT_EQ(listed, 100);
            EXPECT_EQ(numbers, (std::set<int> { 1, 2, 3, 4, 5, 6 }));
            Click(*list, "#btn_ok");

            if (sitting.done)
                FinishedRealPaper(root).Write();
            host.AnswerMessageBoxes({ IDYES, IDYES });
            Click(dialog, "#btn_jiaojuan");
            ASSERT_TRUE(Shows(dialog, ".score.htm"));
            // The score page: each item's rows are worth what the item is, and its total is what they earned.
            std::map<int, double> worth;
            double earned = 0;
            for (const auto& row : Page(dialog).Document().Select("tr")) {
                CString text = HtmlDocument::Text(row);
                if (text.Find("评分项") != -1)
                    continue;
                std::istringstream cells(text.str());
                int item = 0, point = 0;
                double value = 0, got = 0;
                cells >> item >> point >> value >> got;
                worth[item] += value;
                earned += got;
                // A verdict says once that the point earns nothing.
                EXPECT_EQ(text.Find("不得分,不得分"), -1) << text;
                EXPECT_EQ(text.Find("。,"), -1) << text;
                EXPECT_EQ(text.Find("！,"), -1) << text;
            }
            for (int item = 1; item <= 6; ++item)
                EXPECT_EQ(worth[item], worths[size_t(item - 1)]) << item;
            EXPECT_EQ(earned, sitting.score);
            EXPECT_EQ(Page(dialog).Text(".scoreTxt"), CString("得分：") + std::to_string(sitting.score).c_str());
            CTest& paper = *dialog.m_pCurTest;
            EXPECT_EQ(paper.m_nScore, sitting.score);
            EXPECT_EQ(paper.m_records.back()->m_nScore, sitting.score);

            // The hall's card, the analysis and the progress report: the same whole score.
            Click(dialog, "#btn_ok");
            ASSERT_TRUE(Shows(dialog, ".mnkc.htm"));
            CString card;
            for (const auto& entry : Page(dialog).Document().Select(".mnkc_list li")) {
                if (HtmlDocument::Text(entry).Find("试卷二(全真)") != -1)
                    card = HtmlDocument::Text(entry);
            }
            std::string last = "上次成绩： " + std::to_string(sitting.score) + " 分";
            EXPECT_NE(card.str().find(last), std::string::npos) << card;
            Click(dialog, "#left_random");
            Click(dialog, "#btn_ana");
            ASSERT_TRUE(Shows(dialog, ".ana.htm"));
            std::vector<std::string> figures;
            for (const auto& cell : Page(dialog).Document().Select(".ana_table td"))
                figures.push_back(HtmlDocument::Text(cell).Trim().str());
            ASSERT_EQ(figures.size(), 8u);
            EXPECT_EQ(figures[4] + " " + figures[5] + " " + figures[6] + " " + figures[7], sitting.analysis);
            Click(dialog, "#3_report");
            std::string progress = GbkToUtf8Lossy(folder.Read("resource/.analysis.htm"));
            EXPECT_NE(progress.find("试卷二(全真)</td><td  align=\"center\" width=\"100\">"
                          + std::to_string(sitting.score) + "分"),
                std::string::npos)
                << progress;
        });
        std::optional<PaperResult> result = StoredLearnerState(folder.path()).LatestResult(2);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->score, sitting.score);
    }
}

// Every point an item's checker scores is asked for by one of the numbered tasks ("1、", "2、" ...) of the
// item's text on the page: a learner who does what the page says can earn each of them.
TEST_F(SampleRealExam, EachItemsTextAsksForEveryPointItsCheckerScores)
{
    Run([&](CStudioDlg& dialog) {
        SitThePaper(dialog);
        std::map<std::string, int> tasks;
        for (int item = 1; item <= 6; ++item) {
            CString text = Page(dialog).Value("textarea");
            int numbered = 0;
            while (text.Find(CString((std::to_string(numbered + 1) + "、").c_str())) != -1)
                ++numbered;
            tasks[std::to_string(item)] = numbered;
            Click(dialog, "#btn_nexttm");
        }
        FinishedRealPaper(root).Write();
        host.AnswerMessageBoxes({ IDYES, IDYES });
        Click(dialog, "#btn_jiaojuan");
        ASSERT_TRUE(Shows(dialog, ".score.htm"));
        std::map<std::string, int> points;
        for (const auto& row : Page(dialog).Document().Select("tr")) {
            CString text = HtmlDocument::Text(row);
            if (text.Find("评分项") == -1)
                ++points[text.Left(text.Find(" ")).str()];
        }
        EXPECT_EQ(points, tasks);
    });
}

// ---- The small course of the fixture: paper 1 holds question 1001 and the single choice 9001 (key A)

TEST_F(Exam, TheChoiceItemOnScreenIsGradedBeforeThePaperIsScored)
{
    WriteCourse();
    const struct {
        const char* name;
        bool finishOperation;
        int choice; // radio answer checked, 0 none
        const char* shown;
        int stored;
    } cases[] = {
        { "both right", true, 1, "试卷一(模拟), 得分：100.0 分", 100 },
        { "the choice wrong", true, 2, "试卷一(模拟), 得分：50.0 分", 50 },
        { "only the choice", false, 1, "试卷一(模拟), 得分：50.0 分", 50 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Run([&](CStudioDlg& dialog) {
            SitFirstPaper(dialog);
            if (c.finishOperation)
                FinishQuestion();
            Click(*dialog.m_pExamPanel, "#btn_nexttm");
            ASSERT_TRUE(Shows(dialog, ".testsingle.htm"));
            if (c.choice)
                Page(dialog).SetChecked(("#answer" + std::to_string(c.choice)).c_str(), true);
            // Marking the item keeps what was chosen and presses the mark button.
            Click(dialog, "#btn_identify");
            EXPECT_EQ(dialog.m_pCurTest->m_items[1]->m_nMark, 2);
            EXPECT_NE(Page(dialog).Attribute("#btn_identify", "class").value_or("").Find("bjBtn_click"), -1);
            if (c.choice)
                Page(dialog).SetChecked(("#answer" + std::to_string(c.choice)).c_str(), true);
            host.AnswerMessageBoxes({ IDYES, IDNO });
            Click(dialog, "#btn_jiaojuan");
            EXPECT_TRUE(dialog.m_bExamRunning);
            host.AnswerMessageBoxes({ IDYES, IDYES });
            Click(dialog, "#btn_jiaojuan");
            ASSERT_TRUE(Shows(dialog, ".score.htm"));
            EXPECT_EQ(Page(dialog).Text(".ksover_text").Trim(), c.shown);
            EXPECT_EQ(ResultColours(Page(dialog)).size(), 2u); // the paper's two items, no more
            EXPECT_EQ(dialog.m_pCurTest->m_nScore, c.stored);
            // OK on the score page: the home rectangle and the hall.
            Click(dialog, "#btn_return");
            EXPECT_TRUE(Shows(dialog, ".mnkc.htm"));
        });
    }
}

// The study progress tells practice and exams apart: a question met only as an exam's item is not counted
// as practised there, its paper's line under "学习环节：考试" telling the exam; practised afterwards, it
// counts as practice again.
TEST_F(Exam, TheProgressReportTellsAnExamsItemsByTheirPaperAndNotAsPractice)
{
    WriteCourse(kCatalogue, "[Settings]\r\nUseDB=1\r\n");
    const std::string line = "<tr class=\"row\" id = \"1001\"><th  align=\"center\" width=\"50\" class=\"state\">";
    // The progress report from the hall, and where question 1001's line and the exam's section are in it.
    auto progress = [&](CStudioDlg& dialog, std::string& report, size_t& question, size_t& exams) {
        if (!Shows(dialog, ".mnkc.htm"))
            Click(dialog, "#btn_mnkc");
        Click(dialog, "#left_random");
        Click(dialog, "#btn_ana");
        Click(dialog, "#3_report");
        report = GbkToUtf8Lossy(folder.Read("resource/.analysis.htm"));
        question = report.find(line);
        exams = report.find("学习环节：考试");
        ASSERT_NE(question, std::string::npos) << report;
        ASSERT_NE(exams, std::string::npos) << report;
        EXPECT_LT(question, exams);
        EXPECT_NE(report.find("学习环节：练习"), std::string::npos);
    };
    Run([&](CStudioDlg& dialog) {
        SitFirstPaper(dialog); // item 1, question 1001, begun on the screen
        EXPECT_EQ(g_tmList.front()->m_result, -1);
        host.AnswerMessageBoxes({ IDYES, IDYES });
        Click(*dialog.m_pExamPanel, "#btn_finish");
        ASSERT_TRUE(Shows(dialog, ".score.htm"));
        Click(dialog, "#btn_return");
        std::string report;
        size_t question = 0, exams = 0;
        progress(dialog, report, question, exams);
        EXPECT_EQ(report.substr(question + line.size(), 6), "&nbsp;") << report.substr(question, 400);
        EXPECT_NE(report.find("试卷一(模拟)</td><td  align=\"center\" width=\"100\">0分", exams), std::string::npos)
            << report.substr(exams);

        // Practised in the unit study to its end: now it is practice.
        Click(dialog, "#btn_return");
        ASSERT_TRUE(Shows(dialog, ".index.htm"));
        Click(dialog, "#btn_dyxx");
        Page(dialog).CallExternal("JSMoveTo", { "0" });
        host.Pump();
        ASSERT_NE(dialog.m_pSidePanel, nullptr);
        FinishQuestion();
        Click(*dialog.m_pSidePanel, "#btn_exerplay_back");
        Click(dialog, "#btn_return");
        progress(dialog, report, question, exams);
        EXPECT_EQ(report.substr(question + line.size(), 4), "<img") << report.substr(question, 400);
    });
}

TEST_F(Exam, AnExamDuringWhichTheAnswerWasViewedIsNotScoredAndChangesNothingStored)
{
    WriteCourse();
    WriteLearnerFiles(); // paper 1: last score 85
    std::string storedBefore;
    Run([&](CStudioDlg& dialog) {
        storedBefore = folder.Read("resource/.test.st");
        Click(dialog, "#btn_mnkc");
        Click(dialog, "#test1");
        LogIn(dialog);
        CTest& paper = *dialog.m_pCurTest;
        std::int64_t lastChange = paper.m_tLastChange;
        host.AnswerMessageBoxes({ IDYES, IDYES, IDYES, IDYES });
        Click(*dialog.m_pExamPanel, "#btn_testsbs");
        EXPECT_EQ(paper.m_bAnswerViewed, 1);
        Click(*dialog.m_pExamPanel, "#btn_finish");
        ASSERT_TRUE(Shows(dialog, ".score.htm"));
        EXPECT_EQ(Page(dialog).Text(".ksover_text").Trim(), "本次考试不计分（原因：考试过程查看答案）");
        EXPECT_EQ(ResultColours(Page(dialog)), (std::vector<std::string> { "btn_red_bg", "btn_red_bg" }));
        EXPECT_EQ(paper.m_nScore, 85);
        EXPECT_EQ(paper.m_tLastChange, lastChange);
        EXPECT_EQ(paper.m_bTaken, 0);
        // The review still finds the attempt's wrong questions, and the book has them.
        ASSERT_EQ(paper.m_records.size(), 1u);
        EXPECT_EQ(paper.m_records.back()->m_nErrorCount, 2);
        EXPECT_EQ(g_tmList.front()->m_bError, 1);
    });
    EXPECT_EQ(folder.Read("resource/.test.st"), storedBefore);
}

// In database mode a hand-in's rows (its wrong questions, the attempt and the paper's result) are stored
// together: while another program holds the database, none of them is, and they all are once it lets go (at
// the latest at the exit). A row the database refuses for what it holds can never be stored: it is
// dropped alone, and the others are stored.
TEST_F(Exam, AHandInsRowsLandTogetherAndARowTheDatabaseRefusesIsDroppedAlone)
{
    const struct {
        const char* name;
        const char* refusedTable; // a table whose inserts fail, or none
        bool held; // another program holds the database during the hand-in
        std::vector<std::string> rows; // wrong questions, attempts, results after the hand-in
        std::vector<std::string> rowsAtExit;
    } cases[] = {
        { "every row written", nullptr, false, { "9001", "1", "1" }, { "9001", "1", "1" } },
        { "the result refused", "tb_st_test", false, { "9001", "1", "0" }, { "9001", "1", "0" } },
        { "the wrong question refused", "tb_testerror", false, { "", "1", "1" }, { "", "1", "1" } },
        { "the database held", nullptr, true, { "", "0", "0" }, { "9001", "1", "1" } },
    };
    auto rows = [this] {
        DbConnection db;
        db.Open(folder / "data.mdb", false);
        auto text = [&db](const char* query) {
            auto rows = db.OpenRecordset(query);
            rows->MoveFirst();
            return rows->IsEOF() ? std::string() : rows->GetCollect(rows->GetFieldName(0)).AsText().str();
        };
        return std::vector<std::string> { text("select f_tmid from tb_testerror"),
            text("select count(*) from tb_op_test"), text("select count(*) from tb_st_test") };
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(folder / "data.mdb");
        WriteCourse(kCatalogue, "[Settings]\r\nUseDB=1\r\n");
        if (c.refusedTable) {
            DbConnection db;
            db.Open(folder / "data.mdb", true);
            EnsureRecordSchema(db);
            db.Execute(CString("create trigger refuse before insert on ") + c.refusedTable
                + " begin select raise(abort, 'refused'); end");
        }
        Run([&](CStudioDlg& dialog) {
            SitFirstPaper(dialog);
            FinishQuestion(); // 1001 done, 9001 left wrong
            DbConnection other;
            if (c.held) {
                other.Open(folder / "data.mdb", false);
                other.Execute("begin immediate; insert into tb_rawdata(f_id) values(7)");
            }
            // Hand in, and yes; and, asked whether to try the held database again, no.
            host.AnswerMessageBoxes({ IDYES, IDYES });
            if (c.held)
                host.AnswerMessageBoxes({ IDCANCEL });
            Click(*dialog.m_pExamPanel, "#btn_finish");
            ASSERT_TRUE(Shows(dialog, ".score.htm"));
            EXPECT_EQ(rows(), c.rows);
            if (c.held)
                other.Execute("commit");
        });
        EXPECT_EQ(rows(), c.rowsAtExit);
    }
}

TEST_F(Exam, APaperItemWithoutQuestionIsReportedCountedWrongAndNeverReadPast)
{
    WriteCourse(std::string(kCatalogue) + "<type:test><kmid:7><testid:1><tmindex:3><tmid:1999>\n");
    Run([&](CStudioDlg& dialog) {
        Click(dialog, "#btn_mnkc");
        Click(dialog, "#test1");
        LogIn(dialog);
        EXPECT_EQ(dialog.m_questionList.size(), 2u);
        FinishQuestion();
        host.AnswerMessageBoxes({ IDYES, IDYES });
        Click(*dialog.m_pExamPanel, "#btn_finish");
        ASSERT_TRUE(Shows(dialog, ".score.htm"));
        EXPECT_EQ(
            ResultColours(Page(dialog)), (std::vector<std::string> { "btn_green_bg", "btn_red_bg", "btn_red_bg" }));
        EXPECT_EQ(dialog.m_pCurTest->m_nScore, 33);
        // The attempt's wrong questions are those that have a question: 9001.
        ASSERT_EQ(dialog.m_pCurTest->m_records.size(), 1u);
        EXPECT_EQ(dialog.m_pCurTest->m_records.back()->m_nErrorCount, 1);
        // The review of all items lists the two that have a question.
        Click(dialog, "#btn_testtm_rv");
        EXPECT_EQ(dialog.m_questionList.size(), 2u);
    });
    std::vector<std::string> texts = MessageBoxTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "题目1999不存在"), texts.end());
}

TEST_F(Exam, TheSeatAndIdNumberStayTextInTheLoginAndLoadingPages)
{
    WriteCourse();
    Run([&](CStudioDlg& dialog) {
        Click(dialog, "#btn_mnkc");
        Click(dialog, "#test1");
        Page(dialog).SetValue("#edit_zuowei", "<b");
        Page(dialog).SetValue("#edit_sfz", "\"><i id='x'>123456");
        Click(dialog, "#btn_login");
        ASSERT_TRUE(Shows(dialog, ".loading.htm"));
        EXPECT_FALSE(Page(dialog).Has("#x"));
        EXPECT_FALSE(Page(dialog).Has("b"));
        EXPECT_NE(Page(dialog).Text(".wait_text1").Find("<b"), -1);
        EXPECT_NE(Page(dialog).Text(".wait_text2").Find("\"><i id='x'>123456"), -1);
        host.Advance(kExamLoadingTicks * kExamLoadingPeriod);
        host.AnswerMessageBoxes({ IDYES, IDYES });
        Click(*dialog.m_pExamPanel, "#btn_finish");
        // A second paper's login shows the defaults again, as text.
        Click(dialog, "#btn_return");
        Click(dialog, "#test1");
        EXPECT_EQ(Page(dialog).Value("#edit_zuowei"), "01");
    });
}

// The notices that tell to hand the paper in first, shown now.
std::vector<CHtmlPopupDlg*> HandInFirstNotices()
{
    std::vector<CHtmlPopupDlg*> notices;
    for (HWND top = ::GetWindow(::GetDesktopWindow(), GW_CHILD); top; top = ::GetWindow(top, GW_HWNDNEXT)) {
        auto* panel = dynamic_cast<CHtmlPopupDlg*>(CWnd::FromHandlePermanent(top));
        if (panel && panel->IsWindowVisible() && panel->Shows(".needjj.htm"))
            notices.push_back(panel);
    }
    return notices;
}

TEST_F(Exam, TheCloseButtonDuringAnExamOnlyAsksToHandInFirst)
{
    WriteCourse();
    Run([&](CStudioDlg& dialog) {
        Click(dialog, "#btn_mnkc");
        Click(dialog, "#test1");
        LogIn(dialog);
        Click(*dialog.m_pExamPanel, "#btn_nexttm");
        Click(dialog, "#btn_close");
        EXPECT_TRUE(dialog.m_bExamRunning);
        EXPECT_TRUE(::IsWindow(dialog.m_hWnd));
        EXPECT_EQ(HandInFirstNotices().size(), 1u);
    });
}

TEST_F(Exam, ThePaperOfRealFilesIsHandedInByTheCloseButtonAndScoredByItsCheckPoints)
{
    // The answer of the desktop's folder question 1001: the learner made the two folders it asks for first.
    std::string root = folder / "Exam";
    WriteCourse(kCatalogue, "[Settings]\r\nExamRoot=" + root + "\r\n");
    std::filesystem::create_directories(root + "/xp_1/数码设备/手机");
    std::filesystem::create_directories(root + "/xp_1/数码设备/摄影摄像/相机/数码相机");
    Run([&](CStudioDlg& dialog) {
        // Paper 1 stands for a paper answered in real files of 20 points: 1001 is its folder question of 15,
        // and 9001, worth 5, has no answer folder.
        CTest& paper = *dialog.m_pCurKM->m_tests.front();
        paper.m_nKind = CTest::kRealExam;
        paper.m_nTotal = 20;
        paper.m_items[0]->m_nScore = 15;
        paper.m_items[1]->m_nScore = 5;
        Click(dialog, "#btn_mnkc");
        Click(dialog, "#test1");
        LogIn(dialog);
        Click(*dialog.m_pExamPanel, "#btn_nexttm");
        host.AnswerMessageBoxes({ IDYES, IDNO });
        Click(dialog, "#btn_close");
        EXPECT_TRUE(dialog.m_bExamRunning);
        EXPECT_EQ(host.MessageBoxes().back().text,
            "请再次确认是否交卷?\r\n选择“是”结束考试，开始自动阅卷（这可能需要数十秒时间），选择“否”可继续答题！");
        host.AnswerMessageBoxes({ IDYES, IDYES });
        Click(dialog, "#btn_close");
        EXPECT_FALSE(dialog.m_bExamRunning);
        ASSERT_TRUE(Shows(dialog, ".score.htm"));
        // Five check points of 1001, two of them passed: 4 and 1 of the paper's 20 points make 25.
        EXPECT_EQ(Page(dialog).Text(".scoreTxt"), "得分：25");
        auto rows = Page(dialog).Document().Select("tr");
        ASSERT_EQ(rows.size(), 2u + 5u + 1u); // the header twice, then a row a check point and one for 9001
        CString missing = HtmlDocument::Text(rows[7]);
        EXPECT_EQ(missing.Find("2 900101 25.0 0 未检测到本题的答案文件夹，本小节不得分。"), 0) << missing;
        CString first = HtmlDocument::Text(rows[2]);
        EXPECT_NE(first.Find("100101"), -1) << first;
        EXPECT_NE(first.Find("20.0"), -1) << first; // its 4 points on the scale of 100
        EXPECT_NE(first.Find("操作正确。"), -1) << first;
        CString second = HtmlDocument::Text(rows[3]);
        EXPECT_NE(second.Find("100102 15.0 0 "), -1) << second; // 3 points, none earned
        EXPECT_NE(second.Find("未创建！不得分。"), -1) << second;
        EXPECT_EQ(paper.m_nScore, 25);
        EXPECT_EQ(paper.m_bTaken, 1);
        EXPECT_GT(paper.m_tStart, 0);
        EXPECT_EQ(paper.m_nTimeUsed, int(paper.m_tEnd - paper.m_tStart));
        EXPECT_EQ(paper.m_tLastChange, paper.m_tEnd);
        ASSERT_EQ(paper.m_records.size(), 1u);
        // "退出考场": the hall on the home rectangle.
        Click(dialog, "#btn_ok");
        EXPECT_TRUE(Shows(dialog, ".mnkc.htm"));
    });
    EXPECT_NE(folder.Read("resource/.test.st").find("<id:1>"), std::string::npos);
}

TEST_F(Exam, AWorkbookThatCannotBeOpenedIsToldOnTheScorePageOfEveryItemThatReadsItWithoutABox)
{
    std::string root = folder / "Exam";
    WriteCourse(kCatalogue, "[Settings]\r\nExamRoot=" + root + "\r\n");
    Run([&](CStudioDlg& dialog) {
        // Paper 1 stands for a paper answered in real files whose two items read one workbook.
        CTest& paper = *dialog.m_pCurKM->m_tests.front();
        paper.m_nKind = CTest::kRealExam;
        paper.m_nTotal = 12;
        ASSERT_EQ(paper.m_items.size(), 2u);
        paper.m_items[0]->m_nTmId = 4001;
        paper.m_items[0]->m_nScore = 7;
        paper.m_items[1]->m_nTmId = 4002;
        paper.m_items[1]->m_nScore = 5;
        Click(dialog, "#btn_mnkc");
        Click(dialog, "#test1");
        LogIn(dialog);
        std::filesystem::create_directories(root + "/excel2003_01");
        std::ofstream(root + "/excel2003_01/考试.xls") << "saved in another format";
        size_t boxesBefore = host.MessageBoxes().size();
        host.AnswerMessageBoxes({ IDYES, IDYES });
        Click(dialog, "#btn_close");
        ASSERT_TRUE(Shows(dialog, ".score.htm"));
        // The two questions of the hand-in and no box: each item's first check point failed, saying why
        // by the workbook's name, and carrying the whole item's worth, which the check could not go on to.
        EXPECT_EQ(MessageBoxTexts().size() - boxesBefore, 2u);
        auto rows = Page(dialog).Document().Select("tr");
        ASSERT_EQ(rows.size(), 2u + 2u);
        for (const auto& [row, start] : { std::pair { rows[2], "1 400101 58.0 0 无法打开文件“考试.xls”：" },
                 std::pair { rows[3], "2 400201 42.0 0 无法打开文件“考试.xls”：" } }) {
            std::string text = HtmlDocument::Text(row).str();
            EXPECT_EQ(text.find(start), 0u) << text;
            EXPECT_TRUE(text.ends_with(",不得分。")) << text;
        }
    });
}

// The page's close button, the desktop's close (its close button, the window menu, Alt+F4 on a page) and a
// plain close message all take the exam's road: a paper of questions tells to hand in first, a paper of
// real files asks twice; a No keeps the exam running and the window open.
TEST_F(Exam, ACloseRequestOfAnyOriginDuringAnExamKeepsTheExamAndTakesItsOwnRoad)
{
    const struct {
        const char* origin;
        std::function<void(CStudioDlg&)> close;
    } origins[] = {
        { "the page's close button", [this](CStudioDlg& dialog) { Click(dialog, "#btn_close"); } },
        { "the desktop's close",
            [this](CStudioDlg& dialog) {
                dialog.PostMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
                host.Pump();
            } },
        { "a close message",
            [this](CStudioDlg& dialog) {
                dialog.PostMessage(WM_CLOSE);
                host.Pump();
            } },
        { "Alt+F4 on the page", [this](CStudioDlg& dialog) { PressAltF4OnThePage(dialog); } },
    };
    std::string root = folder / "Exam";
    WriteCourse(kCatalogue, "[Settings]\r\nExamRoot=" + root + "\r\n");
    for (const auto& origin : origins) {
        for (bool realFiles : { false, true }) {
            SCOPED_TRACE(std::string(origin.origin) + (realFiles ? ", real files" : ", questions"));
            size_t boxesBefore = host.MessageBoxes().size();
            Run([&](CStudioDlg& dialog) {
                if (realFiles)
                    dialog.m_pCurKM->m_tests.front()->m_nKind = CTest::kRealExam;
                Click(dialog, "#btn_mnkc");
                Click(dialog, "#test1");
                LogIn(dialog);
                Click(*dialog.m_pExamPanel, "#btn_nexttm"); // the choice item's page has the close button
                host.AnswerMessageBoxes({ IDYES, IDNO });
                origin.close(dialog);
                EXPECT_TRUE(::IsWindow(dialog.m_hWnd));
                EXPECT_TRUE(dialog.m_bExamRunning);
                std::vector<std::string> asked;
                for (size_t i = boxesBefore; i < host.MessageBoxes().size(); ++i)
                    asked.push_back(host.MessageBoxes()[i].text.str());
                EXPECT_EQ(HandInFirstNotices().size(), realFiles ? 0u : 1u);
                EXPECT_EQ(asked.size(), realFiles ? 2u : 0u);
                host.AnswerMessageBoxes({});
            });
        }
    }
}

// Closes that come while the notice to hand in first stands, of every origin and again and again, show that
// one notice: a single 取消 leaves none. Once it is closed, the next close shows it anew.
TEST_F(Exam, ClosesWhileTheNoticeToHandInFirstStandsShowNoSecondNotice)
{
    const struct {
        const char* origin;
        std::function<void(CStudioDlg&)> close;
    } origins[] = {
        { "the desktop's close",
            [this](CStudioDlg& dialog) {
                dialog.PostMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
                host.Pump();
            } },
        { "Alt+F4 on the page", [this](CStudioDlg& dialog) { PressAltF4OnThePage(dialog); } },
        { "the page's close button", [this](CStudioDlg& dialog) { Click(dialog, "#btn_close"); } },
        { "a close message",
            [this](CStudioDlg& dialog) {
                dialog.PostMessage(WM_CLOSE);
                host.Pump();
            } },
    };
    WriteCourse();
    Run([&](CStudioDlg& dialog) {
        SitFirstPaper(dialog);
        Click(*dialog.m_pExamPanel, "#btn_nexttm"); // the choice item's page has the close button
        for (const auto& first : origins) {
            SCOPED_TRACE(first.origin);
            first.close(dialog);
            ASSERT_EQ(HandInFirstNotices().size(), 1u);
            CHtmlPopupDlg* notice = HandInFirstNotices().front();
            for (const auto& again : origins) {
                SCOPED_TRACE(std::string("then ") + again.origin);
                again.close(dialog);
                again.close(dialog);
                EXPECT_EQ(HandInFirstNotices(), std::vector<CHtmlPopupDlg*> { notice });
            }
            Click(*notice, "div.import_btn img#btn_close"); // 取消
            EXPECT_TRUE(HandInFirstNotices().empty());
            EXPECT_TRUE(dialog.m_bExamRunning);
        }
    });
}

// The session ends (SIGTERM, the desktop's logout) during an exam: the paper is handed in and scored without
// asking, stored, and the program ends, also when the learner was being asked to hand in just then.
TEST_F(Exam, TheEndOfTheSessionDuringAnExamHandsThePaperInScoredAndEndsTheProgram)
{
    const struct {
        const char* name;
        bool whileAsked; // the session ends while the hand-in's first question is on the screen
    } cases[] = {
        { "while the learner answers", false },
        { "while the hand-in is being asked", true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(folder / "resource/.test.st");
        WriteCourse();
        bool handedIn = false;
        size_t boxesBefore = host.MessageBoxes().size();
        int result = Run([&](CStudioDlg& dialog) {
            SitFirstPaper(dialog);
            FinishQuestion(); // item 1 of 2 done
            if (c.whileAsked) {
                host.SetMessageBoxResponder([&](const MessageBoxRecord&) {
                    dialog.EndSession();
                    return IDNO;
                });
                Click(*dialog.m_pExamPanel, "#btn_finish");
            } else {
                dialog.EndSession();
            }
            host.Pump();
            handedIn = !dialog.m_bExamRunning && dialog.m_pCurTest->m_records.size() == 1;
        });
        host.SetMessageBoxResponder(nullptr);
        // Nothing more was asked than the question the learner had on the screen, and the program ended.
        EXPECT_EQ(host.MessageBoxes().size() - boxesBefore, c.whileAsked ? 1u : 0u);
        EXPECT_EQ(result, 0);
        EXPECT_TRUE(handedIn);
        EXPECT_EQ(folder.Read("resource/.test.st").find("<id:1><lastchange:"), 0u) << folder.Read("resource/.test.st");
        EXPECT_NE(folder.Read("resource/.test.st").find("<score:50>"), std::string::npos);
        // The item not done went into the wrong-question book.
        EXPECT_NE(folder.Read("resource/.error.dat").find("<tmid:9001>"), std::string::npos);
    }
}

// A paper of choice items only: each page draws one input per option of its question, and shows the
// remaining time of the exam's clock, which runs on while the panel waits hidden.
TEST_F(Exam, ChoicePagesDrawEachOptionOfTheirQuestionAndTheRemainingTime)
{
    WriteCourse(std::string(kCatalogue)
        + "<type:wzt><tmid:9011><kmid:7><zjid:1><zsdid:1><diff:1><disabled:1><jifen:1><zsddesc:关闭计算机>"
          "<tmdesc:三个选项/tmdesc><leix:1><opt:A. 甲&nbsp;B. 乙&nbsp;C. 丙/opt><ans:3/ans><fscore:2><pscore:0>\n"
          "<type:wzt><tmid:9012><kmid:7><zjid:1><zsdid:1><diff:1><disabled:1><jifen:1><zsddesc:关闭计算机>"
          "<tmdesc:六个选项/tmdesc><leix:2><opt:A&nbsp;B&nbsp;C&nbsp;D&nbsp;E&nbsp;F/opt><ans:16/ans><fscore:2>"
          "<pscore:0>\n"
          "<type:test><kmid:7><testid:5><tmindex:1><tmid:9001>\n"
          "<type:test><kmid:7><testid:5><tmindex:2><tmid:9011>\n"
          "<type:test><kmid:7><testid:5><tmindex:3><tmid:9012>\n");
    const struct {
        const char* page;
        const char* input;
        int options;
        int minutesGone; // before the item is opened
    } items[] = {
        { ".testsingle.htm", "input[type='radio']", 2, 0 },
        { ".testsingle.htm", "input[type='radio']", 3, 10 },
        { ".testmulti.htm", "input[type='checkbox']", 6, 25 },
    };
    Run([&](CStudioDlg& dialog) {
        Click(dialog, "#btn_mnkc");
        Click(dialog, "#test5");
        LogIn(dialog);
        ASSERT_NE(dialog.m_pExamPanel, nullptr);
        EXPECT_FALSE(dialog.m_pExamPanel->IsWindowVisible());
        int gone = 0;
        for (const auto& item : items) {
            SCOPED_TRACE(item.options);
            if (item.minutesGone > gone) {
                host.Advance(std::int64_t(item.minutesGone - gone) * 60 * 1000);
                gone = item.minutesGone;
            }
            if (&item != items)
                Click(dialog, "#btn_nexttm");
            ASSERT_TRUE(Shows(dialog, item.page));
            EXPECT_EQ(Page(dialog).Count(item.input), item.options);
            EXPECT_EQ(Page(dialog).Count(".testitem_ans li"), item.options);
            CString left;
            left.Format("剩余%d分钟", 50 - gone);
            EXPECT_EQ(Page(dialog).Value("#lefttime"), left);
        }
        // The last of six options is a real answer field: A and F make the item right.
        Page(dialog).SetChecked("#ans1", true);
        Page(dialog).SetChecked("#ans6", true);
        Click(dialog, "#btn_prevtm");
        EXPECT_EQ(dialog.m_questionList[2]->m_result, 2);
    });
}

// The random-paper page promises a history of at most ten papers: making more lets the oldest go, with their
// rows in database mode, so that a second start reads back the same ten.
TEST_F(Exam, TheHistoryKeepsTheTenNewestRandomPapers)
{
    for (bool database : { false, true }) {
        SCOPED_TRACE(database ? "database mode" : "file mode");
        std::filesystem::remove_all(folder / "resource");
        WriteCourse(kCatalogue, database ? "[Settings]\r\nUseDB=1\r\n" : "[Settings]\r\nUseDB=0\r\n");
        auto historyIds = [this](CStudioDlg& dialog) {
            Click(dialog, "#left_hist");
            std::vector<int> ids;
            for (const auto& image : Page(dialog).Document().Select(".btn_starttest"))
                ids.push_back(std::atoi(HtmlDocument::Attribute(image, "id").value_or("").GetString() + 4));
            return ids;
        };
        const std::vector<int> newestTen { 4, 5, 6, 7, 8, 9, 10, 11, 12, 13 };
        Run([&](CStudioDlg& dialog) {
            Click(dialog, "#btn_mnkc");
            for (int made = 1; made <= 12; ++made) {
                Click(dialog, "#left_random");
                Click(dialog, "#btn_randomstart");
                Click(dialog, "#btn_loginexit");
                std::vector<int> ids = historyIds(dialog);
                EXPECT_EQ(ids.size(), size_t(std::min(made, 10))) << made;
            }
            EXPECT_EQ(historyIds(dialog), newestTen);
        });
        if (!database)
            continue;
        Run([&](CStudioDlg& dialog) {
            Click(dialog, "#btn_mnkc");
            EXPECT_EQ(historyIds(dialog), newestTen);
        });
    }
}

TEST_F(Exam, RandomPapersAreListedDeletedAndNumberedAfterTheLargestPaperId)
{
    WriteCourse();
    Run([&](CStudioDlg& dialog) {
        Click(dialog, "#btn_mnkc");
        Click(dialog, "#left_hist");
        EXPECT_TRUE(Page(dialog).Has("img.sjsj_noexerimg"));
        std::vector<int> ids;
        for (int made = 0; made < 2; ++made) {
            Click(dialog, "#left_random");
            Click(dialog, "#btn_randomstart");
            // The fixture's one operation question with a class: a paper of one item.
            EXPECT_EQ(dialog.m_pCurTest->m_items.size(), 1u);
            ids.push_back(dialog.m_pCurTest->m_nId);
            Click(dialog, "#btn_loginexit");
            EXPECT_TRUE(Shows(dialog, ".mnkc.htm"));
        }
        EXPECT_EQ(ids, (std::vector<int> { 2, 3 }));
        Click(dialog, "#left_hist");
        EXPECT_EQ(Page(dialog).Count(".btn_starttest"), 2);
        EXPECT_EQ(Page(dialog).Text(".li_title2"), "随机试卷1");
        Click(dialog, "#deltest2");
        ASSERT_TRUE(Shows(dialog, ".hist.htm"));
        EXPECT_EQ(Page(dialog).Count(".btn_starttest"), 1);
        EXPECT_TRUE(Page(dialog).Has("#test3"));
        // A review of a paper without results has nothing to show.
        Click(dialog, "#review3");
        EXPECT_EQ(host.MessageBoxes().back().text, "没有错题！");
    });
}

// ---- The draw

TEST(RandomPapers, ThePoolPrefersQuestionsNotFinishedAndTheDrawTakesEachOnce)
{
    std::vector<std::unique_ptr<CTM>> records;
    auto make = [&](int count, int result) {
        for (int i = 0; i < count; ++i) {
            records.push_back(std::make_unique<CTM>());
            records.back()->m_nId = 1001 + int(records.size());
            records.back()->m_result = result;
        }
    };
    auto all = [](const CTM&) { return true; };
    const struct {
        const char* name;
        std::vector<std::pair<int, int>> made; // count, result
        size_t pool;
        size_t paper;
        int lowestResult; // of the drawn
    } cases[] = {
        { "100 never tried", { { 30, 2 }, { 100, 0 } }, 100, 40, 0 },
        { "10 wrong and 30 partly finished", { { 10, -1 }, { 30, 1 }, { 20, 2 } }, 40, 40, -1 },
        { "too few questions", { { 5, 0 }, { 7, 2 } }, 12, 12, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        records.clear();
        for (const auto& [count, result] : c.made)
            make(count, result);
        std::vector<CTM*> list;
        for (auto& record : records)
            list.push_back(record.get());
        std::vector<CTM*> pool = RandomPaperPool(list, all, 40);
        ASSERT_EQ(pool.size(), c.pool);
        for (std::uint32_t seed : { 1u, 2u, 0xFFFFFFFFu }) {
            RandomDraw draw { seed };
            std::vector<CTM*> paper = DrawRandomPaper(pool, draw, 40);
            EXPECT_EQ(paper.size(), c.paper);
            EXPECT_EQ(std::set<CTM*>(paper.begin(), paper.end()).size(), paper.size());
            for (CTM* record : paper) {
                EXPECT_NE(std::find(pool.begin(), pool.end(), record), pool.end());
                EXPECT_GE(record->m_result, c.lowestResult);
            }
        }
    }
    // The walk from the last entry: the first of the pool is the last record that qualifies.
    records.clear();
    make(3, 0);
    std::vector<CTM*> list { records[0].get(), records[1].get(), records[2].get() };
    EXPECT_EQ(RandomPaperPool(list, all, 40), (std::vector<CTM*> { list[2], list[1], list[0] }));
    EXPECT_TRUE(RandomPaperPool(
        list, [](const CTM&) { return false; }, 40)
                    .empty());
}

} // namespace

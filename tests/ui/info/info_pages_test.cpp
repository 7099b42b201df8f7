// The information pages, the learning analysis and the study reports as the learner reaches them in the
// running trainer: clicks on the page elements, through the main window's page events.

#include "platform/db/db_connection.h"
#include "tests/app/studio_fixture.h"

#include "engine/frame_mgr.h"
#include "engine/question_factory.h"
#include "platform/base/local_time.h"
#include "state/settings.h"
#include "ui/dialogs/html_popup_dlg.h"

#include <filesystem>

namespace {

using namespace studiotest;

// The course's operation question: three plain screens, played to their end by the test.
class PlainQuestion : public CFrameMgr { };
STUDIO_QUESTION(1001, PlainQuestion);

constexpr const char kContact[] = "<div class=\"text2\">联系方式</div>";
constexpr double kDay0 = 42122.0; // 2015-04-28

class InfoPages : public StudioTest {
protected:
    void WriteSettings(bool database)
    {
        WriteCourse(kCatalogue,
            std::string("[Version]\r\nContact=") + kContact + "\r\n" + (database ? "[Settings]\r\nUseDB=1\r\n" : ""));
    }

    static HeadlessHtmlView& Page(CStudioDlg& dialog) { return *HeadlessHtmlView::Of(dialog.m_hWnd); }
    static void Click(CStudioDlg& dialog, const char* selector)
    {
        ASSERT_TRUE(Page(dialog).Click(selector)) << selector;
    }
    std::string PageFile(const char* name) const
    {
        return GbkToUtf8Lossy(folder.Read(std::string("resource/") + name));
    }

    // The random-paper page of the exam hall, whose icon row carries the analysis button, reached by the
    // learner's clicks from the home page.
    void ShowPageWithAnalysisButton(CStudioDlg& dialog)
    {
        Click(dialog, "#btn_mnkc");
        Click(dialog, "#left_random");
        ASSERT_NE(dialog.m_strCurrentUrl.Find(".random.htm"), -1);
    }

    // A record database with two sessions of a made-up history.
    void SeedHistory()
    {
        DbConnection db;
        db.Open(folder / "data.mdb", true);
        EnsureRecordSchema(db);
        const double second = 1.0 / 86400;
        db.Execute("insert into tb_op_login (f_sessionid,f_start,f_end) values ('s1',?,?),('s2',?,?)",
            { kDay0 + 0.375, kDay0 + 0.375 + 1800 * second, kDay0 + 2.5, kDay0 + 2.5 + 2700 * second });
        db.Execute("insert into tb_op_tm (f_sessionid,f_opid,f_zjid,f_zsdid,f_id,f_start,f_end,f_result) values "
                   "('s1','op1',1,1,1001,?,?,1)",
            { kDay0 + 0.38, kDay0 + 0.38 + 600 * second });
        db.Execute("insert into tb_op_test (f_sessionid,f_id,f_score,f_start,f_end) values ('s2',1,85,?,?)",
            { kDay0 + 2.51, kDay0 + 2.51 + 1200 * second });
        db.Execute("insert into tb_st_test (f_userid,f_kmid,f_id,f_lastchange,f_timeused,f_score) values "
                   "('default',7,1,1430000000,1200,85)");
    }
};

TEST_F(InfoPages, HelpLeadsToTheFourInformationPagesEachInTheFrameWithItsOwnButtonPressed)
{
    WriteSettings(false);
    const struct {
        const char* button;
        const char* file;
        const char* title;
    } pages[] = {
        { "btn_ksjs", ".ksjs.htm", "ksjs" },
        { "btn_ksdg", "ksdg.htm", "ksdg" },
        { "btn_cjwt", ".cjwt.htm", "cjwt" },
        { "btn_rjjs", "rjjs.htm", "rjjs" },
    };
    Run([&](CStudioDlg& dialog) {
        Click(dialog, "img#btn_help");
        EXPECT_NE(dialog.m_strCurrentUrl.Find("rjjs.htm"), -1);
        for (const auto& p : pages) {
            SCOPED_TRACE(p.button);
            Click(dialog, (std::string("img#") + p.button).c_str());
            HeadlessHtmlView& page = Page(dialog);
            EXPECT_NE(dialog.m_strCurrentUrl.Find(p.file), -1);
            EXPECT_EQ(page.Title(), p.title);
            EXPECT_NE(PageFile(p.file).find("charset=GB2312"), std::string::npos);
            // Its own button shows pressed, also under the pointer; the others swap in their hover pictures.
            std::string own = std::string(p.title) + "_click.png";
            EXPECT_EQ(page.Attribute(std::string("img#") + p.button, "src").value_or(""), "images/" + own);
            EXPECT_NE(PageFile(p.file).find("MM_swapImage('" + std::string(p.button) + "','','images/" + own),
                std::string::npos);
            EXPECT_EQ(page.Count("div.nav_left li img"), 5);
            EXPECT_EQ(page.Attribute("img#btn_return", "src").value_or(""), "images/return_out.png");
            EXPECT_EQ(page.Text("div.userinfo"), "\u00a0");
            EXPECT_EQ(page.Count("#downmenu dd a"), 2);
            EXPECT_EQ(page.Attribute("img[src='images/playtitle.png']", "onmousedown").value_or(""),
                "window.external.onmousedown();");
            EXPECT_EQ(page.Text("div.footer_dy div.text1"), "软件版本V2015");
            EXPECT_TRUE(page.Has("div.footer_dy div.text2"));
            EXPECT_TRUE(page.Has("div.m_right div.sj_main div.help_scroll div.sj_title"));
        }
        // The exam introduction: its sections in order, the subject table of 24 rows in 13 groups.
        Click(dialog, "img#btn_ksjs");
        HeadlessHtmlView& page = Page(dialog);
        EXPECT_EQ(page.Count("div.title_r"), 4);
        EXPECT_EQ(page.Text("div.title_r"), "（一）考试设计原则");
        EXPECT_EQ(page.Count("table[bgcolor='#666666'] td[width='130']"), 25);
        EXPECT_EQ(page.Count("table[bgcolor='#666666'] td[width='55']"), 14);
        EXPECT_EQ(page.Count("td[rowspan='3']"), 8);
        std::string text = PageFile(".ksjs.htm");
        for (const char* item : { "1、自主选择考试时间", "4、多次重复考试", "7、考前临时组卷" })
            EXPECT_NE(text.find(item), std::string::npos) << item;
        // The syllabus: six chapters, each with its hint and three levels.
        Click(dialog, "img#btn_ksdg");
        EXPECT_EQ(Page(dialog).Count("div.sj_title"), 6);
        EXPECT_EQ(Page(dialog).Count("div.sj_text2"), 6);
        text = PageFile("ksdg.htm");
        EXPECT_NE(text.find("第1章 Windows XP概述"), std::string::npos);
        EXPECT_NE(text.find("第6章 Windows XP的附件"), std::string::npos);
        // The FAQ: six numbered items, the input-method picture once.
        Click(dialog, "img#btn_cjwt");
        EXPECT_EQ(Page(dialog).Count("div.title_r strong"), 6);
        EXPECT_EQ(Page(dialog).Count("img[src='images/rjbz.png']"), 1);
        // Clicking the page's own button again writes the same page again.
        std::string before = PageFile(".cjwt.htm");
        Click(dialog, "img#btn_cjwt");
        EXPECT_EQ(PageFile(".cjwt.htm"), before);
        Click(dialog, "img#btn_return");
        EXPECT_NE(dialog.m_strCurrentUrl.Find(".index.html"), -1);
    });
    EXPECT_TRUE(MessageBoxTexts().empty());
}

TEST_F(InfoPages, ASyllabusOfAnotherModuleLeavesTheContentEmptyAndAnUnwritablePageKeepsThePageShown)
{
    WriteSettings(false);
    Run([&](CStudioDlg& dialog) {
        Click(dialog, "img#btn_help");
        int module = g_moduleType;
        g_moduleType = 12;
        Click(dialog, "img#btn_ksdg");
        g_moduleType = module;
        EXPECT_TRUE(Page(dialog).Has("div.help_scroll"));
        EXPECT_FALSE(Page(dialog).Has("div.help_scroll div"));
        EXPECT_TRUE(Page(dialog).Has("div.footer_dy"));

        std::filesystem::create_directories(folder / "resource/.cjwt.htm");
        Click(dialog, "img#btn_cjwt");
        EXPECT_NE(dialog.m_strCurrentUrl.Find("ksdg.htm"), -1);
    });
    EXPECT_EQ(MessageBoxTexts(),
        std::vector<std::string> { "创建文件失败！\r\n页面文件 " + (folder / "resource/.cjwt.htm")
            + " 无法创建（文件夹不可写，或磁盘已满）。" });
}

TEST_F(InfoPages, InFileModeTheAnalysisButtonShowsNothing)
{
    WriteSettings(false);
    Run([&](CStudioDlg& dialog) {
        ShowPageWithAnalysisButton(dialog);
        Click(dialog, "#btn_ana");
        EXPECT_NE(dialog.m_strCurrentUrl.Find(".random.htm"), -1);
        EXPECT_FALSE(std::filesystem::exists(folder / "resource/.ana.htm"));
    });
    EXPECT_TRUE(MessageBoxTexts().empty());
}

TEST_F(InfoPages, TheAnalysisShowsTheLearnersFiguresAndLeadsToTheStudyReports)
{
    WriteSettings(true);
    SeedHistory();
    Run([&](CStudioDlg& dialog) {
        ShowPageWithAnalysisButton(dialog);
        Click(dialog, "#btn_ana");
        ASSERT_NE(dialog.m_strCurrentUrl.Find(".ana.htm"), -1);
        HeadlessHtmlView& page = Page(dialog);
        EXPECT_EQ(page.Title(), "fenxi");
        EXPECT_TRUE(page.Has("script[src='js/jscharts_mb.js']"));
        std::string text = PageFile(".ana.htm");
        // Three questions, none mastered in the made-up history; the one paper's score of 85.
        EXPECT_NE(text.find("var myData = new Array(['', 3], ['', 0]);"), std::string::npos);
        EXPECT_NE(text.find("var myData2 = new Array( [1,85]\t);"), std::string::npos);
        EXPECT_NE(text.find("myChart2.setAxisValuesNumberX(1);//x轴分段数"), std::string::npos);
        EXPECT_EQ(page.Text("div.ana_dyxx_time"), "总题量：3 题 学习时长：10分钟");
        EXPECT_NE(text.find("<div class=\"ana_mnkc_time\"> 学习时长：20分</div>"), std::string::npos);
        EXPECT_EQ(page.Text("div.ana_table tr td[style='color:#008000; font-weight:bold;']"), "85");
        EXPECT_EQ(page.Text("div.ana_table tr td[style='color:#00baff; font-weight:bold;']"), "85.0");
        EXPECT_EQ(page.Count("div.ana_bottom li"), 5);
        EXPECT_NE(text.find("<li>首次学习：2015-04-28</li>"), std::string::npos);
        // The two recorded sessions and the running one, which is the latest study.
        EXPECT_NE(
            text.find("<li>最近学习：" + FormatLocalTime(CurrentTime()).substr(0, 10) + "</li>"), std::string::npos)
            << text;
        EXPECT_NE(text.find("<li>程序启动：累计3次</li>"), std::string::npos);
        EXPECT_NE(text.find("<li>总学习时长：1小时15分</li>"), std::string::npos);

        // The report selector: the activity report in the report view.
        Click(dialog, "#2_report");
        ASSERT_NE(dialog.m_strCurrentUrl.Find(".report.htm"), -1);
        std::string report = PageFile(".analysis.htm");
        // The report view holds the report page as its file has it.
        EXPECT_EQ(Page(dialog).Attribute("iframe.report_view", "srcdoc").value_or("").str(), report);
        EXPECT_NE(report.find("学习活动记录"), std::string::npos);
        EXPECT_NE(report.find("练习(1.1.1001)（正确）"), std::string::npos);
        EXPECT_NE(report.find("考试1（得分:85）"), std::string::npos);
        Click(dialog, "#3_report");
        EXPECT_NE(PageFile(".analysis.htm").find("学习进度分析"), std::string::npos);
        // The fourth choice writes nothing.
        Click(dialog, "#btn_ana");
        folder.Write(
            "resource/.fixture.htm", "<html><body><a href=\"#\" class=\"btnAna\" id=\"4\">4</a></body></html>");
        dialog.Navigate((g_appPath + "\\resource\\.fixture.htm").GetString());
        Click(dialog, "a.btnAna");
        EXPECT_NE(dialog.m_strCurrentUrl.Find(".fixture.htm"), -1);
        EXPECT_NE(PageFile(".analysis.htm").find("学习进度分析"), std::string::npos);
    });
    EXPECT_TRUE(MessageBoxTexts().empty());
}

// The mark the progress report gives a question in its chapter's details: the picture's name, or "none".
std::string ProgressMark(const std::string& report, int id)
{
    size_t row = report.find("<tr class=\"row\" id = \"" + std::to_string(id) + "\">");
    if (row == std::string::npos)
        return "(no line)";
    std::string line = report.substr(row, report.find("</tr>", row) - row);
    size_t picture = line.find("img/img_");
    return picture == std::string::npos ? "none" : line.substr(picture + 4, line.find('"', picture) - picture - 4);
}

TEST_F(InfoPages, AfterAPlayedSessionTheAnalysisItsPieTheUnitListAndTheReportsTellTheSameFigures)
{
    // The course's paper of real files, sat in an earlier session: 17 points in 45 seconds.
    WriteCourse(std::string(kCatalogue) + "<type:testzt><kmid:7><testid:2><file:zt1><tms:1001>\n",
        std::string("[Version]\r\nContact=") + kContact + "\r\n[Settings]\r\nUseDB=1\r\n");
    WriteThreeStepQuestion(1001);
    SeedHistory();
    {
        DbConnection db;
        db.Open(folder / "data.mdb", false);
        db.Execute("delete from tb_st_test");
        db.Execute("insert into tb_st_test (f_userid,f_kmid,f_id,f_lastchange,f_timeused,f_score) values "
                   "('default',7,2,1430000000,45,17)");
    }
    g_clickInterval = 0;
    Run([&](CStudioDlg& dialog) {
        // Practice: 1001 finished from the unit study, the choice 9001 answered wrong.
        StudioTest::Click(dialog, "#btn_dyxx");
        Page(dialog).CallExternal("JSMoveTo", { "0" });
        host.Pump();
        FinishQuestion();
        StudioTest::Click(dialog, "#btn_nexttm");
        Page(dialog).SetChecked("input[name='answer'][value='2']", true);
        StudioTest::Click(dialog, "#btn_exerplay_back");
        StudioTest::Click(dialog, "#btn_return");
        // Paper 1 sat and handed in with both items right.
        StudioTest::Click(dialog, "#btn_mnkc");
        StudioTest::Click(dialog, "#test1");
        LogIn(dialog);
        FinishQuestion();
        StudioTest::Click(*dialog.m_pExamPanel, "#btn_nexttm");
        Page(dialog).SetChecked("#answer1", true);
        host.AnswerMessageBoxes({ IDYES, IDYES });
        StudioTest::Click(dialog, "#btn_jiaojuan");
        ASSERT_TRUE(Shows(dialog, ".score.htm"));
        StudioTest::Click(dialog, "#btn_return");
        ASSERT_TRUE(Shows(dialog, ".mnkc.htm"));

        // The analysis, from the exam hall's column.
        StudioTest::Click(dialog, "img#btn_ana");
        ASSERT_TRUE(Shows(dialog, ".ana.htm"));
        std::string analysis = PageFile(".ana.htm");
        EXPECT_NE(analysis.find("var myData = new Array(['', 2], ['', 1]);"), std::string::npos);
        EXPECT_EQ(Page(dialog).Text("div.ana_dyxx_imgt").str(), "已掌握 ：1题未掌握 ：2题");
        EXPECT_NE(analysis.find("总题量：3 题"), std::string::npos);
        // Every paper sat, the real files' too, at its score out of 100.
        EXPECT_NE(analysis.find("var myData2 = new Array( [1,100],[2,17]\t);"), std::string::npos) << analysis;
        // The table's second row: highest, lowest, average, the two latest results' average.
        std::vector<std::string> figures;
        auto cells = Page(dialog).Document().Select("div.ana_table tr td");
        for (size_t cell = 4; cell < cells.size(); ++cell)
            figures.push_back(HtmlDocument::Text(cells[cell]).str());
        EXPECT_EQ(figures, (std::vector<std::string> { "100", "17", "58.5", "58.5" }));

        // The progress report: its practice totals are the pie's, each question marked as its practice left
        // it (9001, answered wrong in practice and right in the paper, as not done right: the paper's line
        // tells the exam), and the papers named as the hall names them with the time each took.
        StudioTest::Click(dialog, "#3_report");
        std::string report = PageFile(".analysis.htm");
        EXPECT_NE(report.find("合计</td><td width=\"60\">3</td><td width=\"60\">1</td><td width=\"60\">1</td>"
                              "<td width=\"60\">0</td><td width=\"60\">1</td>"),
            std::string::npos)
            << report;
        EXPECT_EQ(ProgressMark(report, 1001), "img_r.png");
        EXPECT_EQ(ProgressMark(report, 9001), "img_w.png");
        EXPECT_EQ(ProgressMark(report, 9002), "none");
        EXPECT_NE(report.find(">试卷一(模拟)</td><td  align=\"center\" width=\"100\">100分</td>"), std::string::npos);
        EXPECT_NE(report.find(">试卷二(全真)</td><td  align=\"center\" width=\"100\">17分</td>"), std::string::npos);
        EXPECT_NE(report.find(">45秒</td>"), std::string::npos);

        StudioTest::Click(dialog, "#btn_return");
        StudioTest::Click(dialog, "#btn_dyxx");
        std::vector<std::string> unitMarks;
        for (const char* row : { "#tr0 img", "#tr1 img", "#tr2 img" })
            unitMarks.push_back(Page(dialog).Attribute(row, "src").value_or("").str());
        EXPECT_EQ(unitMarks, (std::vector<std::string> { "images/yes.png", "images/no.png", "images/no.png" }));
        EXPECT_NE(PageFile(".dyxx.htm").find("已掌握(1题)"), std::string::npos);
    });
    EXPECT_EQ(MessageBoxTexts().size(), 2u); // the hand-in's two questions, nothing else
}

TEST_F(InfoPages, AnAnalysisOrReportThatCannotBeWrittenSaysSoAndLeavesThePageShown)
{
    WriteSettings(true);
    SeedHistory();
    Run([&](CStudioDlg& dialog) {
        ShowPageWithAnalysisButton(dialog);
        std::filesystem::create_directories(folder / "resource/.ana.htm");
        Click(dialog, "#btn_ana");
        EXPECT_NE(dialog.m_strCurrentUrl.Find(".random.htm"), -1);
        std::filesystem::remove(folder / "resource/.ana.htm");
        Click(dialog, "#btn_ana");
        ASSERT_NE(dialog.m_strCurrentUrl.Find(".ana.htm"), -1);
        std::filesystem::create_directories(folder / "resource/.analysis.htm");
        Click(dialog, "#1_report");
        EXPECT_NE(dialog.m_strCurrentUrl.Find(".ana.htm"), -1);
    });
    EXPECT_EQ(MessageBoxTexts(),
        (std::vector<std::string> {
            "创建文件失败！\r\n页面文件 " + (folder / "resource/.ana.htm") + " 无法创建（文件夹不可写，或磁盘已满）。",
            "文件创建失败!\r\n页面文件 " + (folder / "resource/.analysis.htm")
                + " 无法创建（文件夹不可写，或磁盘已满）。" }));
}

} // namespace

/*
 * Checks the three HTML reports, on study time, on activity and on progress, by the exact markup
 * they produce. A test fills the record database or sets fields of the global course records,
 * calls one writer, and reads the page back from the learner's folder as UTF-8. The writers share
 * one page file and each call replaces it, so the page has to be read again after every write.
 * Whole rows are compared where possible, which pins the order and number of the cells as well as
 * their texts.
 */
#include "ui/info/study_reports.h"

#include "platform/base/local_time.h"
#include "state/globals.h"
#include "tests/ui/info/stats_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Adds a fixed start for the global switch that hides the video lessons. The old value is put back
// afterwards, so a test may set the switch to 1 without changing the tables of tests that run
// later in the same process.
class StudyReports : public StatsTest {
protected:
    void SetUp() override
    {
        StatsTest::SetUp();
        m_savedNoVideo = g_noLocalVideo;
        g_noLocalVideo = 0;
    }
    void TearDown() override
    {
        g_noLocalVideo = m_savedNoVideo;
        StatsTest::TearDown();
    }

    // The report page as UTF-8.
    std::string Report() const { return GbkToUtf8Lossy(LearnerFile(".analysis.htm")); }

    // Counts places where the part begins. The search resumes one character further on, so
    // overlapping matches count too: "aa" occurs twice in "aaa".
    static int Occurrences(const std::string& text, const std::string& part)
    {
        int count = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++count;
        return count;
    }

    // The text between the first from and the following to, without them.
    static std::string Between(const std::string& text, const std::string& from, const std::string& to)
    {
        size_t start = text.find(from);
        // A missing start gives a visible marker instead of an empty string, so a failed check on
        // the result shows that the section was not there.
        if (start == std::string::npos)
            return "(none)";
        start += from.size();
        size_t end = text.find(to, start);
        // With no closing text the rest of the page is returned.
        return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    }

    int m_savedNoVideo { 0 };
};

// The totals row differs from an ordinary row by a second space after "<tr". Counting kRow
// therefore leaves the totals row out, and the two constants must not be merged.
constexpr const char* kRow = "<tr style=\"font-size:12.0pt;font-family:宋体;color:black\">";
constexpr const char* kTotals = "<tr  style=\"font-size:12.0pt;font-family:宋体;color:black\">";

// Builds neighbouring cells of the study time table without the row tags, so that a caller can put
// either row opening in front.
std::string Cells(std::initializer_list<const char*> texts)
{
    std::string cells;
    for (const char* text : texts)
        cells += std::string("<td align=\"center\" width=\"100\">") + text + "</td>";
    return cells;
}

TEST_F(StudyReports, TheStudyTimeReportHasARowPerChapterOrPaperAndATotalsRow)
{
    // The rows are chosen so that sums carry over. Chapter 1 has 600 s of video and 3900 s of
    // practice, together 4500 s or 1小时15分. Practice in both chapters is 3961 s, and with the video
    // 4561 s, which is 1小时16分1秒.
    OpenDatabase();
    Login("s1", 0.375, 3600);
    Operation("s1", "op1", 1, 0.4, 3900); // 1小时5分
    Operation("s1", "op2", 2, 0.5, 61);
    Watch("s1", 1, "01.1-1.wmv", 0.6, 600, 1);
    Exam("s1", 2, 0.7, 1500);
    WriteStudyTimeReport(g_pCurKM);
    std::string page = Report();
    // Searching backwards from position 0 can match only at the very start, so this compares the
    // opening of the page.
    EXPECT_EQ(page.rfind("<html xmlns=\"http://www.w3.org/1999/xhtml\">\r\n<head>\r\n</head>\r\n"
                         "<style type=\"text/css\" media=\"all\">@import \"css/css_stat.css\";</style>\r\n",
                  0),
        0u);
    EXPECT_NE(page.find(">学习用时分析报告</span></h3>\r\n"), std::string::npos);
    EXPECT_NE(page.find("首次学习：<u>2015-04-28</u>"), std::string::npos);
    EXPECT_NE(page.find("时间跨度：<u>1</u>天<BR>"), std::string::npos);
    EXPECT_NE(page.find("累计：<u>1</u>次&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;运行时长：<u>1小时</u><BR>"), std::string::npos);
    EXPECT_NE(page.find(">时间分布</span></h4>"), std::string::npos);
    // Two chapters and three papers: three rows, the third with the chapter filler.
    EXPECT_NE(page.find(std::string(kRow) + Cells({ "第1章", "10分", "1小时5分", "1小时15分", "考卷1", "&nbsp;" })
                  + "</tr>\r\n"),
        std::string::npos);
    EXPECT_NE(
        page.find(std::string(kRow) + Cells({ "第2章", "&nbsp;", "1分1秒", "1分1秒", "考卷2", "25分" }) + "</tr>\r\n"),
        std::string::npos);
    EXPECT_NE(page.find(std::string(kRow) + Cells({ "&nbsp;", "&nbsp;", "&nbsp;", "&nbsp;", "考卷3", "&nbsp;" })
                  + "</tr>\r\n"),
        std::string::npos);
    // The practice total says "分钟", the others "分".
    EXPECT_NE(page.find(std::string(kTotals)
                  + Cells({ "合计", "10分", "1小时6分钟1秒", "1小时16分1秒", "&nbsp;", "25分" }) + "</tr>\r\n"),
        std::string::npos);
    // The table is as long as the longer of its two lists: two chapters and three papers give
    // three rows.
    EXPECT_EQ(Occurrences(page, kRow), 3);
    EXPECT_TRUE(page.ends_with("</table></div></body></html>"));
    // Writing the report also stores the video time in the chapter record, as a fraction of a day.
    EXPECT_NEAR(Chapter(0).m_timeB * 86400, 600, 1e-3);

    // Without the video lessons the table has four columns, filler rows too.
    g_noLocalVideo = 1;
    // The column for video and practice together goes along with the video column, as practice is
    // then the only part left.
    WriteStudyTimeReport(g_pCurKM);
    page = Report();
    EXPECT_EQ(page.find("听课"), std::string::npos);
    EXPECT_NE(page.find(std::string(kRow) + Cells({ "&nbsp;", "&nbsp;", "考卷3", "&nbsp;" }) + "</tr>\r\n"),
        std::string::npos);
    EXPECT_NE(page.find(std::string(kTotals) + Cells({ "合计", "1小时6分钟1秒", "&nbsp;", "25分" }) + "</tr>\r\n"),
        std::string::npos);
    EXPECT_TRUE(Messages().empty());
}

// No database is opened and no subject is given. The page is still complete, with its totals row
// blank, and the missing connection is not reported as an error.
TEST_F(StudyReports, WithoutADatabaseOrASubjectTheStudyTimeReportShowsEmptyFigures)
{
    WriteStudyTimeReport(nullptr);
    std::string page = Report();
    EXPECT_NE(page.find("首次学习：<u></u>"), std::string::npos);
    EXPECT_NE(page.find("累计：<u></u>次"), std::string::npos);
    EXPECT_EQ(Occurrences(page, kRow), 0);
    EXPECT_NE(page.find(std::string(kTotals) + Cells({ "合计", "&nbsp;", "&nbsp;", "&nbsp;", "&nbsp;", "&nbsp;" })),
        std::string::npos);
    EXPECT_TRUE(Messages().empty());
}

// Three sessions are stored out of order and differ in content: "b" has no activity, "a'1" has
// videos and practice, and "c" has an exam. Sessions are numbered by their start, so "b" becomes
// the first, "a'1" the second and "c" the third.
TEST_F(StudyReports, TheActivityReportListsEachSessionWithWhatWasDoneInIt)
{
    OpenDatabase();
    Login("a'1", 0.5, 3930); // a quote in the id stays inside its literal
    Login("b", 0.25, 59); // started first: listed first
    Login("c", 1.0, 90000);
    Watch("a'1", 1, "第<1>课.wmv", 0.51, 61, "1");
    // A result other than 1, even a text that is no number, marks the video as partly watched.
    Watch("a'1", 1, "x.wmv", 0.52, 3600, "no");
    Operation("a'1", "op1", 2, 0.53, 59, 1);
    // A NULL chapter is printed as 0 and a length of zero as a blank. The activity is listed all
    // the same, unlike in the study time totals, where a row without a chapter is skipped.
    Operation("a'1", "op2", DbValue(), 0.54, 0, 0);
    Operation("a'1", "test1", 2, 0.55, 30, 1); // an exam's question: not listed
    Exam("c", 3, 1.01, 90061, 85);
    WriteActivityReport();
    std::string page = Report();
    EXPECT_NE(page.find(">学习活动记录</span></h3>"), std::string::npos);
    EXPECT_NE(page.find("累计：<u>3</u>次"), std::string::npos);
    // The session of 59 seconds starts and ends within the same minute, so both times read 06:00
    // and its length, which is given without seconds, is blank.
    EXPECT_NE(page.find("<table><tr><td width = 100px>第1次</td><td width = 300px><u>04-28 06:00</u>&nbsp;至 &nbsp;"
                        "<u>04-28 06:00</u>&nbsp; </td><td width = 100px>共计：&nbsp;<u>&nbsp;</u>&nbsp;</td>"),
        std::string::npos);
    // 3930 s is 1 hour 5 minutes 30 seconds. The end reads 13:05 and the length drops the 30
    // seconds.
    EXPECT_NE(page.find("<td width = 100px>第2次</td><td width = 300px><u>04-28 12:00</u>&nbsp;至 &nbsp;"
                        "<u>04-28 13:05</u>&nbsp; </td><td width = 100px>共计：&nbsp;<u>1小时5分钟</u>"),
        std::string::npos);
    EXPECT_NE(page.find("共计：&nbsp;<u>1天1小时</u>"), std::string::npos);
    // A session with nothing done has its empty detail block and no table.
    EXPECT_NE(page.find("<div id=\"action1\" style=\"overflow:auto;white-space:normal;vertical-align:middle;"
                        "display:none\">\r\n</div>"),
        std::string::npos);
    // The block is cut off where the heading table of the next session starts, so the counts below
    // cannot pick up rows of session 3.
    std::string second = Between(page, "<div id=\"action2\"", "<table><tr>");
    // Two videos and two practice questions. The row with "test1" would have made it five.
    EXPECT_EQ(Occurrences(second, "<tr class=\"row\" >"), 4);
    // The start of 0.51 day is 12:14:24. The angle brackets of the file name must arrive escaped,
    // or a browser would take them for a tag.
    EXPECT_NE(
        second.find(">听课第&lt;1&gt;课.wmv（完成）</td><td align=\"center\" width=\"150\">2015-04-28 12:14:24</td>"),
        std::string::npos);
    EXPECT_NE(second.find("听课x.wmv（部分）"), std::string::npos);
    EXPECT_NE(second.find(">练习(2.1.1001)（正确）</td>"), std::string::npos);
    EXPECT_NE(second.find(">练习(0.1.1001)（错误）</td>"), std::string::npos);
    EXPECT_NE(second.find("<td align=\"center\" width=\"120\">1分1秒</td>"), std::string::npos);
    EXPECT_NE(second.find("<td align=\"center\" width=\"120\">59秒</td>"), std::string::npos);
    EXPECT_NE(second.find("<td align=\"center\" width=\"120\">&nbsp;</td>"), std::string::npos);
    EXPECT_TRUE(second.ends_with("</table></div>"));
    // The last session has no heading after it, so its block runs to the end of the body.
    std::string third = Between(page, "<div id=\"action3\"", "</div></body>");
    EXPECT_NE(third.find("<tr><th align=\"center\"   valign=\"middle\"  width=\"200\">活动</th>"), std::string::npos);
    EXPECT_NE(third.find(">考试3（得分:85）</td>"), std::string::npos);
    EXPECT_NE(third.find(">1天1小时1分1秒</td>"), std::string::npos);
    EXPECT_TRUE(page.ends_with("</script></html>"));
    EXPECT_NE(page.find("function hideaction(obj){"), std::string::npos);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(StudyReports, AnEmptyActivityHistoryLeavesTheScrollingAreaEmpty)
{
    OpenDatabase();
    WriteActivityReport();
    std::string page = Report();
    EXPECT_NE(page.find("<div style=\"overflow-y:auto; height:400px;\"></div></body>"), std::string::npos);
    EXPECT_NE(page.find("首次学习：<u></u>"), std::string::npos);
    // An open but empty database counts 0 starts, whereas without a connection the figure is left
    // empty.
    EXPECT_NE(page.find("累计：<u>0</u>次"), std::string::npos);
}

// This report is drawn from the course records in memory. No database is opened, and the test sets
// the learner's state directly in the fields.
TEST_F(StudyReports, TheProgressReportCountsVideosQuestionsAndPapersByTheLearnersState)
{
    // Texts of the course land in the page escaped.
    Chapter(0).m_strName = "入门<基础>";
    Video(0)->m_strDesc = "开机<和>关机";
    Video(0)->m_nStatus = 2; // partly watched: 3660 - 60 seconds not done
    Video(0)->m_nEndPos = 60;
    Video(1)->m_nStatus = 1;
    // Question 1001 is both mastered and answered correctly in this run. Mastery wins, so it is
    // counted once, under 掌握, and not under 完成 as well.
    Question(1001)->m_status = 1; // mastered in the unit study
    Question(1001)->m_result = 1;
    Question(1002)->m_result = -1;
    Question(1003)->m_result = 1;
    // A result that is neither 1 nor -1 counts as not done, and its row below has a blank in place
    // of the picture.
    Question(1004)->m_result = 7;
    Paper(0)->m_tLastChange = 1430000000;
    Paper(0)->m_nScore = 60;
    Paper(0)->m_nTimeUsed = 119;
    Paper(1)->m_tLastChange = 1430000000;
    Paper(1)->m_nScore = 59;
    Paper(1)->m_nTimeUsed = 1200;
    WriteProgressReport(g_pCurKM);
    std::string page = Report();
    EXPECT_NE(page.find(">学习进度分析</span></h3>"), std::string::npos);
    // The block with the first study date belongs to the other two reports.
    EXPECT_EQ(page.find("首次学习"), std::string::npos);
    // Videos: the chapter name escaped, counts and times, the lesson number between the dots.
    EXPECT_NE(page.find("<tr><td  width=\"200\">1.入门&lt;基础&gt;</td><td width=\"150\">1/1小时1分钟</td>"
                        "<td width=\"150\">0/&nbsp;</td><td width=\"150\">1/1小时</td>"),
        std::string::npos);
    EXPECT_NE(page.find("<td width=\"150\">1/2分钟</td><td width=\"150\">1/2分钟</td><td width=\"150\">0/&nbsp;</td>"),
        std::string::npos);
    EXPECT_NE(page.find("alt = \"仅完成部分内容学习\"></td><td align=center width=\"150\">1-1</td>"
                        "<td width=\"530\">开机&lt;和&gt;关机</td>"),
        std::string::npos);
    // "01.1-1.wmv" has the number 1-1 between its two dots. "intro.wmv" has a single dot, so its
    // number cell stays empty.
    EXPECT_NE(page.find("alt = \"内容全部学习完成\"></td><td align=center width=\"150\"></td>"), std::string::npos);
    EXPECT_NE(page.find("<td  width=\"200\">合计</td><td width=\"150\">2/1小时3分钟</td>"), std::string::npos);
    // Questions by where the learner stands: 未做, 未完成, 完成 (in this run), 掌握 (kept by the learner store).
    EXPECT_NE(page.find("1.入门&lt;基础&gt;</td><td width=\"60\">2</td><td width=\"60\">0</td><td width=\"60\">1</td>"
                        "<td width=\"60\">0</td><td width=\"60\">1</td>"),
        std::string::npos);
    // The columns after the total of 4 split the questions without overlap: 1004 not done, 1002
    // not finished, 1003 finished and 1001 mastered.
    EXPECT_NE(
        page.find("<td  width=\"200\">合计</td><td width=\"60\">4</td><td width=\"60\">1</td><td width=\"60\">1</td>"
                  "<td width=\"60\">1</td><td width=\"60\">1</td>"),
        std::string::npos);
    // The quotes in the question's text are escaped, and the description of its knowledge point
    // appears as the tooltip.
    EXPECT_NE(page.find("<tr class=\"row\" id = \"1001\"><th  align=\"center\" width=\"50\" class=\"state\"><img "
                        "src=\"img/img_r.png\"  alt = \"已掌握\"></th><td align=\"center\" width=\"50\">1-1"
                        "</td><td align=\"center\" width=\"100\"><SPAN TITLE=\"关机\">点</SPAN></td><td align=\"left\" "
                        "width=\"450\"><a class=\"row\" id = \"1001\">关闭&quot;计算机&quot;</a></td></tr>"),
        std::string::npos);
    EXPECT_NE(
        page.find("id = \"1004\"><th  align=\"center\" width=\"50\" class=\"state\">&nbsp;</th>"), std::string::npos);
    // Papers: named as the hall names them; the pass mark decides the picture; the time used to the second.
    LocalTime when = ToLocalTime(1430000000);
    CString date;
    date.Format("%02d-%02d %02d:%02d", when.month, when.day, when.hour, when.minute);
    EXPECT_NE(page.find("<img src=\"img/img_r.png\"></th><td  align=\"center\"  width=\"100\">试卷一(模拟)</td><td  "
                        "align=\"center\" width=\"100\">60分</td><td  align=\"center\"  width=\"200\">"
                  + date.str() + "</td><td  align=\"center\"  width=\"100\">1分59秒</td>"),
        std::string::npos);
    // The scores 60 and 59 lie on either side of the pass mark: 60 gets the picture for right, 59
    // the one for wrong.
    EXPECT_NE(page.find("<img src=\"img/img_w.png\"></th><td  align=\"center\"  width=\"100\">试卷二(模拟)</td><td  "
                        "align=\"center\" width=\"100\">59分</td><td  align=\"center\"  width=\"200\">"
                  + date.str() + "</td><td  align=\"center\"  width=\"100\">20分</td>"),
        std::string::npos);
    // The third paper has no time of a last change, so it shows neither picture even though it is
    // listed.
    EXPECT_NE(
        page.find(
            "<tr><th  width=\"50\"  class=\"state\">&nbsp;</th><td  align=\"center\"  width=\"100\">试卷三(精炼)</td>"),
        std::string::npos);
    EXPECT_TRUE(
        page.ends_with("</table></div></body><script language=\"javascript\" type=\"text/javascript\">\tfunction "
                       "hideaction(obj){var img=obj;img.imgRolln=img.src; img.src=img.lowsrc; ;img.lowsrc="
                       "img.imgRolln;\t\tif(img.style.display=='none'){\timg.style.display='';\t\t}else { "
                       "img.style.display='none'; } }</script></html>"));

    // Without the video lessons the practice section follows the opening of the scrolling area.
    g_noLocalVideo = 1;
    WriteProgressReport(g_pCurKM);
    EXPECT_NE(Report().find("<div style=\"overflow-y:auto; height:470px;\"><h4 "), std::string::npos);
    EXPECT_EQ(Report().find("学习环节：听课"), std::string::npos);
}

// NULL times are read as day 0, which is 30 December 1899 at midnight, and hence print as 12-30
// 00:00. The session still gets its heading, but no table of activities.
TEST_F(StudyReports, ASessionWithoutItsIdOrTimesShowsTheZeroDateAndNoActivity)
{
    OpenDatabase();
    Insert("insert into tb_op_login (f_sessionid,f_start,f_end) values (NULL,NULL,NULL)", {});
    WriteActivityReport();
    std::string page = Report();
    EXPECT_NE(
        page.find("<td width = 100px>第1次</td><td width = 300px><u>12-30 00:00</u>&nbsp;至 &nbsp;<u>12-30 00:00</u>"),
        std::string::npos);
    EXPECT_EQ(page.find("tmtable"), std::string::npos);
    EXPECT_TRUE(Messages().empty());
}

} // namespace

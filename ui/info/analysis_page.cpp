/*
 * Turns the learner's figures into an HTML page whose two charts are drawn by script while the
 * browser loads it. ShowLearningAnalysis checks the global connection and subject, reads the
 * figures, opens the file, and passes both to WriteAnalysisPage, which calls the block writers in
 * document order. The writers share nothing but the open PageFile and only append to it, so the
 * order of the calls is the order of the markup. An element opened in one call may be closed in a
 * later one.
 */
#include "ui/info/analysis_page.h"

#include "data/record_database.h"
#include "state/globals.h"
#include "ui/info/info_frame.h"
#include "ui/main/page_file.h"

#include <string>

namespace {

// Writes bare JavaScript without script tags, because WriteInfoHead calls it while its own script
// element is still open.
void WriteRowHighlightScript(PageFile& page)
{
    page.Line("function clk(aa){");
    page.Line("var rows = document.getElementsByTagName('tr');");
    // Each row goes back to white first, so that at most the row passed in aa keeps the highlight.
    page.Line("for (var i = 0; i < rows.length; i++) rows[i].style.backgroundColor = '#fff';");
    page.Line("aa.style.backgroundColor = '#c4e8ff';");
    page.Line("}");
}

// Writes the pie's data and the calls that draw it. The not-mastered count comes first because the
// slices take their colours by position: 30 not mastered and 70 mastered give new Array(['', 30],
// ['', 70]), with red for the 30 and green for the 70.
void WritePieScript(PageFile& page, const MasteryCounts& mastery)
{
    page.Line("<script type=\"text/javascript\">");
    page.Line("//饼图");
    page.Line("var myData = new Array(['', %d], ['', %d]);", mastery.notMastered, mastery.mastered);
    // These lines run in sequence in the browser: the chart object has to exist before it is
    // configured, and draw comes last so that it sees all the settings.
    for (const char* line : {
             "var myChart1 = new JSChart('graph1', 'pie');",
             "var colors = ['#FF0000', '#008000'];",
             "myChart1.patchMbString();",
             "myChart1.setDataArray(myData);",
             "myChart1.colorizePie(colors);",
             "myChart1.setTitle('');",
             "myChart1.setTitleColor('#8E8E8E');",
             "myChart1.setTitleFontSize(14);",
             "myChart1.setTextPaddingTop(10);",
             "myChart1.setPieValuesDecimals(0);",
             "myChart1.setPieUnitsFontSize(8);",
             "myChart1.setPieValuesFontSize(0);",
             "myChart1.setPieValuesColor('#fff');",
             "myChart1.setPieUnitsColor('#969696');",
             "myChart1.setSize(200,300);",
             "myChart1.setPiePosition(0,0);",
             "myChart1.setPieRadius(95);",
             "myChart1.setFlagColor('#fff');",
             "myChart1.setFlagRadius(4);",
             "myChart1.setTooltip(['Firefox','Including Mozilla and all Gecko browsers']);",
             "myChart1.setTooltip(['IE6','Including IE5 and older browsers']);",
             "myChart1.setTooltipOpacity(1);",
             "myChart1.setTooltipBackground('#ddf');",
             "myChart1.setTooltipPosition('ne');",
             "myChart1.setTooltipOffset(2);",
             "myChart1.draw();",
         })
        page.Line("%s", line);
    page.Line("</script>");
}

// Writes the score line as pairs of paper id and score. With integer scores, paper 3 with 80 and
// paper 5 with 92 become new Array( [3,80],[5,92]), with a tab before the closing bracket. The
// points keep the order of scores.points; nothing is sorted here.
void WriteLineScript(PageFile& page, const ScoreFigures& scores)
{
    page.Line("<script type=\"text/javascript\">");
    page.Line("//线图");
    std::string points;
    // The string is still empty only for the first point, so that one gets a space and the later
    // ones a comma, and no comma is left over at either end.
    for (const auto& [paperId, score] : scores.points)
        points += (points.empty() ? " [" : ",[") + std::to_string(paperId) + "," + std::to_string(score) + "]";
    page.Line("var myData2 = new Array(%s\t);", points.c_str());
    for (const char* line : {
             "var myChart2 = new JSChart('graph2', 'line');",
             "myChart2.patchMbString();",
             "myChart2.setDataArray(myData2);",
             "myChart2.setTitle('模拟考场分数统计');",
             "myChart2.setTitleColor('#8E8E8E');",
             "myChart2.setTitleFontSize(11);",
             "myChart2.setAxisNameX('试卷');",
             "myChart2.setAxisNameY('分数');",
             "myChart2.setAxisColor('#BFD402');",
             "myChart2.setAxisValuesColor('#95A605');",
             "myChart2.setAxisPaddingLeft(50);",
             "myChart2.setAxisPaddingRight(120);",
             "myChart2.setAxisPaddingTop(50);",
             "myChart2.setAxisPaddingBottom(40);",
             "myChart2.setAxisValuesNumberY(6);//y轴分段数",
         })
        page.Line("%s", line);
    // Stands apart from the fixed lists because it needs an argument: three points give three
    // divisions. The cast matters because "%d" expects an int, while size() returns a size_t,
    // which is wider on 64-bit builds.
    page.Line("myChart2.setAxisValuesNumberX(%d);//x轴分段数", int(scores.points.size()));
    // The vertical axis is fixed at 0 to 100, so the scale stays the same whatever the scores are.
    for (const char* line : {
             "myChart2.setIntervalStartY(0);",
             "myChart2.setIntervalEndY(100);",
             "myChart2.setGrid(false);",
             "myChart2.setLineColor('#00BAFD');",
             "myChart2.setLineWidth(3);//线条宽度",
             "myChart2.setFlagColor('#9D12FD');",
             "myChart2.setFlagRadius(4);",
             "myChart2.setSize(560, 270);",
             "myChart2.draw();",
         })
        page.Line("%s", line);
    page.Line("</script>");
}

void WritePracticeBlock(PageFile& page, const LearningStats& stats)
{
    page.Line("<div class=\"ana_dyxx\">");
    page.Line("<div class=\"ana_dyxx_title\"><img src=\"images/ana_dyxx.png\" width=\"100\" height=\"18\" /></div>");
    page.Line("<div class=\"ana_dyxx_img\">");
    // The container has to stand before the script: a script in the body runs as soon as the
    // parser reaches it, and the chart looks up its container by this id.
    page.Line("<div id=\"graph1\">饼图</div>");
    WritePieScript(page, stats.mastery);
    // The legend names the mastered count first, the reverse of the data order in WritePieScript,
    // so the two argument lists must not be copied from one another.
    page.Line(
        "<div class=\"ana_dyxx_imgt\"><div class=\"ana_imgt_bg1\"></div><div class=\"ana_imgt_text\">已掌握 "
        "：%d题</div>"
        "<div class=\"ana_imgt_bg2\"></div><div class=\"ana_imgt_text\" style=\"margin-top:10px;\">未掌握 ：%d题</div>"
        "</div>",
        stats.mastery.mastered, stats.mastery.notMastered);
    page.Line("</div>");
    // GetString gives "%s" the plain character pointer it expects instead of a CString object.
    page.Line("<div class=\"ana_dyxx_time\">总题量：%d 题 学习时长：%s</div>", stats.mastery.total,
        stats.practiceTime.GetString());
    page.Line("</div><!--ana dyxx over-->");
}

void WriteMockExamBlock(PageFile& page, const LearningStats& stats)
{
    // Green marks the whole-number scores and blue the averages; both styles are inserted into the
    // table cells below.
    constexpr const char* kWhole = "color:#008000; font-weight:bold;";
    constexpr const char* kMean = "color:#00baff; font-weight:bold;";
    page.Line("<div class=\"ana_mnkc\">");
    page.Line("<div class=\"ana_mnkc_img\"><div id=\"graph2\"></div>");
    WriteLineScript(page, stats.scores);
    page.Line("</div>");
    page.Line("<div class=\"ana_mnkc_time\"> 学习时长：%s</div>", stats.examTime.GetString());
    page.Line("<div class=\"ana_table\"><table cellpadding=\"0\" cellspacing=\"0\">");
    page.Line("<tr><td>最高分</td><td>最低分</td><td>平均分</td><td>最近两次平均分</td></tr>");
    // The arguments alternate between a cell's style and its value. The highest and lowest score
    // are integers, the averages have one decimal: scores of 80 and 85 average to 82.5. A changed
    // type needs its conversion changed too.
    page.Line(
        "<tr><td style=\"%s\">%d</td><td style=\"%s\">%d</td><td style=\"%s\">%.1f</td><td style=\"%s\">%.1f</td></tr>",
        kWhole, stats.scores.highest, kWhole, stats.scores.lowest, kMean, stats.scores.average, kMean,
        stats.scores.recentAverage);
    page.Line("</table></div>");
    page.Line("</div><!--ana mnkc over-->");
}

void WriteStudyList(PageFile& page, const LearningStats& stats)
{
    page.Line("<div class=\"ana_bottom\">");
    // An empty first date stands for a learner who has not studied yet; the other figures are then
    // left out, so their texts are not read in that case.
    if (stats.dates.first.IsEmpty()) {
        page.Line("<li>您还未学习，总学习时长：0</li>");
    } else {
        page.Line("<li>首次学习：%s</li>", stats.dates.first.GetString());
        page.Line("<li>最近学习：%s</li>", stats.dates.last.GetString());
        page.Line("<li>时间跨度：%s天</li>", stats.dates.spanDays.GetString());
        page.Line("<li>程序启动：累计%s次</li>", stats.sessions.starts.GetString());
        page.Line("<li>总学习时长：%s</li>", stats.sessions.runTime.GetString());
    }
    page.Line("</div>");
}

// The choice of the study reports: the report selector answers a click on class "btnAna" by the leading
// number of the element's id.
void WriteReportChoice(PageFile& page)
{
    page.Line("<div class=\"ana_reports\">学习报告：<a href=\"#\" class=\"btnAna\" id=\"1_report\">学习用时</a>"
              "<a href=\"#\" class=\"btnAna\" id=\"2_report\">学习活动</a>"
              "<a href=\"#\" class=\"btnAna\" id=\"3_report\">学习进度</a></div>");
}

} // namespace

void WriteAnalysisPage(PageFile& page, const LearningStats& stats)
{
    // The chart library is loaded in the head because the scripts in the body use JSChart while
    // the page is still being parsed.
    WriteInfoHead(page, "fenxi", WriteRowHighlightScript, { "js/jscharts_mb.js" });
    // The page has no left column, so it passes its own list instead of taking the common one with
    // that column's hover pictures.
    WriteInfoBody(page,
        { "images/min_in.png", "images/close_in.png", "images/back_in.png", "images/xx_in.png", "images/mn_in.png",
            "images/sc_in.png", "images/fx_in.png", "images/clearexercise_in.png", "images/toreview_in.png" });
    WriteInfoHeader(page);
    page.Line("<div class=\"fav_main\">");
    page.Line("<div style=\"height:10px;\"></div>");
    page.Line("<div class=\"ana\">");
    WritePracticeBlock(page, stats);
    WriteMockExamBlock(page, stats);
    // Closes only "ana"; the study list and the report choice still belong to "fav_main", which is
    // closed after them.
    page.Line("</div><!--ana over-->");
    WriteStudyList(page, stats);
    WriteReportChoice(page);
    page.Line("</div><!--fav_main over-->");
    WriteInfoFooter(page);
}

bool ShowLearningAnalysis(CDHtmlDialog& dialog)
{
    // Both pointers are dereferenced below, so this test has to come first.
    if (!g_pConnection || !g_pCurKM)
        return false;
    // The figures are read before the file is opened, so the reading and its effect on the records
    // take place even when the page cannot be created afterwards.
    LearningStats stats = ReadLearningStats(g_tmList, *g_pCurKM, *g_pConnection);
    PageFile page(".ana.htm");
    if (!page.Open(PageFile::kCreateFailed))
        return false;
    WriteAnalysisPage(page, stats);
    page.Show(dialog);
    return true;
}

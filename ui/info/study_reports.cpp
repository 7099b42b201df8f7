/*
 * Builds the three study reports as HTML pages and shows the chosen one in a frame inside the
 * dialog. Each report goes to the same page file: OpenReport writes the head and title, section
 * writers append their tables, and the page function closes the markup. RunStudyReport picks the
 * report from the clicked element's id, and once the page is written ShowReportView reads that
 * file back and embeds its text in a second page. The time report first loads times from the
 * record database into the subject, while the progress report works from the objects in memory.
 * Many helpers open a table or block that another one closes, so their call order is part of the
 * page's structure.
 */
#include "ui/info/study_reports.h"

#include "data/km.h"
#include "data/record_database.h"
#include "engine/session.h"
#include "platform/base/files.h"
#include "platform/base/gbk.h"
#include "platform/base/local_time.h"
#include "platform/base/path.h"
#include "platform/db/db_recordset.h"
#include "state/globals.h"
#include "ui/info/info_frame.h"
#include "ui/info/learning_stats.h"
#include "ui/info/time_span.h"
#include "ui/main/page_file.h"
#include "ui/main/random_papers.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// All three reports share this name and ShowReportView reads it back, so the view has to be built
// after its own report is written and before another one is.
constexpr const char* kReportFile = ".analysis.htm";
constexpr DurationForm kReportForm { true, "分", "&nbsp;" };
// Differs from kReportForm in the minute word alone, and is used just for the practice total of
// the time report.
constexpr DurationForm kReportPracticeTotalForm { true, "分钟", "&nbsp;" };

// ---- The report page frame

bool OpenReport(PageFile& page, const char* title)
{
    // Nothing is written when the page cannot be opened, and the caller must stop there. On
    // success the body is left open for the caller to fill and close.
    if (!page.Open(PageFile::kFileCreateFailed))
        return false;
    page.Line("<html xmlns=\"http://www.w3.org/1999/xhtml\">\r\n<head>\r\n</head>");
    page.Line("<style type=\"text/css\" media=\"all\">@import \"css/css_stat.css\";</style>");
    page.Line("<body  style=\"overflow:hidden;font-size:12.0pt;font-family:宋体;color:black\" >");
    page.Line("<h3 align=center style='margin-top:0cm;margin-right:0cm;margin-bottom:8.0pt;margin-left:0cm;"
              "text-align:center;'><span style='font-family:宋体;font-size:16.0pt'>%s</span></h3>",
        title);
    return true;
}

void WriteSectionTitle(PageFile& page, const char* title, const char* size)
{
    page.Line("<h4 align=center style='margin-top:13pt;margin-right:0cm;margin-bottom:5.0pt;margin-left:0cm;"
              "text-align:left;'><span style='font-family:黑体;font-size:%s'>%s</span></h4>",
        size, title);
}

// The first and latest study with the span, then the program starts and the run time.
void WriteSummary(PageFile& page)
{
    // Without a database connection these stay empty, and the summary lines are still written with
    // blank values.
    StudyDates dates;
    SessionTotals totals;
    if (g_pConnection) {
        dates = ReadStudyDates(*g_pConnection);
        totals = ReadSessionTotals(*g_pConnection);
    }
    page.Line("&nbsp;&nbsp;&nbsp;&nbsp;首次学习：<u>%s</u>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;最近学习：<u>%s</u> "
              "&nbsp&nbsp;&nbsp;&nbsp;&nbsp;时间跨度：<u>%s</u>天<BR>",
        dates.first.GetString(), dates.last.GetString(), dates.spanDays.GetString());
    page.Line("&nbsp;&nbsp;&nbsp;&nbsp;程序启动&nbsp;&nbsp;累计：<u>%s</u>次"
              "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;运行时长：<u>%s</u><BR>",
        totals.starts.GetString(), totals.runTime.GetString());
}

// The detail-toggle script: hideaction shows or hides a detail block.
void CloseReportWithScript(PageFile& page)
{
    // Ends the body and the document, so it must be the last write of a report that has detail
    // blocks. Each piece goes through "%s" so that script text is never read as a format.
    for (const char* text :
        { "</body>", "<script language=\"javascript\" type=\"text/javascript\">", "\tfunction hideaction(obj){",
            "var img=obj;", "img.imgRolln=img.src; img.src=img.lowsrc; ;img.lowsrc=img.imgRolln;",
            "\t\tif(img.style.display=='none'){\timg.style.display='';", "\t\t}else { img.style.display='none'; } }",
            "</script>", "</html>" })
        page.Write("%s", text);
}

// A link that opens and closes the detail block blockPrefix + number, in a cell of the given width.
void WriteToggleCell(PageFile& page, const char* width, const char* blockPrefix, int number)
{
    // The link passes the block's id to the script as a bare name, which the browser resolves to
    // the element with that id. Prefix and number must therefore equal those given to
    // OpenDetailBlock: "video" and 3 address the block video3. The cell also closes the row and
    // table that the caller opened.
    page.Line("<td width = %s><a href=\"javascript:hideaction(%s%d);\">详情<img id=\"icon\" src=\"img/close.gif\" "
              "lowsrc='img/open.gif' width=\"12\" height=\"11\" border=\"0\" /></a></td></tr></table>",
        width, blockPrefix, number);
}

void OpenDetailBlock(PageFile& page, const char* blockPrefix, int number)
{
    // The block starts hidden until its link is clicked. The caller writes the closing div.
    page.Line("<div id=\"%s%d\" style=\"overflow:auto;white-space:normal;vertical-align:middle;display:none\">",
        blockPrefix, number);
}

// Each summary row is a table of its own, because a detail block stands between one row and the
// next. The columns line up through the fixed widths alone, so a width changed in a heading must
// be changed in its rows too.
constexpr const char* kRowTable = "<table id =\"table\" width=730px  cellpadding=\"0\" cellspacing=\"0\">";
constexpr const char* kDetailTable = "<table id =\"tmtable\" width=730px  cellpadding=\"0\" cellspacing=\"0\">";

// ---- Study-time report

constexpr const char* kTimeRowStart = "<tr style=\"font-size:12.0pt;font-family:宋体;color:black\">";
// Shared by the body cells of the time table, whose column count depends on whether video is
// shown.
constexpr const char* kTimeCell = "<td align=\"center\" width=\"100\">";

// The text goes in as markup, which lets "&nbsp;" keep an empty cell visible. Text from outside
// would have to be escaped before it is passed here.
CString Cell(const CString& text) { return CString(kTimeCell) + text + "</td>"; }

// Opens a scrolling div and a table that WriteStudyTimePage closes after the rows. With video
// there are six columns, without it four; WriteTimeRows must get the same flag or its cells will
// not fit the headings.
void WriteTimeHeader(PageFile& page, bool video)
{
    page.Write("<div style=\"overflow-y:auto; height:470px;\">");
    page.Line("<table id =\"table\" width=730px  style=\"font-size:12.0pt;font-family:宋体;color:black\" "
              "cellpadding=\"0\" cellspacing=\"0\">");
    if (video)
        page.Line(
            "<tr><th align=\"center\" valign=\"middle\" width=\"70\" class=\"thl\">章节</th><th align=\"center\"   "
            "valign=\"middle\"  width=\"100\">听课</th><th align=\"center\"  valign=\"middle\"  width=\"100\">练习"
            "</th><th align=\"center\"  valign=\"middle\"  width=\"100\">总计</th> <th align=\"center\"  "
            "valign=\"middle\"  width=\"70\">考试</th><th align=\"center\"  valign=\"middle\"  width=\"100\">用时"
            "</th></tr>");
    else
        page.Line(
            "<tr><th align=\"center\" valign=\"middle\" width=\"70\" class=\"thl\">章节</th><th align=\"center\"  "
            "valign=\"middle\"  width=\"100\">练习</th> <th align=\"center\"  valign=\"middle\"  width=\"70\">考试"
            "</th><th align=\"center\"  valign=\"middle\"  width=\"100\">用时</th></tr>");
}

// Builds the left half of a row and opens the tr that PaperPart closes. A missing chapter still
// yields its blank cells, four with video and two without, so that the paper half stays under its
// own headings.
CString ChapterPart(const CZhangjie* chapter, bool video)
{
    CString part(kTimeRowStart);
    if (!chapter)
        return part + Cell("&nbsp;") + Cell("&nbsp;") + (video ? Cell("&nbsp;") + Cell("&nbsp;") : CString());
    CString label;
    label.Format("第%d章", chapter->m_nId);
    part += Cell(label);
    if (video)
        part += Cell(DurationText(chapter->m_timeB, kReportForm));
    part += Cell(DurationText(chapter->m_timeA, kReportForm));
    // The chapter's total is listening plus practice; exam time belongs to papers and stands in
    // the right half.
    if (video)
        part += Cell(DurationText(chapter->m_timeA + chapter->m_timeB, kReportForm));
    return part;
}

// Builds the right half of the row begun by ChapterPart and ends the row. A missing paper gives
// two blank cells.
CString PaperPart(const CTest* paper)
{
    if (!paper)
        return Cell("&nbsp;") + Cell("&nbsp;") + "</tr>";
    CString label;
    label.Format("考卷%d", paper->m_nId);
    return Cell(label) + Cell(DurationText(paper->m_studyTime, kReportForm)) + "</tr>";
}

void WriteTimeRows(PageFile& page, const CKM* subject, bool video)
{
    size_t chapters = subject ? subject->m_chapters.size() : 0;
    size_t papers = subject ? subject->m_tests.size() : 0;
    // Chapters and papers are two independent lists printed side by side, so the longer one sets
    // the row count. With 3 chapters and 5 papers there are 5 rows, the last two with a blank
    // chapter half. A paper next to a chapter has no relation to it.
    for (size_t j = 0; j < std::max(chapters, papers); ++j) {
        const CZhangjie* chapter = j < chapters ? subject->m_chapters[j].get() : nullptr;
        const CTest* paper = j < papers ? subject->m_tests[j].get() : nullptr;
        page.Line("%s%s", ChapterPart(chapter, video).GetString(), PaperPart(paper).GetString());
    }
    // The sums come from the same fields as the rows above, so both show whatever the last read
    // left in the subject.
    double videoDays = subject ? VideoDays(*subject) : 0;
    double practiceDays = subject ? PracticeDays(*subject) : 0;
    CString row("<tr  style=\"font-size:12.0pt;font-family:宋体;color:black\">");
    row += Cell("合计");
    if (video)
        row += Cell(DurationText(videoDays, kReportForm));
    row += Cell(DurationText(practiceDays, kReportPracticeTotalForm));
    if (video)
        row += Cell(DurationText(videoDays + practiceDays, kReportForm));
    // The blank cell stands under the exam-name heading, which puts the exam sum under the time
    // used.
    row += Cell("&nbsp;") + Cell(DurationText(subject ? ExamDays(*subject) : 0, kReportForm)) + "</tr>";
    page.Line("%s", row.GetString());
}

// ---- Activity report

CString SessionTime(double date)
{
    // The short form for a session's heading line leaves out year and seconds; the detail rows use
    // ActivityTime, which has both.
    DateParts parts = SplitDate(date);
    CString text;
    text.Format("%02d-%02d %02d:%02d", parts.month, parts.day, parts.hour, parts.minute);
    return text;
}

CString ActivityTime(double date)
{
    DateParts parts = SplitDate(date);
    CString text;
    text.Format(
        "%04d-%02d-%02d %02d:%02d:%02d", parts.year, parts.month, parts.day, parts.hour, parts.minute, parts.second);
    return text;
}

double DateField(const DbRecordset& row, const char* column)
{
    // A NULL date becomes 0.0 here, unlike in the learning figures, where NULL is kept apart from
    // a value.
    DbValue value = row.GetCollect(column);
    return value.IsNull() ? 0.0 : value.AsDouble();
}

// A NULL number is printed as 0, so a practice row without a point number reads like 2.0.5.
int NumberField(const DbRecordset& row, const char* column) { return IntField(row, column).value_or(0); }

// f_result as a whole number, its text read as atoi reads it.
int ResultField(const DbRecordset& row, const char* column)
{
    DbValue value = row.GetCollect(column);
    // The column may arrive as text or as a number. Text counts by its leading digits, and text
    // without any gives 0, which the callers show as partial or wrong.
    return value.IsText() ? std::atoi(value.AsText().GetString()) : value.AsInt32();
}

// The usage sessions in the order of their start; a NULL value keeps the new record's empty id or zero date.
std::vector<std::unique_ptr<CSession>> ReadSessions(DbConnection& db)
{
    // The sessions are collected in full before any is written, so the detail queries of
    // WriteSessionEntry do not run inside this walk.
    std::vector<std::unique_ptr<CSession>> sessions;
    WalkRecords(db, "select * from tb_op_login order by f_start", [&](const DbRecordset& row) {
        auto session = std::make_unique<CSession>();
        session->m_strSessionId = row.GetCollect("f_sessionid").AsText();
        session->m_dtStart = DateField(row, "f_start");
        session->m_dtEnd = DateField(row, "f_end");
        sessions.push_back(std::move(session));
    });
    return sessions;
}

// One row of a session's detail table: what was done, its start, end and duration.
CString ActivityRow(const CString& what, const DbRecordset& row)
{
    double start = DateField(row, "f_start");
    double end = DateField(row, "f_end");
    CString line;
    line.Format(
        "<tr class=\"row\" ><td align=\"center\" width=\"200\">%s</td><td align=\"center\" width=\"150\">%s</td>"
        "<td align=\"center\" width=\"150\">%s</td><td align=\"center\" width=\"120\">%s</td></tr>",
        what.GetString(), ActivityTime(start).GetString(), ActivityTime(end).GetString(),
        DurationText(end - start, kReportForm).GetString());
    return line;
}

// Pairs a query with the function that words its rows. WriteSessionEntry handles all entries
// alike, so a further kind of activity needs just another entry; its rows must have f_start and
// f_end, which ActivityRow reads.
struct ActivityGroup {
    const char* query; // '%s': the session id
    CString (*describe)(const DbRecordset& row);
};

// The file name comes from the database and is escaped before it enters the page. A result above 0
// means the lesson was completed, anything else that it was partly heard.
CString DescribeVideo(const DbRecordset& row)
{
    CString text;
    text.Format("听课%s（%s）", HtmlEscape(row.GetCollect("f_filename").AsText()).GetString(),
        ResultField(row, "f_result") > 0 ? "完成" : "部分");
    return text;
}

// The three numbers are chapter, knowledge point and question, as in 练习(2.1.5). A result above 0
// reads as correct.
CString DescribePractice(const DbRecordset& row)
{
    CString text;
    text.Format("练习(%d.%d.%d)（%s）", NumberField(row, "f_zjid"), NumberField(row, "f_zsdid"),
        NumberField(row, "f_id"), ResultField(row, "f_result") > 0 ? "正确" : "错误");
    return text;
}

CString DescribeExam(const DbRecordset& row)
{
    CString text;
    text.Format("考试%d（得分:%d）", NumberField(row, "f_id"), NumberField(row, "f_score"));
    return text;
}

// The order here is the order on the page: lessons, then practice, then exams, each group sorted
// by start. Activities of different kinds are therefore not merged into one timeline. The doubled
// percent sign is needed because the text is a format, where a single one would start a
// placeholder.
const ActivityGroup kActivityGroups[] = {
    { "select * from tb_op_video where f_sessionid ='%s' order by f_start", DescribeVideo },
    { "select * from tb_op_tm where f_sessionid ='%s' and f_opid like 'op%%' order by f_start", DescribePractice },
    { "select * from tb_op_test where f_sessionid ='%s' order by f_start", DescribeExam },
};

// Writes one session as a heading row with a hidden block of its activities. The number both
// labels the session and forms the block's id, so it must be unique within the page.
void WriteSessionEntry(PageFile& page, DbConnection& db, const CSession& session, int number)
{
    page.Line("<table><tr><td width = 100px>第%d次</td><td width = 300px><u>%s</u>&nbsp;至 &nbsp;<u>%s</u>&nbsp; </td>"
              "<td width = 100px>共计：&nbsp;<u>%s</u>&nbsp;</td>",
        number, SessionTime(session.m_dtStart).GetString(), SessionTime(session.m_dtEnd).GetString(),
        DurationText(session.m_dtEnd - session.m_dtStart, kSessionLengthForm).GetString());
    WriteToggleCell(page, "100px", "action", number);
    OpenDetailBlock(page, "action", number);
    // Declared outside the loop so that the three groups share one table: the first row found in
    // any of them writes the heading. A session without activities gets an empty block, and no
    // closing table tag is written for it.
    bool tableOpen = false;
    for (const ActivityGroup& group : kActivityGroups) {
        WalkRecords(db, SqlStatement(group.query, session.m_strSessionId), [&](const DbRecordset& row) {
            if (!tableOpen) {
                page.Line("%s", kDetailTable);
                page.Line("<tr><th align=\"center\"   valign=\"middle\"  width=\"200\">活动</th><th align=\"center\"   "
                          "valign=\"middle\"  width=\"150\">开始</th><th align=\"center\"   valign=\"middle\"  "
                          "width=\"150\">结束</th><th align=\"center\"  valign=\"middle\"  width=\"120\">用时</th>");
                tableOpen = true;
            }
            page.Write("%s", ActivityRow(group.describe(row), row).GetString());
        });
    }
    if (tableOpen)
        page.Write("</table>");
    page.Write("</div>");
}

// ---- Study progress report

struct StateCounts {
    int done { 0 };
    int notDone { 0 };
    long totalSeconds { 0 };
    long doneSeconds { 0 };
    long notDoneSeconds { 0 };

    // Adds one video to the count and time of its state. Status 1 is done; any other status counts
    // as not done.
    void Add(const CVideo& video)
    {
        totalSeconds += video.m_nLength;
        if (video.m_nStatus == 1) {
            ++done;
            doneSeconds += video.m_nLength;
        } else {
            ++notDone;
            // A video not started counts with its full length, one begun with what remains: length
            // 600 stopped at 200 adds 400. The 200 seconds already watched go into the total but
            // into neither part, so done and not done can add up to less than the total time.
            notDoneSeconds += video.m_nStatus == 0 ? video.m_nLength : video.m_nLength - video.m_nEndPos;
        }
    }
    // Adds a chapter's finished counts to the grand total, so a video whose chapter is not in the
    // subject appears in neither.
    void Add(const StateCounts& other)
    {
        done += other.done;
        notDone += other.notDone;
        totalSeconds += other.totalSeconds;
        doneSeconds += other.doneSeconds;
        notDoneSeconds += other.notDoneSeconds;
    }
    CString Cells() const
    {
        CString cells;
        // The cells follow the heading's order: all, done, not done, each as count/time.
        cells.Format("<td width=\"150\">%d/%s</td><td width=\"150\">%d/%s</td><td width=\"150\">%d/%s</td>",
            done + notDone, SecondsText(totalSeconds).GetString(), done, SecondsText(doneSeconds).GetString(), notDone,
            SecondsText(notDoneSeconds).GetString());
        return cells;
    }
};

// The part of a video file name between its first and its last dot: "01.3-2.wmv" is lesson "3-2".
CString VideoNumber(const CString& fileName)
{
    // In "01.3-2.wmv" the dots are at 2 and 6, so three characters from position 3 are taken.
    // Inner dots stay: "01.3.2.wmv" gives "3.2". A name with one dot or none has nothing between
    // two dots and gives an empty number.
    std::string_view name = fileName.view();
    size_t first = name.find('.');
    size_t last = name.rfind('.');
    if (first == std::string_view::npos || first == last)
        return CString();
    return CString(name.substr(first + 1, last - first - 1));
}

void WriteVideoDetail(PageFile& page, const CVideo& video)
{
    CString number = HtmlEscape(VideoNumber(video.m_strFileName));
    CString desc = HtmlEscape(video.m_strDesc);
    const char* picture = video.m_nStatus == 1 ? "img_r.png" : "img_hr.png";
    const char* alt = video.m_nStatus == 1 ? "内容全部学习完成" : "仅完成部分内容学习";
    // Status 0 leaves the state cell blank. The picture and its text chosen above apply to the
    // other states: 1 shows full completion, the rest partial.
    if (video.m_nStatus == 0)
        page.Line(
            "<tr class=\"row\"><td  width=\"50\" class=\"state\">&nbsp;</td><td align=center width=\"150\">%s</td>"
            "<td width=\"530\">%s</td></tr>",
            number.GetString(), desc.GetString());
    else
        page.Line(
            "<tr class=\"row\" ><td  align=\"center\" width=\"50\" class=\"state\"><img src=\"img/%s\"  alt = \"%s\">"
            "</td><td align=center width=\"150\">%s</td><td width=\"530\">%s</td></tr>",
            picture, alt, number.GetString(), desc.GetString());
}

void WriteVideoSection(PageFile& page, const CKM& subject)
{
    WriteSectionTitle(page, "学习环节：听课", "12.0pt");
    page.Line(
        "%s<tr><td align=\"center\" width=\"200\">章节</td><td align=\"center\" width=\"150\">总节数/时长</td>"
        "<td align=\"center\" width=\"150\">完成节数/时长</td><td align=\"center\"width=\"150\">未完成节数/时长</td>"
        "<td align=\"center\"width=\"60\">&nbsp;</td></tr></table>",
        kRowTable);
    StateCounts all;
    int i = 0;
    for (const auto& chapter : subject.m_chapters) {
        ++i;
        StateCounts counts;
        // The videos are walked twice per chapter, because the counts belong in the row above the
        // block that lists them.
        for (const auto& video : subject.m_videos) {
            if (video->m_nZjId == chapter->m_nId)
                counts.Add(*video);
        }
        all.Add(counts);
        // The row is left open here; WriteToggleCell adds its last cell and closes it. The printed
        // number and the block id are the chapter's position, while videos are matched by the
        // chapter's id.
        page.Line("%s<tr><td  width=\"200\">%d.%s</td>%s", kRowTable, i, HtmlEscape(chapter->m_strName).GetString(),
            counts.Cells().GetString());
        WriteToggleCell(page, "60px", "video", i);
        OpenDetailBlock(page, "video", i);
        page.Line("%s", kDetailTable);
        page.Line(
            "<tr><th align=\"center\" width=\"50\" class=\"thl\">状态</th><th align=\"center\" width=\"150\">编号</th>"
            "<th align=\"center\"width=\"530\">内容</th></tr>");
        for (const auto& video : subject.m_videos) {
            if (video->m_nZjId == chapter->m_nId)
                WriteVideoDetail(page, *video);
        }
        page.Write("</table></div>");
    }
    page.Line("%s<tr><td  width=\"200\">合计</td>%s<td width = 60px>&nbsp;</td></tr></table>", kRowTable,
        all.Cells().GetString());
}

// The practice columns, by where the learner stands with each question: 未做, 未完成, 完成, 掌握.
struct ResultCounts {
    int all { 0 };
    int byColumn[4] {};

    void Add(const CTM& question)
    {
        ++all;
        // The state's enum value is the column index: NotTried 0, NotFinished 1, Finished 2,
        // Mastered 3. Reordering or extending PracticeState would shift the columns or run past
        // the array, so array, headings and Cells have to change with it.
        ++byColumn[int(StateOf(question))];
    }
    void Add(const ResultCounts& other)
    {
        all += other.all;
        for (int c = 0; c < 4; ++c)
            byColumn[c] += other.byColumn[c];
    }
    CString Cells() const
    {
        CString cells;
        cells.Format("<td width=\"60\">%d</td><td width=\"60\">%d</td><td width=\"60\">%d</td><td width=\"60\">%d</td>"
                     "<td width=\"60\">%d</td>",
            all, byColumn[0], byColumn[1], byColumn[2], byColumn[3]);
        return cells;
    }
};

// The mark of a question's detail line: the column it is counted in.
CString StateMark(const CTM& question)
{
    // Goes through StateOf like the counting does, so a line's mark and its column cannot
    // disagree. A question not tried falls through to the blank cell.
    switch (StateOf(question)) {
    case PracticeState::Mastered:
        return "<img src=\"img/img_r.png\"  alt = \"已掌握\">";
    case PracticeState::Finished:
        return "<img src=\"img/img_hr.png\"  alt = \"已完成\">";
    case PracticeState::NotFinished:
        return "<img src=\"img/img_w.png\"  alt = \"未正确完成\">";
    case PracticeState::NotTried:
        break;
    }
    return "&nbsp;";
}

void WriteQuestionDetail(PageFile& page, const CTM& question)
{
    // A question the catalogue attached to no knowledge point is titled by its own catalogue text.
    const CString& point = question.m_pZSD ? question.m_pZSD->m_strDesc : question.m_strZsdDesc;
    // The visible text is the question's own point description, and the knowledge point's text
    // appears as its tooltip. Both go through HtmlEscape, like the question's number and title.
    page.Line(
        "<tr class=\"row\" id = \"%d\"><th  align=\"center\" width=\"50\" class=\"state\">%s</th><td align=\"center\" "
        "width=\"50\">%s</td><td align=\"center\" width=\"100\"><SPAN TITLE=\"%s\">%s</SPAN></td><td align=\"left\" "
        "width=\"450\"><a class=\"row\" id = \"%d\">%s</a></td></tr>",
        question.m_nId, StateMark(question).GetString(), HtmlEscape(question.m_strNo).GetString(),
        HtmlEscape(point).GetString(), HtmlEscape(question.m_strZsdDesc).GetString(), question.m_nId,
        HtmlEscape(question.m_strTmDesc).GetString());
}

void WritePracticeSection(PageFile& page, const CKM& subject)
{
    WriteSectionTitle(page, "学习环节：练习", "12.0pt");
    page.Line("%s<tr><td align=\"center\" width=\"200\">章节</td><td align=\"center\" width=\"60\">总数</td><td "
              "align=\"center\" width=\"60\">未做</td><td align=\"center\"width=\"60\">未完成</td><td align=\"center\""
              "width=\"60\">完成</td><td align=\"center\"width=\"60\">掌握</td><td align=\"center\"width=\"60\">&nbsp;"
              "</td></tr></table>",
        kRowTable);
    ResultCounts all;
    int i = 0;
    for (const auto& chapter : subject.m_chapters) {
        ++i;
        // The chapter's row counts the very questions its detail lines list.
        ResultCounts counts;
        // The questions come from the global list, not from the subject, and are matched to the
        // chapter by id. Those belonging to no chapter of the subject are counted nowhere, not
        // even in the total.
        for (const CTM* question : g_tmList) {
            if (question->m_nZjId == chapter->m_nId)
                counts.Add(*question);
        }
        all.Add(counts);
        page.Line("%s<tr><td  width=\"200\">%d.%s</td>%s", kRowTable, i, HtmlEscape(chapter->m_strName).GetString(),
            counts.Cells().GetString());
        WriteToggleCell(page, "60px", "exer", i);
        OpenDetailBlock(page, "exer", i);
        page.Line("%s", kDetailTable);
        for (const CTM* question : g_tmList) {
            if (question->m_nZjId == chapter->m_nId)
                WriteQuestionDetail(page, *question);
        }
        page.Line("</table></div>");
    }
    page.Line("%s<tr><td  width=\"200\">合计</td>%s<td width=\"60\">&nbsp;</td></tr></table>", kRowTable,
        all.Cells().GetString());
}

// A paper as the exam hall names it: a catalogue paper by its name, a random paper by its place among the
// random papers, as their history lists them.
CString PaperLabel(const CTest& paper, int& randomPapers)
{
    // Two kinds count as random, and both take part in the same numbering.
    bool random = paper.m_nKind == CTest::kRandom || paper.m_nKind == kRandomPaperMade;
    if (!random && !paper.m_szName.IsEmpty())
        return HtmlEscape(paper.m_szName);
    CString label;
    // The counter moves for random papers alone. The order random, named, random gives 随机试卷1, the
    // name, then 随机试卷2. A paper that is neither random nor named falls back to its id.
    if (random)
        label.Format("随机试卷%d", ++randomPapers);
    else
        label.Format("试卷%d", paper.m_nId);
    return label;
}

// The time a paper's last sitting took, to the second.
CString TimeUsedText(int seconds)
{
    if (seconds <= 0)
        return "0秒";
    // DurationText takes days, hence the division by the 86400 seconds of a day: 5400 seconds
    // become 0.0625 days. Zero or less is answered above with a fixed text.
    return DurationText(seconds / 86400.0, kExamForm);
}

void WriteExamSection(PageFile& page, const CKM& subject)
{
    WriteSectionTitle(page, "学习环节：考试", "12.0pt");
    page.Line("<table id =\"examtable\" width=550px  cellpadding=\"0\" cellspacing=\"0\">");
    page.Line("<tr><td  align=\"center\" width=\"50\" >状态</td><td  align=\"center\" width=\"100\">编号</td><td  "
              "align=\"center\" width=\"100\">上次得分</td><td  align=\"center\" width=\"200\">上次考试时间</td><td  "
              "align=\"center\" width=\"100\">上次用时</td></tr>");
    int randomPapers = 0;
    for (const auto& paper : subject.m_tests) {
        // The label is made before the check for a sitting, so unsat random papers use up a number
        // too. Moving it into one branch would renumber the papers after them.
        CString label = PaperLabel(*paper, randomPapers);
        if (paper->m_tLastChange > 0) {
            LocalTime when = ToLocalTime(paper->m_tLastChange);
            page.Line("<tr><th  align=\"center\" width=\"50\" class=\"state\"><img src=\"img/%s\"></th><td  "
                      "align=\"center\"  "
                      "width=\"100\">%s</td><td  align=\"center\" width=\"100\">%d分</td><td  align=\"center\"  "
                      "width=\"200\">%02d-%02d %02d:%02d</td><td  align=\"center\"  width=\"100\">%s</td></tr>",
                paper->m_nScore >= 60 ? "img_r.png" : "img_w.png", label.GetString(), paper->m_nScore, when.month,
                when.day, when.hour, when.minute, TimeUsedText(paper->m_nTimeUsed).GetString());
        } else {
            page.Line(
                "<tr><th  width=\"50\"  class=\"state\">&nbsp;</th><td  align=\"center\"  width=\"100\">%s</td>"
                "<td  align=\"center\" width=\"100\">&nbsp;</td><td  align=\"center\"  width=\"200\">&nbsp;</td><td  "
                "align=\"center\"  width=\"100\">&nbsp;</td></tr>",
                label.GetString());
        }
    }
    page.Write("</table>");
}

// Each report's page; false when the page file could not be made.
bool WriteStudyTimePage(CKM* subject)
{
    // The page object is local, so it is gone by the time the caller lets ShowReportView read the
    // file.
    PageFile page(kReportFile);
    if (!OpenReport(page, "学习用时分析报告"))
        return false;
    WriteSummary(page);
    WriteSectionTitle(page, "时间分布", "14.0pt");
    // One flag decides the columns of both the heading and the rows.
    bool video = g_noLocalVideo == 0;
    WriteTimeHeader(page, video);
    if (g_pConnection && subject) {
        // The times must be in the subject before WriteTimeRows prints them, and they stay there
        // afterwards. Without a connection or a subject this step is skipped and the table shows
        // what is already stored.
        ReadVideoTimes(*g_pConnection, *subject);
        ReadPracticeTimes(*g_pConnection, *subject);
        ReadExamTimes(*g_pConnection, *subject);
    }
    WriteTimeRows(page, subject, video);
    page.Write("</table></div>");
    page.Write("</body></html>");
    return true;
}

bool WriteActivityPage()
{
    PageFile page(kReportFile);
    if (!OpenReport(page, "学习活动记录"))
        return false;
    WriteSummary(page);
    WriteSectionTitle(page, "活动记录", "14.0pt");
    page.Write("<div style=\"overflow-y:auto; height:400px;\">");
    if (g_pConnection) {
        int number = 0;
        // Numbering starts at 1 with the earliest session, since ReadSessions sorts by start.
        for (const auto& session : ReadSessions(*g_pConnection))
            WriteSessionEntry(page, *g_pConnection, *session, ++number);
    }
    page.Write("</div>");
    CloseReportWithScript(page);
    return true;
}

bool WriteProgressPage(CKM* subject)
{
    PageFile page(kReportFile);
    if (!OpenReport(page, "学习进度分析"))
        return false;
    // Without a subject the sections show their headings and totals of nothing.
    static const CKM kNoSubject;
    const CKM& shown = subject ? *subject : kNoSubject;
    page.Write("<div style=\"overflow-y:auto; height:470px;\">");
    // The lesson section is left out entirely when the local videos are switched off; practice and
    // exams are always written.
    if (g_noLocalVideo == 0)
        WriteVideoSection(page, shown);
    WritePracticeSection(page, shown);
    WriteExamSection(page, shown);
    page.Write("</div>");
    CloseReportWithScript(page);
    return true;
}

} // namespace

// These three entry points write the page without showing it and drop the result. RunStudyReport
// calls the page functions directly because it needs to know whether there is a page to show.
void WriteStudyTimeReport(CKM* subject) { WriteStudyTimePage(subject); }
void WriteActivityReport() { WriteActivityPage(); }
void WriteProgressReport(CKM* subject) { WriteProgressPage(subject); }

// Builds the view around the report last written: a bar of three choices, a link back to the
// analysis, and the report in a frame. The choice is used for highlighting alone; it does not
// select what is read.
void ShowReportView(CDHtmlDialog& dialog, int choice)
{
    PageFile page(".report.htm");
    if (!page.Open(PageFile::kCreateFailed))
        return;
    WriteInfoHead(page, "baogao");
    WriteInfoBody(page, { "images/min_in.png", "images/close_in.png" });
    WriteInfoHeader(page);
    page.Line("<div class=\"report_main\">");
    page.Write("<div class=\"report_choice\">");
    const char* const names[] = { "学习用时", "学习活动", "学习进度" };
    // The id begins with the report's number because RunStudyReport reads it back from there:
    // 2_report opens report 2.
    for (int n = 1; n <= 3; ++n)
        page.Write("<a href=\"#\" class=\"btnAna\" id=\"%d_report\"%s>%s</a>", n,
            n == choice ? " style=\"background:#2f6fc4;color:#ffffff;\"" : "", names[n - 1]);
    page.Line("<a href=\"#\" id=\"btn_ana\" class=\"report_back\">返回学习分析</a></div>");
    // The frame holds the report page's own text, so that the view shows it as the page file has it; the
    // page's style sheet and pictures are found from the learner folder as the main page's are.
    std::string report = GbkToUtf8Lossy(ReadWholeFile(ResolvePath(ResourcePath(kReportFile).view())).value_or(""));
    // The report sits inside a double-quoted attribute, so its own quotes and tags must be escaped
    // or the first quote would end it. The browser undoes this once before it parses the frame's
    // page.
    page.Line("<iframe class=\"report_view\" name=\"report_view\" frameborder=\"0\" srcdoc=\"%s\"></iframe>",
        HtmlEscape(CString(report)).GetString());
    page.Line("</div>");
    WriteInfoFooter(page);
    page.Show(dialog);
}

bool RunStudyReport(CDHtmlDialog& dialog, const char* elementId, CKM* progressSubject)
{
    // atoi stops at the first character that is not a digit, so "3_report" gives 3, and an id
    // without a leading number gives 0, which matches no report. The null check is needed because
    // atoi must not be given a null pointer.
    int choice = std::atoi(elementId ? elementId : "");
    bool written = false;
    if (choice == 1)
        written = WriteStudyTimePage(g_pCurKM);
    else if (choice == 2)
        written = WriteActivityPage();
    else if (choice == 3)
        written = WriteProgressPage(progressSubject);
    // The view is built only after a successful write, otherwise it would show the report left
    // from before. The returned value tells that the report was written, not that the view could
    // be opened.
    if (written)
        ShowReportView(dialog, choice);
    return written;
}

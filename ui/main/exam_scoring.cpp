// CStudioDlg: scoring a handed-in paper and its score page ".score.htm". A paper of operation questions
// scores the items whose question was brought to its last step; a paper answered in real files scores the
// check points its answers pass. The result goes into a hand-in record of the paper and the learner store;
// an exam during which the answer was looked at is not scored, and nothing of it is stored.

#include "checkers/check_answer.h"
#include "checkers/check_point.h"
#include "data/course_records.h"
#include "data/globals.h"
#include "data/learner_store.h"
#include "data/paper_points.h"
#include "data/record_database.h"
#include "data/record_statements.h"
#include "platform/base/local_time.h"
#include "platform/wnd/cwinapp.h"
#include "state/globals.h"
#include "state/session_log.h"
#include "state/settings.h"
#include "ui/dialogs/html_popup_dlg.h"
#include "ui/main/page_file.h"
#include "ui/main/random_papers.h"
#include "ui/main/studio_dlg.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

CString Decimal(std::int64_t value)
{
    CString text;
    text.Format("%lld", static_cast<long long>(value));
    return text;
}

// A hand-in is stored as one change. The learner's files are written first and the rows after them, in one
// transaction with the status rows of the save: the attempt's wrong questions and, when it was scored, the
// attempt and the paper's last result. A program killed before the commit keeps none of the rows. When the
// database cannot take them (a full disk, another program holding it), none is stored and the learner is
// told; they are kept in memory and stored together by the next save that can write. A row the database
// refuses for what it holds is told and dropped alone (record_database.h).
void StoreHandIn(const CTest& paper, const CString& handInTime, const std::vector<int>& wrong, bool scored)
{
    RecordTransaction transaction;
    SaveLearnerState();
    for (int tmId : wrong)
        StoreRecordRow(SqlStatement(kSqlInsertExamError, kLearnerUserId, paper.m_nKmId, paper.m_nId, tmId, handInTime));
    if (scored) {
        CString start(FormatLocalTime(paper.m_tStart));
        CString end(FormatLocalTime(paper.m_tEnd));
        StoreRecordRow(SqlStatement(
            kSqlInsertExam, g_sessionId, start, 1000, kLearnerUserId, paper.m_nId, start, end, paper.m_nCurScore, 1));
        StoreRecordRow(SqlStatement(kSqlInsertExamResult, kLearnerUserId, paper.m_nKmId, paper.m_nId,
            Decimal(paper.m_tLastChange), paper.m_nTimeUsed, paper.m_nScore));
    }
    transaction.Commit();
}

// Stamps the end of the attempt into the paper and appends its hand-in record.
CTestRecord& AppendHandInRecord(CTest& paper)
{
    auto record = std::make_unique<CTestRecord>();
    record->m_nKmId = paper.m_nKmId;
    record->m_nTestId = paper.m_nId;
    record->m_tLastChange = int(std::uint32_t(paper.m_tEnd));
    record->m_nTimeUsed = int(paper.m_tEnd - paper.m_tStart);
    return *paper.m_records.emplace_back(std::move(record));
}

// The result stands as the paper's last result.
void KeepResult(CTest& paper, int score)
{
    paper.m_nCurScore = score;
    paper.m_bTaken = 1;
    paper.m_nScore = score;
    paper.m_nTimeUsed = int(paper.m_tEnd - paper.m_tStart);
    paper.m_tLastChange = paper.m_tEnd;
}

void WritePaperScoreHead(PageFile& page)
{
    page.Line("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
              "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\"> ");
    page.Line("<html xmlns=\"http://www.w3.org/1999/xhtml\">");
    page.Line("<head>");
    page.Line("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\" />");
    page.Line("<title>考试结束</title> ");
    page.Line("<link href=\"test_style.css\" rel=\"stylesheet\" type=\"text/css\" />");
    page.Line("<script type=\"text/javascript\">");
    WriteImageSwapFunctions(page);
    for (const char* button : { "wrong", "tm", "back" }) {
        page.Line("function btn_ksover_%sdown(abc) { abc.style.backgroundImage = "
                  "\"url(images/btn_ksover_%s_click.png)\"; }",
            button, button);
        page.Line("function btn_ksover_%sout(abc) { abc.style.backgroundImage = "
                  "\"url(images/btn_ksover_%s_out.png)\"; }",
            button, button);
    }
    page.Line("</script>");
    page.Line("</head>");
    page.Line("<body oncontextmenu='return false' ondragstart='return false' onselectstart ='return false' "
              "onselect='document.selection.empty()' onload=\"MM_preloadImages('images/btn_ksover_wrong_click.png',"
              "'images/btn_ksover_tm_click.png','images/btn_ksover_back_click.png')\" bgcolor=\"#008081\">");
    page.Line("<Div class=\"ksover\">");
    page.Line("     <Div class=\"btn_ksover\">");
    for (const auto& [button, id] : { std::pair { "wrong", "btn_testerror_rv" }, std::pair { "tm", "btn_testtm_rv" },
             std::pair { "back", "btn_return" } })
        page.Line("          <Div class=\"btn_ksover_%s\" id=\"%s\" onmousedown=\"btn_ksover_%sdown(this)\" "
                  "onmouseup=\"btn_ksover_%sout(this)\"></Div>",
            button, id, button, button);
    page.Line("     </Div> ");
}

} // namespace

void CStudioDlg::ScorePaperExam()
{
    CTest* paper = m_pCurTest;
    if (!paper)
        return;
    PageFile page(".score.htm");
    if (!page.Open())
        return;
    WritePaperScoreHead(page);

    paper->m_tEnd = HandInTime();
    CTestRecord& handIn = AppendHandInRecord(*paper);
    CString handInTime = Decimal(paper->m_tEnd);
    int items = int(paper->m_items.size());
    int correct = 0;
    std::vector<int> wrong;
    for (const auto& item : paper->m_items) {
        if (!item->m_pTM) {
            CString missing;
            missing.Format("题目%d不存在", item->m_nTmId);
            AfxMessageBox(missing);
            continue;
        }
        correct += item->m_pTM->m_bExamAnswered > 0 ? 1 : 0;
        if (item->m_pTM->m_bExamAnswered <= 0) {
            wrong.push_back(item->m_nTmId);
            handIn.AddErrorId(item->m_pTM->m_nId);
        }
    }
    if (paper->m_szName.IsEmpty() && (paper->m_nKind == CTest::kRandom || paper->m_nKind == kRandomPaperMade))
        paper->m_szName.Format("随机试卷%d", paper->m_nId);

    bool scored = !paper->m_bAnswerViewed;
    if (!scored) {
        page.Line("     <div class=\"ksover_text\"> 本次考试不计分（原因：考试过程查看答案）</div>");
    } else {
        // A paper without items scores 0 rather than dividing by nothing.
        double shown = items > 0 ? double(float(correct * 100.0)) / items : 0.0;
        page.Line("     <div class=\"ksover_text\">%s, 得分：%0.1f 分</div>", paper->m_szName.GetString(), shown);
        KeepResult(*paper, items > 0 ? correct * 100 / items : 0);
        handIn.m_nScore = paper->m_nCurScore;
    }

    // Finished questions leave the wrong-question book, the others go into it, scored or not.
    page.Line("     <div class=\"ksover_list\"> ");
    int number = 0;
    for (const auto& item : paper->m_items) {
        ++number;
        bool done = item->m_pTM && item->m_pTM->m_bExamAnswered >= 1;
        if (item->m_pTM)
            item->m_pTM->m_bError = done ? 0 : 1;
        page.Line("              <li class=\"%s\">%d</li> ", done ? "btn_green_bg" : "btn_red_bg", number);
    }
    page.Line("     </div> ");
    page.Line("</Div>");
    page.Line("</body>");
    page.Line("</html>");
    StoreHandIn(*paper, handInTime, wrong, scored);
    page.Show(*this);
}

// ---- A paper answered in real files

namespace {

void WriteRealScoreHead(PageFile& page)
{
    page.Line("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
              "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">");
    page.Line("<html xmlns=\"http://www.w3.org/1999/xhtml\">");
    page.Line("<head>");
    page.Line("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=GBK\" />");
    page.Line("<title>得分</title>");
    page.Line("<script type=\"text/javascript\" src=\"jquery.js\"></script>");
    page.Line("<script type=\"text/javascript\">");
    page.Line("$(document).ready(function () {");
    page.Line("  $('tr').hover(function () { $(this).children('td').addClass('trMoveBg'); },");
    page.Line("    function () { $(this).children('td').removeClass('trMoveBg'); });");
    page.Line("  $('tr').click(function () { $(this).children('td').addClass('trClickBg'); "
              "$(this).siblings().children('td').removeClass('trClickBg'); });");
    page.Line("  $('tr:first').addClass('Fixedposition').unbind();");
    page.Line("  $('.td3').addClass('txtRight');");
    page.Line("});");
    page.Line("</script>");
    page.Line("<link href=\"js_style.css\" rel=\"stylesheet\" type=\"text/css\" />");
    page.Line("</head>");
    page.Line("%s", "");
    page.Line("<body bgcolor=\"#ffffff\">");
    page.Write("<div class=\"scoreBox\">");
    page.Line("<div class=\"score_table\">");
    page.Line("     <table cellpadding=\"0\" cellspacing=\"0\">");
    // The first row stays in place above the list; the second is the one the list scrolls with.
    for (int row = 0; row < 2; ++row)
        page.Line(
            "              <tr><td class=\"td3\">题目序号</td><td class=\"td3\">评分项</td><td class=\"td3\">分值</td>"
            "<td class=\"td3\">得分</td><td class=\"td5\">评阅结果</td></tr>");
}

// One check point's row of the score page: its worth on the paper's scale of 100.
struct ScoreRow {
    int item;
    int itemId;
    int worth;
    bool passed;
    CString message;
};

// A failed row's verdict: the checker's reason followed by ",不得分。", unless the reason already says that
// the item earns nothing (a missing answer file), which it then does not say twice.
CString FailedText(const CString& message)
{
    CString reason(message);
    if (reason.view().ends_with("。"))
        reason = reason.Left(reason.GetLength() - int(std::string_view("。").size()));
    if (reason.view().ends_with("不得分"))
        return reason + "。";
    // A reason that ends in its own exclamation mark reads on without a comma.
    if (reason.view().ends_with("！"))
        return reason + "不得分。";
    return reason + ",不得分。";
}

// One row a check point, shown at its worth on the page's scale of 100.
void WriteCheckPointRow(PageFile& page, const ScoreRow& row)
{
    page.Line("              <tr>");
    page.Line("                <td class=\"td3\">%d</td>", row.item);
    page.Line("                <td class=\"td3\">%d</td>", row.itemId);
    page.Line("                <td class=\"td3\">%.1f</td>", double(row.worth));
    // The messages may name what the learner saved: they stand as text.
    if (row.passed) {
        page.Line("                <td class=\"td3\">%.1f</td>", double(row.worth));
        page.Line("<td class=\"td5\">%s,操作正确。</td>", HtmlEscape(row.message).GetString());
    } else {
        page.Line("                <td class=\"td3\">0</td>");
        page.Line("<td class=\"td5\" style=\"color:red;\">%s</td>", HtmlEscape(FailedText(row.message)).GetString());
    }
    page.Line("              </tr>");
}

// The rows of one item: its check points, each at its share of the item's worth. An item worth something
// whose check made no check point at all (its answer folder gone from the answer root) still has its row,
// so that the page shows what every item was worth.
void AddItemRows(std::vector<ScoreRow>& rows, int number, const CTestTM& item, int worth)
{
    std::vector<CheckWeight> weights;
    for (const auto& point : g_checkPoints)
        weights.push_back({ point->m_points, point->m_passed != 0 });
    if (weights.empty()) {
        if (worth > 0)
            rows.push_back({ number, item.m_nTmId * 100 + 1, worth, false, "未检测到本题的答案文件夹，本小节不得分" });
        return;
    }
    std::vector<int> worths = CheckPointWorths(weights, item.m_nScore, worth);
    for (size_t i = 0; i < g_checkPoints.size(); ++i) {
        const CCheckPoint& point = *g_checkPoints[i];
        rows.push_back({ number, point.m_itemId, worths[i], point.m_passed != 0, point.m_message });
    }
}

} // namespace

void CStudioDlg::ScoreRealExam()
{
    CTest* paper = m_pCurTest;
    if (!paper)
        return;
    PageFile page(".score.htm");
    if (!page.Open())
        return;
    WriteRealScoreHead(page);
    CString answerRoot = ExamRoot();
    std::vector<int> worths = RealItemWorths(*paper);
    std::vector<ScoreRow> rows;
    CheckRound round; // what a checker has to tell goes into its item's row
    for (size_t i = 0; i < paper->m_items.size(); ++i) {
        const CTestTM& item = *paper->m_items[i];
        ClearCheckPoints();
        CheckAnswer(answerRoot, item.m_nTmId);
        AddItemRows(rows, int(i) + 1, item, worths[i]);
    }
    ClearCheckPoints();
    // The score is what the passed rows show added up: a paper done in full earns 100.
    int score = 0;
    for (const ScoreRow& row : rows) {
        WriteCheckPointRow(page, row);
        score += row.passed ? row.worth : 0;
    }
    page.Line("     </table>");
    page.Line(" </div>    ");
    page.Line("     <div class=\"score_footer\">");
    page.Line("         <div class=\"scoreTxt\" style=\"color:red;\">得分：%d</div>", score);
    page.Line(
        "         <div class=\"scoreBtn\"><input name=\"btn_ok\"  id=\"btn_ok\" type=\"button\" value=\"退出考场\" "
        "class=\"zkzBtn\"/></div>");
    page.Line("         <div class=\"holdHeight\"></div>");
    page.Line("     </div>");
    page.Line("</div>");
    page.Line("%s", "");
    page.Line("%s", "");
    page.Line("</body>");
    page.Line("</html>");

    paper->m_tEnd = HandInTime();
    CTestRecord& handIn = AppendHandInRecord(*paper);
    KeepResult(*paper, score);
    handIn.m_nScore = score;
    StoreHandIn(*paper, Decimal(paper->m_tEnd), {}, true);
    page.Show(*this);
}

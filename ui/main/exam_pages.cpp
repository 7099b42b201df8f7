// CStudioDlg: the pages of the exam road: the mock-exam hall ".mnkc.htm" with its fixed papers, the
// random-paper page ".random.htm", the history of random papers ".hist.htm", the wrong-question book
// ".error.htm" with its review-state filter, the login ".login.htm", the
// loading page ".loading.htm", the black banner ".TestPlay.htm" behind an exam question and the pages of
// an exam's text items (".testsingle.htm", ".testmulti.htm", ".testfill.htm").
//
// Catalogue texts are course content and stand as written; what the learner typed (seat and ID number) is
// escaped wherever it lands in a page.

#include "data/course_records.h"
#include "data/km.h"
#include "data/paper_points.h"
#include "platform/base/local_time.h"
#include "platform/wnd/cwinapp.h"
#include "state/globals.h"
#include "state/settings.h"
#include "ui/dialogs/html_popup_dlg.h"
#include "ui/main/list_pages.h"
#include "ui/main/page_file.h"
#include "ui/main/random_papers.h"
#include "ui/main/studio_dlg.h"
#include "ui/main/text_grading.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

constexpr const char kDrag[] = "onmousedown=\"window.external.onmousedown();\"";

// The papers each page lists.
bool OnHall(const CTest& paper)
{
    return paper.m_nKind == CTest::kSimulated || paper.m_nKind == CTest::kRefined || paper.m_nKind == CTest::kRealExam;
}

constexpr const char kVersion[] = "软件版本V2015";

// When the paper was last sat: its own last-change time, or the time of its newest hand-in when that is
// later. A random paper read back from the record database has results but no time of its own; each
// result keeps the low 32 bits of its hand-in time.
std::int64_t LastExamAt(const CTest& paper)
{
    std::int64_t at = paper.m_tLastChange;
    if (!paper.m_records.empty())
        at = std::max<std::int64_t>(at, std::uint32_t(paper.m_records.back()->m_tLastChange));
    return at;
}

// "最后考试时间：" and the paper's last exam as month, day, hour and minute, or the notice of none.
CString LastExamTime(const CTest& paper)
{
    std::int64_t last = LastExamAt(paper);
    if (last <= 0)
        return "最后考试时间：您还未考试！";
    LocalTime at = ToLocalTime(last);
    CString text;
    text.Format("最后考试时间：%02d-%02d %02d:%02d", at.month, at.day, at.hour, at.minute);
    return text;
}

// The best score: of every hand-in record and, on the hall, of the last score too.
int BestScore(const CTest& paper, bool withLastScore)
{
    int best = withLastScore ? std::max(paper.m_nScore, 0) : 0;
    for (const auto& record : paper.m_records)
        best = std::max(best, record->m_nScore);
    return best;
}

int NewestWrongCount(const CTest& paper) { return paper.m_records.empty() ? 0 : paper.m_records.back()->m_nErrorCount; }

// The left column of the mock-exam pages: every section, the current one pressed. Under the main-menu
// band the pressed entry is a picture without id; under the icon header it keeps its id. Every page lists
// all four sections, so that the random papers and their history can be reached from the hall.
void WriteMockExamNavigation(PageFile& page, std::string_view current, bool iconHeader)
{
    static constexpr std::pair<const char*, int> kSections[] { { "left_mnkc", 59 }, { "left_random", 60 },
        { "left_hist", 60 }, { "left_error", 60 } };
    page.Line("<div class=\"nav_left\">");
    for (const auto& [id, height] : kSections) {
        if (current == id && iconHeader) {
            page.Line("<img src=\"images/%s_click.png\" width=\"220\" height=\"%d\" id=\"%s\" name=\"%s\" />", id,
                height, id, id);
            continue;
        }
        if (current == id) {
            page.Line("<img src=\"images/%s_click.png\" width=\"220\" height=\"%d\" />", id, height);
            continue;
        }
        CString out, in;
        out.Format("images/%s_out.png", id);
        in.Format("images/%s_in.png", id);
        WriteRolloverImage(page, id, out.GetString(), in.GetString(), 220, height);
    }
    // The learning analysis, which the icon header offers in its row, ends the column under the main-menu band.
    if (!iconHeader)
        WriteRolloverImage(page, "btn_ana", "images/left_ana_out.png", "images/left_ana_in.png", 220, 60);
    page.Line("</div>");
    page.Line("<div class=\"nav_space\"></div>");
}

// The title band's minimise and close buttons.
void WriteMinimiseAndClose(PageFile& page)
{
    page.Write("<div class=\"min_close\">");
    WriteRolloverImage(page, "btn_min", "images/btn_min_out.png", "images/btn_min_in.png", 22, 22);
    page.Write("</div><div class=\"min_close\">");
    WriteRolloverImage(page, "btn_close", "images/btn_close_out.png", "images/btn_close_in.png", 22, 22);
    page.Line("</div>");
}

// The icon header of the random-paper page and the history.
void WriteIconHeader(PageFile& page)
{
    page.Line(
        "<div class=\"dyxx_top\"><div class=\"top\"><div class=\"obj_name\" %s>%s</div>", kDrag, GetModuleTitle());
    page.Line("<div class=\"dyxx_top_space\" %s></div>", kDrag);
    page.Line("<div class=\"feedback\"><a href=\"#\" id=\"problem\" name=\"problem\">用户反馈</a></div>");
    WriteMinimiseAndClose(page);
    page.Line("</div>");
    // The icon row: back, unit study, the exam hall (this section), favourites and the learning analysis.
    page.Line("<div class=\"dyxx_menu\"><ul>");
    const struct {
        const char* id;
        const char* out;
        const char* in;
    } icons[] = {
        { "btn_return", "images/back_out.png", "images/back_in.png" },
        { "btn_dyxx", "images/xx_out.png", "images/xx_in.png" },
        { "btn_mnkc", "images/mnkc_click.png", "images/mnkc_click.png" },
        { "btn_fav", "images/sc_out.png", "images/sc_in.png" },
        { "btn_ana", "images/fx_out.png", "images/fx_in.png" },
    };
    for (const auto& icon : icons) {
        page.Write("<li>");
        WriteRolloverImage(page, icon.id, icon.out, icon.in, 110, 90);
        page.Line("</li>");
    }
    page.Line("<li class=\"dyxx_menu_space\" %s></li>", kDrag);
    page.Line("<li class=\"dyxx_logo\"><img src=\"images/dyxx_logo.png\" %s /></li>", kDrag);
    page.Line("</ul></div></div>");
}

// A paper's entry of the hall and the history: name, last time, score, review link and start image.
struct PaperEntry {
    CString name;
    const char* titleClass;
    const char* scoreLabel; // "上次成绩： " or "最好成绩： "
    int score;
    bool withDelete;
};

void WritePaperEntry(PageFile& page, const CTest& paper, const PaperEntry& entry)
{
    page.Line("<li><div class=\"%s\">%s</div>", entry.titleClass, entry.name.GetString());
    page.Line("<div class=\"li_time\">%s<br />", LastExamTime(paper).GetString());
    page.Line("%s<strong style=\"color:#0091e5\">%d</strong> 分&nbsp;&nbsp;<span class=\"reviewclick\" "
              "id=\"review%d\" style=\"color:#f10000\">错题复习（%d）</span></div>",
        entry.scoreLabel, entry.score, paper.m_nId, NewestWrongCount(paper));
    page.Write("<div class=\"btn_strat\">");
    if (entry.withDelete)
        page.Write("<div class=\"clear_exa\"><a href=\"#\" class=\"del_test\" id=\"deltest%d\">删除试卷</a></div>",
            paper.m_nId);
    const char* colour = paper.m_nKind == CTest::kSimulated || IsRandomPaper(paper) ? "blue" : "red";
    CString id, out, in;
    id.Format("test%d", paper.m_nId);
    out.Format("images/starttest_%s_out.png", colour);
    in.Format("images/starttest_%s_in.png", colour);
    page.Write("<a href=\"#\" onmouseout=\"MM_swapImgRestore()\" onmouseover=\"MM_swapImage('%s','','%s',1)\">",
        id.GetString(), in.GetString());
    page.Line("<img src=\"%s\" name=\"%s\" id=\"%s\" class=\"btn_starttest\" width=\"100\" height=\"35\" "
              "border=\"0\" /></a></div></li>",
        out.GetString(), id.GetString(), id.GetString());
}

// Opens a mock-exam page: its head, its header (the main-menu band, or the icon header) and the section
// column with current pressed, up to the start of the right column; false when the file could not be made.
bool OpenMockExamPage(PageFile& page, const PageHead& head, std::string_view current, bool iconHeader)
{
    if (!page.Open())
        return false;
    WritePageStart(page, head);
    if (iconHeader)
        WriteIconHeader(page);
    else
        WriteListTitleBand(page);
    page.Line("<div class=\"dyxx_main\">");
    WriteMockExamNavigation(page, current, iconHeader);
    page.Write("<div class=\"m_right\">");
    return true;
}

constexpr std::initializer_list<const char*> kMockExamScripts { "jquery-1.7.1.min.js", "rollover.js", "menu.js",
    "lists.js" };
constexpr std::initializer_list<const char*> kMockExamPreload { "images/left_mnkc_in.png", "images/left_random_in.png",
    "images/left_hist_in.png", "images/left_error_in.png", "images/starttest_blue_in.png",
    "images/starttest_red_in.png" };

// The seat and ID numbers as the learner typed them, safe inside markup.
CString Typed(const CString& text) { return HtmlEscape(text); }

// The title row of an exam item's page: its number among the paper's, and the minimise and close buttons.
void WriteExamItemTitle(PageFile& page, int item, int items)
{
    page.Write("<div class=\"testitem_title\"><span %s>第%s题&nbsp;&nbsp;共%d题</span>", kDrag,
        ItemNumeral(item).GetString(), items);
    WriteMinimiseAndClose(page);
    page.Line("</div>");
}

struct ExamItemButton {
    const char* id;
    const char* label;
    const char* extraClass = nullptr;
};

void WriteExamItemButtons(PageFile& page, std::initializer_list<ExamItemButton> buttons)
{
    page.Line("<div class=\"testitem_btn\">");
    for (const ExamItemButton& button : buttons) {
        CString classes = button.extraClass ? CString("testBtn ") + button.extraClass : CString("testBtn");
        page.Line("<input type=\"button\" class=\"%s\" id=\"%s\" name=\"%s\" value=\"%s\" />", classes.GetString(),
            button.id, button.id, button.label);
    }
    page.Line("</div>");
}

// The remaining time of the exam in the field the window exchanges as "lefttime", counted down on the page
// each minute (the exam panel's clock, which hands the paper in at the deadline, runs on while the page
// shows), and the page's end.
void WriteExamItemEnd(PageFile& page, const CString& timeLeft)
{
    page.Line("<div class=\"testitem_time\"><input type=\"text\" id=\"lefttime\" name=\"lefttime\" "
              "readonly=\"readonly\" value=\"%s\" /></div>",
        timeLeft.GetString());
    page.Line("</div>");
    page.Line("<script type=\"text/javascript\">");
    page.Line("window.setInterval(function () { var t = document.getElementById('lefttime'); "
              "var m = parseInt(t.value.replace(/[^0-9]/g, ''), 10); "
              "if (m > 0) t.value = t.value.replace(/[0-9]+/, String(m - 1)); }, 60000);");
    page.Line("</script>");
    page.Line("</body>");
    page.Line("</html>");
}

} // namespace

// ---- The hall, the random-paper page and the history

void CStudioDlg::WriteMockExamHallPage()
{
    PageFile page(".mnkc.htm");
    if (!OpenMockExamPage(page,
            { .charset = "GB2312",
                .title = "morvath",
                .styleSheets = { "style.css", "morvath.css" },
                .scripts = kMockExamScripts,
                .preload = kMockExamPreload },
            "left_mnkc", false))
        return;
    page.Line("<div class=\"mnkc_list\"><ul>");
    if (m_pCurKM) {
        for (const auto& paper : m_pCurKM->m_tests) {
            if (OnHall(*paper))
                WritePaperEntry(page, *paper,
                    { paper->m_szName, paper->m_nKind == CTest::kRefined ? "li_title1" : "li_title2", "上次成绩： ",
                        BestScore(*paper, true), false });
        }
    }
    page.Line("</ul><div class=\"holdHeight\"></div></div></div>");
    page.Line("</div>");
    WriteFooter(page, kVersion);
    page.Line("<div class=\"relativeDiv\"><div class=\"mnkctoback\" id=\"btn_return\">返&nbsp;&nbsp;回</div></div>");
    WriteDocumentEnd(page);
    page.Show(*this);
}

void CStudioDlg::WriteRandomPaperPage()
{
    PageFile page(".random.htm");
    if (!OpenMockExamPage(page,
            { .charset = "GB2312",
                .title = "morvath",
                .styleSheets = { "style.css", "morvath.css" },
                .scripts = { "rollover.js", "lists.js" },
                .preload = { "images/randomstart_in.png" } },
            "left_random", true))
        return;
    page.Line("<div class=\"sj_main\">");
    page.Line("<div class=\"sj_img\"><img src=\"images/sjsjsm_text.png\" width=\"180\" height=\"30\" /></div>");
    page.Line("<div class=\"sj_title\"><div class=\"title_l\"></div><div class=\"title_r\">试题说明</div></div>");
    page.Line("<div class=\"sj_text1\">随机试卷是从所有题库中随机抽出40道题生成一套试卷。试题紧扣最新考试大纲，涵盖所有"
              "考点，您可以反复进行测试，提前熟悉考试环境。</div>");
    page.Line("<div class=\"sj_text2\">随机试卷和模拟试卷完全一样，每套试卷有40道题，考试时间为50分钟，考试结束后自动评"
              "分，您可以通过测试把握真实水平。</div>");
    page.Line("<div class=\"sj_title\"><div class=\"title_l\"></div><div class=\"title_r\">保存位置</div></div>");
    page.Line("<div class=\"sj_text2\">生成的随机试卷保存在“历史随机试卷”中，但最多保存10套。您可以在“历史随机试卷”中删"
              "除任意一套或者多套随机试卷，删除后，该套随机试卷的历史信息将无法进行查询。</div>");
    page.Write("<div class=\"sjbtn_start\">");
    WriteRolloverImage(page, "btn_randomstart", "images/randomstart_out.png", "images/randomstart_in.png", 120, 40);
    page.Line("</div>");
    page.Line("</div></div></div>");
    WritePageEnd(page, kVersion);
    page.Show(*this);
}

void CStudioDlg::WriteRandomHistoryPage()
{
    PageFile page(".hist.htm");
    if (!OpenMockExamPage(page,
            { .charset = "GB2312",
                .title = "hist",
                .styleSheets = { "style.css", "morvath.css" },
                .scripts = { "rollover.js", "lists.js" },
                .preload = kMockExamPreload },
            "left_hist", true))
        return;
    page.Line("<div class=\"mnkc_list\"><ul>");
    int number = 0;
    if (m_pCurKM) {
        for (const auto& paper : m_pCurKM->m_tests) {
            if (!IsRandomPaper(*paper))
                continue;
            CString name;
            name.Format("随机试卷%d", ++number);
            // The stored results are points out of 100: the best of them is shown as it is.
            WritePaperEntry(page, *paper, { name, "li_title2", "最好成绩： ", BestScore(*paper, false), true });
        }
    }
    if (number == 0)
        page.Line("<img src=\"images/noExercsise_title.png\" class=\"sjsj_noexerimg\" />");
    page.Line("</ul><div class=\"holdHeight\"></div></div></div>");
    page.Line("</div>");
    WritePageEnd(page, kVersion);
    page.Show(*this);
}

// The wrong-question book: the questions marked wrong, filtered by their review state, become the window's
// question list, which the book's review then walks.
void CStudioDlg::WriteErrorBookPage()
{
    m_questionList.clear();
    int reviewed = 0;
    for (CTM* record : g_tmList) {
        if (!record->m_bError)
            continue;
        bool done = record->m_errStatus != 0;
        if ((m_errFilter == 1 && done) || (m_errFilter == 2 && !done))
            continue;
        if (!record->m_pZSD) {
            AfxMessageBox("知识点为空!");
            return;
        }
        m_questionList.push_back(record);
        reviewed += done;
    }
    int listed = int(m_questionList.size());

    PageFile page(".error.htm");
    if (!OpenMockExamPage(page,
            { .charset = "GB2312",
                .title = "Morvath-错题复习",
                .styleSheets = { "style.css", "morvath.css" },
                .scripts = kMockExamScripts,
                .preload = { "images/left_mnkc_in.png", "images/left_random_in.png", "images/left_hist_in.png",
                    "images/search_in.png", "images/cleartm_in.png", "images/startstudy_in.png" } },
            "left_error", false))
        return;
    // The search box has no command behind it: the book is searched by nothing.
    WriteFilterRow(page, "other",
        { { "rb_error_all", "全部(%d题)", listed }, { "rb_error_notreview", "未复习(%d题)", listed - reviewed },
            { "rb_error_reviewed", "已复习(%d题)", reviewed } },
        m_errFilter, { { "searchsapce" }, "name=\"input\"", "Image33" });
    page.Line("<div style=\"width:758px;height:40px;margin:0 auto;\"><img src=\"images/th_head.png\" width=\"758\" "
              "height=\"40\" /></div>");
    if (m_questionList.empty()) {
        page.Line("<div class=\"nowrongtm\"><img src=\"images/nowrongtm_title.png\" /></div>");
    } else {
        page.Line(
            "<div class=\"box_table\"><table class=\"mytable\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\">");
        WriteQuestionRows(
            page, m_questionList, "content", "td", [](const CTM& record) { return record.m_errStatus != 0; });
        page.Line("</table></div>");
    }
    page.Line("<div class=\"other\">");
    page.Line("<div class=\"starttoback\" id=\"btn_return\">返&nbsp;&nbsp;回</div>");
    page.Write("<div class=\"clearE\">");
    WriteRolloverImage(page, "btn_clearerror", "images/cleartm_out.png", "images/cleartm_in.png", 70, 30);
    page.Line("</div>");
    page.Write("<div class=\"starttostudy\">");
    // The start picture's id is not the command's: its own click starts the review at the marked row.
    WriteRolloverImage(page, "btn_error_start1", "images/startstudy_out.png", "images/startstudy_in.png", 120, 40,
        "btn_error_start", "window.external.JSMoveTo(selitem);");
    page.Line("</div>");
    page.Line("</div>");
    page.Line("</div>");
    page.Line("</div>");
    WritePageEnd(page, kVersion);
    page.Show(*this);
}

// ---- The way into an exam

void CStudioDlg::WriteExamLoginPage()
{
    PageFile page(".login.htm");
    if (!page.Open())
        return;
    WritePageStart(page,
        { .charset = "gb2312",
            .title = "login",
            .styleSheets = { "test_style.css" },
            .scripts = {},
            .preload = {},
            .bodyAttributes = "oncontextmenu='return false' ondragstart='return false' onselectstart ='return "
                              "false' onselect='document.selection.empty()' bgcolor=\"#008081\"" });
    page.Line("<div class=\"land\"><div class=\"land_space\"></div>");
    page.Line("<div class=\"land_text\">");
    page.Line(
        "<input type=\"text\" name=\"edit_zuowei\" id=\"edit_zuowei\" value=\"%s\" />", Typed(m_seat).GetString());
    page.Line("<input type=\"text\" name=\"edit_sfz\" id=\"edit_sfz\" value=\"%s\" />", Typed(m_idNumber).GetString());
    page.Line("</div>");
    page.Line("<div class=\"land_btn\">");
    page.Line("<a href=\"#\"><img src=\"images/btn_login_land.png\" name=\"btn_login\" id=\"btn_login\" width=\"88\" "
              "height=\"36\" border=\"0\" /></a>");
    page.Line("<a href=\"#\"><img src=\"images/btn_login_back.png\" name=\"btn_loginexit\" id=\"btn_loginexit\" "
              "width=\"88\" height=\"36\" border=\"0\" /></a>");
    page.Line("</div></div>");
    page.Line("</body>");
    page.Line("</html>");
    page.Show(*this);
}

void CStudioDlg::WriteExamLoadingPage()
{
    PageFile page(".loading.htm");
    if (!page.Open())
        return;
    WriteXhtmlStart(page);
    page.Line("<head>");
    page.Line("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\" />");
    page.Line("<title>等待载入</title>");
    page.Line("<link href=\"test_style.css\" rel=\"stylesheet\" type=\"text/css\" />");
    // The bar grows in ten steps of 200 ms to 688 pixels and stops there.
    page.Line("<script type=\"text/javascript\">");
    page.Line("var number = 1;");
    page.Line("function grow() { number += 68; if (number == 681) number = 688; if (number <= 688) "
              "document.getElementById('wl').style.width = number + 'px'; }");
    page.Line("window.setInterval('grow()', 200);");
    page.Line("</script>");
    page.Line("</head>");
    page.Line("<body oncontextmenu='return false' ondragstart='return false' onselectstart ='return false' "
              "onselect='document.selection.empty()' bgcolor=\"#008081\">");
    page.Line("<div class=\"wait\">");
    page.Line("<div class=\"wait_text1\"><li>考生</li><li>%s</li><li>2131274</li></div>", Typed(m_seat).GetString());
    std::int64_t now = CurrentTime();
    LocalTime at = ToLocalTime(now);
    page.Line("<div class=\"wait_text2\"><li>%s</li><li>%s</li><li>%04d%02d%02d1</li><li>%s</li></div>",
        ModuleTitleOrId(25).GetString(), Typed(m_idNumber).GetString(), at.year, at.month, at.day,
        FormatLocalTime(now).c_str());
    page.Line("<div class=\"wait_loading\" id=\"wl\"></div>");
    page.Line("</div>");
    page.Line("</body>");
    page.Line("</html>");
    page.Show(*this);
}

// ---- The exam screen

void CStudioDlg::WriteExamBannerPage()
{
    PageFile page(".TestPlay.htm");
    if (!page.Open())
        return;
    page.Line("<html xmlns=\"http://www.w3.org/1999/xhtml\">   ");
    page.Line("<head>  ");
    // The page names its character set, so that the font's name reads right in any browser.
    page.Line("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\" />");
    page.Line("</head> ");
    page.Line("<style type=\"text/css\">   ");
    page.Line("</style>");
    page.Line("<body  oncontextmenu='return false' ondragstart='return false' onselectstart ='return false' "
              "onselect='document.selection.empty()'  "
              "style=\"background:#000000;overflow:hidden;font-size:12.0pt;font-family:宋体\" >  ");
    page.Line("</body> ");
    page.Line("</html> ");
    page.Show(*this);
}

// The page of an exam's text item: the question, its answer fields, the item counter and the exam's
// buttons (previous, next, mark, question list, calculator, candidate data and hand-in).
void CStudioDlg::WriteExamTextPage()
{
    static constexpr const char* kPages[] = { nullptr, ".testsingle.htm", ".testmulti.htm", ".testfill.htm" };
    if (!m_pCurTM || m_pCurTM->m_nLeix < 1 || m_pCurTM->m_nLeix > 3)
        return;
    PageFile page(kPages[m_pCurTM->m_nLeix]);
    if (!page.Open())
        return;
    const CTestTM* item = CurrentPaperItem();
    WritePageStart(page,
        { .charset = "GBK",
            .title = "考试",
            .styleSheets = { "test_style.css" },
            .scripts = { "rollover.js" },
            .preload = {} });
    page.Line("<div class=\"testitem\">");
    WriteExamItemTitle(page, m_curItem, int(m_questionList.size()));
    page.Line("<div class=\"testitem_ques\"><textarea readonly=\"readonly\">%s</textarea></div>",
        m_pCurTM->m_strTmDesc.GetString());
    page.Line("<ul class=\"testitem_ans\">");
    if (m_pCurTM->m_nLeix == 3) {
        size_t blanks = std::clamp<size_t>(SplitAtNbsp(m_pCurTM->m_strKey).size(), 1, 6);
        for (size_t blank = 1; blank <= blanks; ++blank)
            page.Line("<li>%zu.&nbsp;<input type=\"text\" name=\"key%zu\" id=\"key%zu\" /></li>", blank, blank, blank);
    } else {
        std::vector<CString> options = SplitAtNbsp(m_pCurTM->m_strOptions);
        for (size_t option = 1; option <= ChoiceCount(options); ++option) {
            const char* text = options[option - 1].GetString();
            if (m_pCurTM->m_nLeix == 2)
                page.Line("<li><input type=\"checkbox\" name=\"ans%zu\" id=\"ans%zu\" value=\"off\" />%s</li>", option,
                    option, text);
            else
                page.Line("<li><input type=\"radio\" name=\"answer\" id=\"answer%zu\" value=\"%zu\" />%s</li>", option,
                    option, text);
        }
    }
    page.Line("</ul>");
    WriteExamItemButtons(page,
        { { "btn_prevtm", "上一题" }, { "btn_nexttm", "下一题" },
            { "btn_identify", "标 记", item && item->m_nMark == 2 ? "bjBtn_click" : "bjBtn" },
            { "btn_select", "选 题" }, { "btn_compute", "计算器" }, { "btn_ksxx", "考生信息" },
            { "btn_jiaojuan", "交卷" } });
    m_leftTime = ExamTimeLeft();
    WriteExamItemEnd(page, m_leftTime);
    page.Show(*this);
}

void CStudioDlg::WriteExamRealTaskPage()
{
    if (!m_pCurTM || !m_pCurTest)
        return;
    PageFile page(".testrealtm.htm");
    if (!page.Open())
        return;
    WritePageStart(page,
        { .charset = "GBK",
            .title = "考试",
            .styleSheets = { "test_style.css" },
            .scripts = { "rollover.js" },
            .preload = {} });
    page.Line("<div class=\"testitem\">");
    WriteExamItemTitle(page, m_curItem, int(m_questionList.size()));
    // What the item is worth on the paper's scale of 100, as the item list and the score page count it.
    std::vector<int> worths = RealItemWorths(*m_pCurTest);
    int worth = m_curItem >= 1 && m_curItem <= int(worths.size()) ? worths[size_t(m_curItem - 1)] : 0;
    page.Line("<div class=\"testitem_paper\">%s&nbsp;&nbsp;试卷文件：%s&nbsp;&nbsp;本题分值：<span "
              "id=\"itemworth\">%d</span>分</div>",
        m_pCurTest->m_szName.GetString(), m_pCurTest->m_strFile.GetString(), worth);
    // The task's "<BR>" marks are its line breaks.
    CString task = m_pCurTM->m_strTmDesc;
    task.Replace("<BR>", "\r\n");
    page.Line("<div class=\"testitem_ques\"><textarea readonly=\"readonly\" name=\"tmdesc\">%s</textarea></div>",
        HtmlEscape(task).GetString());
    // Where the answers go: the checkers read the files saved there when the paper is handed in.
    page.Line("<div class=\"testitem_folder\">考生文件夹：<span id=\"examroot\">%s</span><br />"
              "请在考生文件夹中打开本题的文件，按要求操作后保存；交卷时自动阅卷。</div>",
        HtmlEscape(ExamRoot()).GetString());
    WriteExamItemButtons(page,
        { { "btn_prevtm", "上一题" }, { "btn_nexttm", "下一题" }, { "btn_open", "打开考生文件夹" },
            { "btn_select", "选 题" }, { "btn_ksxx", "考生信息" }, { "btn_jiaojuan", "交卷" } });
    m_leftTime = ExamTimeLeft();
    WriteExamItemEnd(page, m_leftTime);
    page.Show(*this);
}

CString CStudioDlg::ExamTimeLeft() const
{
    if (!m_pExamPanel || !m_bExamRunning)
        return {};
    return LeftTimeText(MinutesLeft(m_pExamPanel->m_tDeadline, CHtmlPopupDlg::ClockNow()));
}

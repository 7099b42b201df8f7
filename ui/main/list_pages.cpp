// CStudioDlg: the list pages the practice player starts from: the unit study ".dyxx.htm" with its chapter,
// mastery and search filters and the favourites ".fav.htm", with the favourites' and the error book's
// commands (the error book's page is one of the exam hall's).

#include "ui/main/list_pages.h"

#include "data/contact.h"
#include "data/course_records.h"
#include "data/km.h"
#include "data/learner_store.h"
#include "data/record_database.h"
#include "platform/wnd/cwinapp.h"
#include "state/globals.h"
#include "ui/dialogs/html_popup_dlg.h"
#include "ui/main/page_file.h"
#include "ui/main/studio_dlg.h"

#include <cstdlib>
#include <string_view>

namespace {

// Told to the learner when WriteUnitStudyPage meets a question without its knowledge point.
constexpr const char kNoKnowledgePoint[] = "知识点为空!";
// Added to the title band's pictures: pressing the mouse on one calls the host window through
// window.external.
constexpr const char kDrag[] = "onmousedown=\"window.external.onmousedown();\"";

// Any status other than 0 counts as mastered. The favourites keep a status of their own, so a
// question can be mastered in the unit study and still be unreviewed as a favourite.
bool Mastered(const CTM& record) { return record.m_status != 0; }
bool FavouriteReviewed(const CTM& record) { return record.m_favStatus != 0; }

// Whether a question passes the unit study's search text: a text that starts with a number other than 0
// names a question id, any other text is looked for in the question's text.
bool MatchesSearch(const CTM& record, const CString& match)
{
    // No search text lets every question through.
    if (match.IsEmpty())
        return true;
    // atoi reads leading digits and ignores what follows, so "1070" and "1070 abc" both name
    // question 1070, and "2015年" names question 2015 instead of being looked for in the text. A
    // text without leading digits, or "0", gives 0 and falls through to the text search.
    int id = std::atoi(match.GetString());
    if (id != 0)
        return id == record.m_nId;
    // A plain substring search that distinguishes upper and lower case.
    return record.m_strTmDesc.view().find(match.view()) != std::string_view::npos;
}

// The list page's table head picture, then its table or, when the list is empty, the empty picture.
void WriteQuestionTable(PageFile& page, const std::vector<CTM*>& list, const char* tableDiv, const char* rowClass,
    const char* cellClass, bool (*done)(const CTM&))
{
    // The table's class follows from the block's: "box_table" of the unit study takes mytable, any
    // other block takes youtable. The string_view compares the characters; comparing the two
    // pointers would not be reliable.
    page.Line("<div class=\"%s\"><table class=\"%s\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\">", tableDiv,
        std::string_view(tableDiv) == "box_table" ? "mytable" : "youtable");
    WriteQuestionRows(page, list, rowClass, cellClass, done);
    page.Line("</table></div>");
}

// The favourites' page: filters with the search box, the list or its empty picture, and the buttons.
bool WriteFavouritesFile(CStudioDlg& dialog)
{
    // Counted over m_questionList, which WriteFavoritesPage must have filled before this runs.
    // With five favourites listed and two of them reviewed, the three labels read 5, 3 and 2.
    int reviewed = 0;
    for (const CTM* record : dialog.m_questionList)
        reviewed += FavouriteReviewed(*record);
    int listed = int(dialog.m_questionList.size());

    PageFile page(".fav.htm");
    if (!page.Open())
        return false;
    WritePageStart(page,
        { .charset = "GB2312",
            .title = "Morvath-单元学习",
            .styleSheets = { "style.css", "newExerPlayStyle.css", "morvath.css" },
            .scripts = { "jquery-1.7.1.min.js", "rollover.js", "menu.js", "lists.js" },
            .preload = { "images/min_in.png", "images/close_in.png", "images/back_in.png", "images/xx_in.png",
                "images/mn_in.png", "images/sc_in.png", "images/fx_in.png", "images/clearexercise_in.png",
                "images/toreview_in.png" } });
    WriteListTitleBand(page);
    page.Line("<div class=\"fav_main\">");
    // The search box has no command behind it: the favourites are searched by nothing.
    WriteFilterRow(page, "other2",
        { { "rb_fav_all", "全部(%d题)", listed }, { "rb_fav_notreview", "未复习(%d题)", listed - reviewed },
            { "rb_fav_reviewed", "已复习(%d题)", reviewed } },
        dialog.m_favFilter, { { "searchsapce", "searchsapce2" }, "name=\"input\"", "Image33" });
    page.Line("<div class=\"fav_center\">");
    page.Line("<div class=\"youtabletitle\"><img src=\"images/fav_title.png\" width=\"979\" height=\"40\" /></div>");
    // With nothing to list, a picture takes the place of the table, under the same title picture.
    if (dialog.m_questionList.empty())
        page.Line("<div class=\"nofav\"><img src=\"images/nofav_title.png\" /></div>");
    else
        WriteQuestionTable(page, dialog.m_questionList, "tmfav_table", "conthh", "ttd", FavouriteReviewed);
    page.Line("</div>");
    page.Line("<div class=\"fav_bot\">");
    page.Line("<div class=\"starttoback\" id=\"btn_return\">返&nbsp;&nbsp;回</div>");
    page.Write("<div class=\"starttostudy\">");
    // The start picture's id is not the command's: its own click starts the review at the marked row.
    WriteRolloverImage(page, "btn_startreview1", "images/btn_startreview_out.png", "images/btn_startreview_in.png", 120,
        40, "btn_startreview", "window.external.JSMoveTo(selitem);");
    page.Line("</div>");
    page.Write("<div class=\"clearE\">");
    // This id is the one OnFavoritesCommand answers by opening the clearing popup.
    WriteRolloverImage(page, "btn_clearfav", "images/cleartm_out.png", "images/cleartm_in.png", 70, 30);
    page.Line("</div>");
    page.Line("</div>");
    page.Line("</div>");
    WritePageEnd(page);
    page.Show(dialog);
    return true;
}

} // namespace

// ---- Shared page blocks

void WritePageStart(PageFile& page, const PageHead& head)
{
    // Writes everything up to and including the opening body tag. The caller adds the content and
    // must close the document with WritePageEnd, or with WriteDocumentEnd when it wants no
    // standard footer.
    page.Line("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
              "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">");
    page.Line("<html xmlns=\"http://www.w3.org/1999/xhtml\">");
    page.Line("<head>");
    page.Line("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=%s\" />", head.charset);
    page.Line("<title>%s</title>", head.title);
    // The order given is kept, and it matters: between rules of equal weight the later sheet wins.
    // The unit study puts style.css after newExerPlayStyle.css, the favourites put it before.
    for (const char* sheet : head.styleSheets)
        page.Line("<link href=\"%s\" rel=\"stylesheet\" type=\"text/css\" />", sheet);
    // Scripts run in the order listed, so jQuery has to come before the scripts that use it. The
    // names are relative to the js folder.
    for (const char* script : head.scripts)
        page.Line("<script type=\"text/javascript\" src=\"./js/%s\"></script>", script);
    page.Line("</head>");
    // Builds the argument list for the onload call: the first picture gets only its quotes, each
    // later one a comma in front. An empty list leaves a call without arguments.
    std::string preload;
    for (const char* picture : head.preload)
        preload += std::string(preload.empty() ? "'" : ",'") + picture + "'";
    page.Line("<body %s onload=\"MM_preloadImages(%s)\">", head.bodyAttributes, preload.c_str());
}

void WriteFooter(PageFile& page, const char* version)
{
    page.Write("<div class=\"footer_dy\">");
    // A null version leaves the text block out altogether; an empty string would still write an
    // empty block.
    if (version)
        page.Write("<div class=\"text1\">%s</div>", version);
    WriteContactInfo(page.Stream());
    page.Line("</div>");
}

void WriteDocumentEnd(PageFile& page)
{
    page.Line("</body>");
    page.Line("</html>");
}

// The footer has to come first, since WriteDocumentEnd closes the body it belongs to.
void WritePageEnd(PageFile& page, const char* version)
{
    WriteFooter(page, version);
    WriteDocumentEnd(page);
}

// The id goes into both the hover call and the picture's id, so the swap finds its picture even
// when name gives the picture another name. The unit study's start picture, for example, has the
// id btn_exer_start1 and the name btn_exer_start. Without a name the id is used for both.
void WriteRolloverImage(PageFile& page, const char* id, const char* out, const char* in, int width, int height,
    const char* name, const char* onclick)
{
    page.Write(
        "<a href=\"#\" onmouseout=\"MM_swapImgRestore()\" onmouseover=\"MM_swapImage('%s','','%s',1)\">", id, in);
    page.Write("<img src=\"%s\" name=\"%s\" width=\"%d\" height=\"%d\" border=\"0\" id=\"%s\"", out, name ? name : id,
        width, height, id);
    // The script is placed between double quotes as it stands, so it must not contain any itself.
    // Null writes no handler.
    if (onclick)
        page.Write(" onclick=\"%s\"", onclick);
    page.Line(" /></a>");
}

// Both list pages share this band. Its three cells fill the table's width: 230 + 446 + 324 = 1000.
void WriteListTitleBand(PageFile& page)
{
    page.Line("<div class=\"dyxx_top\"><table width=\"1000\" height=\"70\" border=\"0\" cellspacing=\"0\" "
              "cellpadding=\"0\"><tr>");
    page.Line("<td width=\"230\"><img src=\"images/dyxx_logo.png\" %s /></td>", kDrag);
    page.Line("<td width=\"446\"><img src=\"images/playtitle.png\" %s /></td>", kDrag);
    page.Write("<td width=\"324\"><div class=\"feedback\"><a href=\"#\" id=\"mainmenu\" name=\"mainmenu\" "
               "_t_nav=\"downmenu\">主菜单</a></div>");
    page.Write("<div class=\"min_close\">");
    WriteRolloverImage(page, "btn_min", "images/btn_min_out.png", "images/btn_min_in.png", 22, 22);
    page.Write("</div><div class=\"min_close\">");
    WriteRolloverImage(page, "btn_close", "images/btn_close_out.png", "images/btn_close_in.png", 22, 22);
    page.Line("</div><div class=\"userinfo\">&nbsp;</div></td>");
    page.Line("</tr></table></div>");
    // The hidden menu stands outside the band's table. It is paired with the main menu link by the
    // shared _t_nav value.
    page.Line("<div class=\"navigation-down\"><div id=\"downmenu\" class=\"nav-down-menu menu-1\" "
              "style=\"display: none;\" _t_nav=\"downmenu\"><div class=\"navigation-down-inner\"><dl>");
    page.Line("<dd><a href=\"#\" id=\"btn_help\" name=\"btn_help\">软件帮助</a></dd>");
    // The same id as the back button at the foot of the list pages.
    page.Line("<dd><a href=\"#\" id=\"btn_return\" name=\"btn_return\">返回首页</a></dd>");
    page.Line("</dl></div></div></div>");
}

// A button's place in the list is its filter value: the first stands for 0, the second for 1, the
// third for 2. Callers must therefore keep the order that the command handlers use when they turn
// an id into a filter. A filter beyond the last button leaves none marked.
void WriteFilterRow(PageFile& page, const char* rowClass, std::initializer_list<FilterButton> buttons, int filter,
    const SearchBox& search)
{
    page.Line("<div class=\"%s\">", rowClass);
    int value = 0;
    for (const FilterButton& button : buttons) {
        // All the buttons share the name rb_filter, which makes them one group in which the
        // browser allows a single choice.
        page.Write("<input type=\"radio\" class=\"input_style\" name=\"rb_filter\" id=\"%s\"%s />", button.id,
            value == filter ? " Checked" : "");
        page.Write("<div class=\"input_text\">");
        // The label is itself the format string and takes the count, so it needs exactly one %d:
        // "全部(%d题)" with 12 gives 全部(12题).
        page.Write(button.label, button.count);
        page.Line("</div>");
        ++value;
    }
    for (const char* spacer : search.spacers)
        page.Line("<div class=\"%s\"></div>", spacer);
    // The search field's attributes are inserted as written, so each page decides the id and name
    // of its own field.
    page.Write("<div class=\"search\"><input type=\"text\" %s class=\"search_input\" /><div class=\"search_img\">",
        search.input);
    WriteRolloverImage(page, search.button, "images/search_out.png", "images/search_in.png", 60, 30);
    page.Line("</div></div>");
    page.Line("</div>");
}

void WriteQuestionRows(PageFile& page, const std::vector<CTM*>& list, const char* rowClass, const char* cellClass,
    bool (*done)(const CTM&))
{
    // The catalogue's texts are course content with their own markup: they stand in the cells as written.
    for (size_t row = 0; row < list.size(); ++row) {
        const CTM& record = *list[row];
        // The row's position in the list, counted from 0, identifies it to the page's script and
        // to the host: the first row is tr0 and passes 0 to both clk and JSMoveTo. The numbers fit
        // the list only in the order in which it was written.
        page.Line("<tr class=\"%s\" id=\"tr%zu\" onclick=\"clk(%zu)\" ondblclick=\"window.external.JSMoveTo('%zu');\">",
            rowClass, row, row, row);
        // The cell classes are the prefix with the column's number, so "td" gives td1 to td4 and
        // "ttd" gives ttd1 to ttd4. The done function decides between the yes and no pictures,
        // which lets one row writer serve both mastery and review.
        page.Line("<td class=\"%s1\"><img src=\"images/%s.png\" width=\"12\" height=\"12\" /></td>", cellClass,
            done(record) ? "yes" : "no");
        page.Line("<td class=\"%s2\">%s</td>", cellClass, record.m_strNo.GetString());
        page.Line("<td class=\"%s3\">%s</td>", cellClass, record.m_strZsdDesc.GetString());
        page.Line("<td class=\"%s4\">%s</td>", cellClass, record.m_strTmDesc.GetString());
        page.Line("</tr>");
    }
}

// ---- The unit study

int CStudioDlg::WriteUnitStudyPage(int)
{
    // The favourites page fills this same member, so the list is rebuilt from the catalogue on
    // each call and holds what the page written last was made from.
    m_questionList.clear();
    int mastered = 0;
    for (CTM* record : g_tmList) {
        // The three filters narrow one another, and 0 or an empty text switches one off. Here 0
        // stands for all chapters.
        if (m_chapterFilter != 0 && m_chapterFilter != record->m_nZjId)
            continue;
        if (!MatchesSearch(*record, m_match))
            continue;
        // Filter 1 keeps the questions not yet mastered, filter 2 the mastered ones, and 0 keeps
        // both.
        if ((m_masteryFilter == 1 && Mastered(*record)) || (m_masteryFilter == 2 && !Mastered(*record)))
            continue;
        // The check comes after the filters, so only a question that would be listed can stop the
        // page. It then stops the whole page, not just its own row, and the one shown before
        // stays.
        if (!record->m_pZSD) {
            AfxMessageBox(kNoKnowledgePoint);
            return 0;
        }
        // Adds 1 for a mastered question and 0 for any other. With ten questions listed and four
        // of them mastered, the filter labels read 10, 6 and 4.
        mastered += Mastered(*record);
        m_questionList.push_back(record);
    }
    int listed = int(m_questionList.size());

    PageFile page(".dyxx.htm");
    if (!page.Open())
        return 1;
    WritePageStart(page,
        { .charset = "GB2312",
            .title = "Morvath-单元学习",
            .styleSheets = { "newExerPlayStyle.css", "style.css", "morvath.css" },
            .scripts = { "jquery-1.7.1.min.js", "rollover.js", "menu.js", "lists.js" },
            .preload = { "images/min_in.png", "images/close_in.png", "images/back_in.png", "images/xx_in.png",
                "images/mn_in.png", "images/sc_in.png", "images/fx_in.png", "images/starttostudy_in.png" } });
    WriteListTitleBand(page);
    page.Line("<div class=\"dyxx_main\">");
    page.Line("<div class=\"m_left\"><ul>");
    const char* selected = "style=\"background-color:#f2faff;border-right:1px solid #f2faff;\"";
    // The picture and the text carry the same id, so a click on either reaches OnChapterFilter as
    // chapter 0, which is all chapters.
    page.Line("<li class=\"all_dy\" %s><img src=\"images/all_dy.png\" id=\"chapter0\" />"
              "<div class=\"ExerChapter1\" id=\"chapter0\">全部单元</div></li>",
        m_chapterFilter == 0 ? selected : "");
    // Without a current course the column holds only the entry for all chapters.
    if (m_pCurKM) {
        // Counted up before use, so the first chapter is 1 and takes images/1.png; 0 is left to
        // the entry for all chapters.
        int position = 0;
        for (const auto& chapter : m_pCurKM->m_chapters) {
            ++position;
            bool current = position == m_chapterFilter;
            page.Line("<li%s%s><img src=\"images/%d.png\" width=\"20\" height=\"20\" />"
                      "<div class=\"%s\" id=\"chapter%d\">%s</div></li>",
                current ? " id=\"selecteditem\" " : "", current ? selected : "", position,
                current ? "ExerChapterSelected" : "ExerChapter", chapter->m_nId, chapter->m_strName.GetString());
        }
    }
    page.Line("</ul></div>");
    page.Line("<div class=\"m_right\">");
    // The order must match OnChapterFilter, which sets 0 for all, 1 for not mastered and 2 for
    // mastered.
    WriteFilterRow(page, "other",
        { { "rb_exer_all", "全部(%d题)", listed }, { "rb_exer_notmaster", "未掌握(%d题)", listed - mastered },
            { "rb_exer_mastered", "已掌握(%d题)", mastered } },
        m_masteryFilter, { { "searchsapce" }, "id=\"match\" name=\"match\"", "btn_exer_search" });
    page.Line("<img src=\"images/th_head.png\" width=\"758\" height=\"40\" />");
    // An empty result still gets its table, just without rows; only the favourites page has a
    // picture for that case.
    WriteQuestionTable(page, m_questionList, "box_table", "content", "td", Mastered);
    page.Line("<div class=\"other\"><div class=\"searchspace\"></div><div class=\"searchspace\"></div>");
    page.Line("<div class=\"starttoback\" id=\"btn_return\">返&nbsp;&nbsp;回</div>");
    page.Write("<div class=\"starttostudy\">");
    // As on the other list pages, the start picture's own click starts the player at the row the learner
    // marked, or at the first.
    WriteRolloverImage(page, "btn_exer_start1", "images/startstudy_out.png", "images/startstudy_in.png", 120, 40,
        "btn_exer_start", "window.external.JSMoveTo(selitem);");
    page.Line("</div></div>");
    page.Line("</div>");
    page.Line("</div>");
    WritePageEnd(page);
    page.Show(*this);
    return 0;
}

// The click's form of the same command. The int parameter of the other one is unused and only
// tells the two overloads apart. The click is reported as handled even when the page could not be
// written.
HRESULT CStudioDlg::WriteUnitStudyPage(const HtmlElement&)
{
    WriteUnitStudyPage(0);
    return S_OK;
}

// Turns a click on the unit study page into filter values and writes the page anew. A new chapter
// drops both the mastery filter and the search text, a new mastery choice keeps the chapter, and a
// search keeps both.
HRESULT CStudioDlg::OnChapterFilter(const HtmlElement& element)
{
    std::string_view id = element.id.view();
    if (id.find("chapter") != std::string_view::npos) {
        // The page's fields are read into the members before the search text is emptied. In the
        // opposite order the transfer could bring the typed text back.
        UpdateData(TRUE);
        // Seven is the length of "chapter", so "chapter12" gives 12. The bare word has no number
        // behind it and gives 0, all chapters.
        m_chapterFilter = id.size() > 7 ? std::atoi(element.id.GetString() + 7) : 0;
        m_masteryFilter = 0;
        m_match.Empty();
    } else if (id == "rb_exer_all" || id == "rb_exer_notmaster" || id == "rb_exer_mastered") {
        UpdateData(TRUE);
        m_masteryFilter = id == "rb_exer_all" ? 0 : id == "rb_exer_notmaster" ? 1 : 2;
        m_match.Empty();
    } else if (id == "btn_exer_search") {
        // The transfer alone does the work here: the new search text is in place when the page is
        // rebuilt.
        UpdateData(TRUE);
    } else {
        // An id that is none of these leaves the filters and the page untouched.
        return 1;
    }
    WriteUnitStudyPage(0);
    return 1;
}

// ---- The favourites and the error book

int CStudioDlg::WriteFavoritesPage(int)
{
    m_questionList.clear();
    for (CTM* record : g_tmList) {
        if (!record->m_bFavorite)
            continue;
        // Filter 1 keeps the favourites still to be reviewed, filter 2 the reviewed ones. This is
        // the favourites' own status, not the mastery shown in the unit study.
        if ((m_favFilter == 1 && record->m_favStatus) || (m_favFilter == 2 && !record->m_favStatus))
            continue;
        m_questionList.push_back(record);
    }
    // Turns success into 0 and failure into 1, as WriteUnitStudyPage reports them.
    return WriteFavouritesFile(*this) ? 0 : 1;
}

HRESULT CStudioDlg::WriteFavoritesPage(const HtmlElement&)
{
    WriteFavoritesPage(0);
    return S_OK;
}

HRESULT CStudioDlg::OnBtnMyError(const HtmlElement&)
{
    WriteErrorBookPage();
    return S_OK;
}

HRESULT CStudioDlg::OnFavoritesCommand(const HtmlElement& element)
{
    std::string_view id = element.id.view();
    if (id == "rb_fav_all" || id == "rb_fav_notreview" || id == "rb_fav_reviewed") {
        // These values follow the order of the buttons that WriteFavouritesFile passes to
        // WriteFilterRow.
        m_favFilter = id == "rb_fav_all" ? 0 : id == "rb_fav_notreview" ? 1 : 2;
        WriteFavoritesPage(0);
    } else if (id == "btn_clearfav") {
        // Nothing is cleared at this point; the popup opens first, and ClearFavorites is the step
        // that removes the marks.
        CHtmlPopupDlg::OpenCentred(*this, CHtmlPopupDlg::kNoticeSize, &CHtmlPopupDlg::WriteClearFavoritesPage, true);
    } else if (id == "btn_startreview") {
        PlayListFrom(kListFavourites, 1);
    }
    return 0;
}

HRESULT CStudioDlg::OnErrorBookCommand(const HtmlElement& element)
{
    std::string_view id = element.id.view();
    if (id == "rb_error_all" || id == "rb_error_notreview" || id == "rb_error_reviewed") {
        // The same three values as for the favourites, kept in a member of its own so that each
        // list remembers its filter.
        m_errFilter = id == "rb_error_all" ? 0 : id == "rb_error_notreview" ? 1 : 2;
        WriteErrorBookPage();
    } else if (id == "btn_clearerror") {
        CHtmlPopupDlg::OpenCentred(*this, CHtmlPopupDlg::kNoticeSize, &CHtmlPopupDlg::WriteClearErrorsPage, true);
    }
    return 0;
}

// Takes the marks from the questions in m_questionList, which are those listed last. The page is
// rebuilt only at the end, because rebuilding refills that very list.
void CStudioDlg::ClearFavorites()
{
    for (CTM* record : m_questionList)
        record->m_bFavorite = 0;
    // The learner cleared the list: lines the file kept for questions the catalogue no longer has go too.
    DropUnknownLearnerLines(LearnerPart::Favorites);
    // Saved after the marks are gone and the unknown lines dropped, so that one save covers both
    // changes.
    SaveLearnerState();
    m_favFilter = 0;
    WriteFavoritesPage(0);
}

void CStudioDlg::ClearErrorBook()
{
    // The book's file and the exam attempts' wrong questions go as one change. When the rows cannot be
    // cleared the learner is told and the book stays as it is.
    ClearErrorBookMarks(m_questionList);
    // Back to all entries, so the rebuilt page is not narrowed by the earlier choice.
    m_errFilter = 0;
    WriteErrorBookPage();
}

// One back command for several pages, tried from the most particular to the most general: a score
// page that LeaveScorePage deals with, then the video page, then the start screen.
HRESULT CStudioDlg::OnBtnReturn(const HtmlElement&)
{
    if (LeaveScorePage())
        return S_OK;
    // Find gives -1 when the text is absent, so any other value means the video page is showing.
    // It has its own way back and must not fall through to Refresh, which would replace the page
    // and reset the unit study's filters.
    if (m_strCurrentUrl.Find(".videoplay.htm") != -1) {
        ReturnFromVideo();
        return S_OK;
    }
    Refresh();
    return S_OK;
}

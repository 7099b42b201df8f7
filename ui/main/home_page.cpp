// The start screen ".index.html" of the main window, and the export of the questions' demonstration
// offsets.

#include "ui/main/studio_dlg.h"

#include "data/contact.h"
#include "data/course_records.h"
#include "state/globals.h"
#include "state/session_log.h"
#include "ui/main/page_file.h"

#include <algorithm>
#include <array>

namespace {

// An image button: a picture inside a link, its hover picture swapped in under the pointer.
struct ImageButton {
    // Serves as the link target for the hover swap, the picture's name and id, and the stem of
    // both its files: btn_fav gives images/btn_fav_out.png at rest and images/btn_fav_in.png under
    // the pointer.
    const char* id;
    // Width and height alike, in pixels, so the pictures are square.
    int size;
    // Inline CSS for the picture. An empty string means no style attribute; it must not be null,
    // because WriteButton reads its first character.
    const char* style;
};

constexpr ImageButton kMinimise { "btn_min", 22, "" };
constexpr ImageButton kClose { "btn_close", 22, "" };
constexpr ImageButton kUnitStudy { "btn_dyxx", 200, "" };
constexpr ImageButton kMockExams { "btn_mnkc", 200, "" };
// WriteBody names these four entries one by one in its preload list, so a button added here needs
// an entry there too, or its hover picture is not preloaded.
constexpr std::array<ImageButton, 4> kIconRow { {
    { "btn_fav", 72, "" },
    { "btn_myerror", 72, "" },
    { "btn_update", 72, "padding-top:4px;" },
    { "btn_help", 72, "padding-top:4px;" },
} };

void WriteButton(PageFile& page, const ImageButton& button)
{
    page.Write("<a href=\"#\" onmouseout=\"MM_swapImgRestore()\" "
               "onmouseover=\"MM_swapImage('%s','','images/%s_in.png',1)\">",
        button.id, button.id);
    // The last three arguments form the optional style attribute: its opening, its value and its
    // closing quote. For btn_fav all three are empty; for btn_update they add padding-top:4px; to
    // the picture.
    page.Write("<img src=\"images/%s_out.png\" name=\"%s\" width=\"%d\" height=\"%d\" border=\"0\" id=\"%s\"%s%s%s />",
        button.id, button.id, button.size, button.size, button.id, *button.style ? " style=\"" : "", button.style,
        *button.style ? "\"" : "");
    page.Write("</a>");
}

void WriteHead(PageFile& page)
{
    page.Line("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
              "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">");
    page.Line("<html xmlns=\"http://www.w3.org/1999/xhtml\">");
    page.Line("<head>");
    page.Line("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=GB2312\" />");
    page.Line("<title>Morvath</title>");
    page.Line("<link href=\"style.css\" rel=\"stylesheet\" type=\"text/css\" />");
    page.Line("<link href=\"morvath.css\" rel=\"stylesheet\" type=\"text/css\" />");
    page.Line("<script type=\"text/javascript\" src=\"./js/jquery-1.7.1.min.js\"></script>");
    // A conditional comment: Internet Explorer 6 loads the script, while other browsers take the
    // whole line for a comment.
    page.Line("<!--[if IE 6]><script type=\"text/javascript\" src=\"images/iepngfx.js\"></script><![endif]-->");
    page.Line("<script type=\"text/javascript\" src=\"./js/rollover.js\"></script>");
    page.Line("<script type=\"text/javascript\" src=\"./js/menu.js\"></script>");
    page.Line("</head>");
}

void WriteBody(PageFile& page)
{
    // Collects the hover pictures as a quoted, comma-separated argument list that starts
    // 'images/btn_min_in.png','images/btn_close_in.png'. The quotes are single because the list
    // stands inside a double-quoted onload attribute.
    std::string preload;
    for (const ImageButton* button :
        { &kMinimise, &kClose, &kUnitStudy, &kMockExams, &kIconRow[0], &kIconRow[1], &kIconRow[2], &kIconRow[3] })
        preload += std::string(preload.empty() ? "" : ",") + "'images/" + button->id + "_in.png'";
    // These handlers suppress the browser's context menu, dragging and text selection, so that the
    // page behaves like a window's surface and not like a document.
    page.Line("<body oncontextmenu='return false' ondragstart='return false' onselectstart ='return false' "
              "onselect='document.selection.empty()' onload=\"MM_preloadImages(%s)\">",
        preload.c_str());
    // This block stays open across the title band, the menu and both button areas; it is closed
    // just before the footer, which stands outside it.
    page.Line("<div class=\"main\">");

    // The title band: the window is dragged by its empty cells and pictures.
    constexpr const char* kDrag = "onmousedown=\"window.external.onmousedown();\"";
    // The cells add up to the table's width: 200 + 200 + 496 + 60 + 22 + 22 = 1000. A change to
    // one width has to be taken from another.
    page.Line("<table width=\"1000\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\">");
    page.Line("<tr height=\"22\">");
    page.Line("<td width=\"200\"></td>");
    page.Line("<td width=\"200\" %s></td>", kDrag);
    page.Line("<td width=\"496\" %s></td>", kDrag);
    page.Line("<td width=\"60\"><div class=\"feedback\"><a href=\"#\" id=\"mainmenu\" name=\"mainmenu\" "
              "_t_nav=\"downmenu\">主菜单</a></div></td>");
    page.Write("<td width=\"22\">");
    WriteButton(page, kMinimise);
    page.Line("</td>");
    page.Write("<td width=\"22\"><div class=\"min_close\">");
    WriteButton(page, kClose);
    page.Line("</div></td>");
    page.Line("</tr>");
    page.Line("</table>");
    page.Line("<table width=\"1000\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\">");
    page.Line("<tr height=\"78\">");
    page.Line("<td width=\"200\"></td>");
    page.Line("<td width=\"200\"><img src=\"images/dyxx_logo.png\" %s /></td>", kDrag);
    page.Line("<td width=\"450\"><img src=\"images/kmtitle.png\" %s /></td>", kDrag);
    page.Line("<td width=\"150\"></td>");
    page.Line("</tr>");
    page.Line("</table>");

    // The menu starts hidden. Its _t_nav value is the same as that of the main menu link in the
    // title band, which pairs the two.
    page.Line("<div class=\"navigation-down\">");
    page.Line("<div id=\"downmenu\" class=\"nav-down-menu menu-1\" style=\"display: none;\" _t_nav=\"downmenu\">");
    page.Line("<div class=\"navigation-down-inner\">");
    page.Line("<dl style=\"margin-left: 20px;\">");
    page.Line("<dd><a href=\"#\" id=\"btn_help\" name=\"btn_help\">软件帮助</a></dd>");
    page.Line("<dd><a href=\"#\" id=\"btn_return\" name=\"btn_return\">返回首页</a></dd>");
    page.Line("</dl>");
    page.Line("</div>");
    page.Line("</div>");
    page.Line("</div>");

    page.Line("<div class=\"t_space\" %s></div>", kDrag);

    page.Line("<div class=\"center_box\"><div class=\"center\">");
    page.Line("<table width=\"1000\" height=\"200\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\">");
    page.Line("<tr>");
    page.Line("<td width=\"200\"></td>");
    page.Write("<td width=\"200\">");
    WriteButton(page, kUnitStudy);
    page.Line("</td>");
    page.Line("<td width=\"200\"></td>");
    page.Write("<td width=\"200\">");
    WriteButton(page, kMockExams);
    page.Line("</td>");
    page.Line("<td width=\"200\"></td>");
    page.Line("</tr>");
    page.Line("</table>");
    page.Line("</div></div>");

    page.Line("<div class=\"f_space\"><div class=\"yx_icon\">");
    page.Line("<ul>");
    // The order of kIconRow is the order of the icons on the page.
    for (const ImageButton& button : kIconRow) {
        page.Write("<li>");
        WriteButton(page, button);
        page.Line("</li>");
    }
    page.Line("</ul>");
    page.Line("</div></div>");
    page.Line("</div>");

    page.Write("<div class=\"footer_dy\">");
    // The contact text is written straight to the page's stream, between the opening and closing
    // of the footer block.
    WriteContactInfo(page.Stream());
    page.Line("</div>");
    page.Line("</body>");
    page.Line("</html>");
}

// The offset the demonstration adds to a question's script points, by question id.
POINT ExportedOffset(int questionId)
{
    // The search is linear, so the ids need not stay sorted, but the array's size must follow the
    // number of ids. Question 1320 is found and gets (0, -10); question 1322 is not and gets (-1,
    // -6).
    static constexpr std::array<int, 17> kRaised { 1070, 1102, 1170, 1178, 1320, 1321, 1429, 1432, 1459, 1543, 1554,
        1556, 1560, 1586, 1593, 1612, 1616 };
    if (std::find(kRaised.begin(), kRaised.end(), questionId) != kRaised.end())
        return POINT { 0, -10 };
    return POINT { -1, -6 };
}

} // namespace

// Returns the main window to its start screen and drops the unit study's search text, mastery
// filter and chapter filter, so that the next unit study lists every question again. The filters
// of the favourites and the error book are left as they are.
void CStudioDlg::Refresh()
{
    m_match.Empty();
    m_masteryFilter = 0;
    m_chapterFilter = 0;

    PageFile page(".index.html");
    // The filters are already reset by now; a failed open only means that no new page is written
    // or shown.
    if (!page.Open(PageFile::kFileCreateFailed))
        return;
    WriteHead(page);
    WriteBody(page);
    // Shown last, once the document is complete down to its closing tags.
    page.Show(*this);
    WriteLog("CStudioDlg::Refresh()!");
}

// Writes one line for each question of the catalogue, in catalogue order, as id:x,y. Question 1070
// becomes 1070:0,-10 and question 1071 becomes 1071:-1,-6. If the file cannot be opened the result
// is -1, a failure code as an HRESULT.
HRESULT CStudioDlg::OnBtnNews(const HtmlElement&)
{
    PageFile file(".tmpos.txt");
    if (!file.Open(PageFile::kFileCreateFailed))
        return -1;
    for (const CTM* record : g_tmList) {
        POINT offset = ExportedOffset(record->m_nId);
        file.Line("%d:%d,%d", record->m_nId, offset.x, offset.y);
    }
    return 0;
}

/*
 * Writes the HTML shell that surrounds the content of the information pages. WriteInfoPage
 * assembles a whole page from it and calls back for the content, while the single pieces can also
 * be called directly by a page with another layout. The pieces depend on one another through open
 * elements: WriteInfoHead opens the html element, WriteInfoBody opens the body, and
 * WriteInfoFooter closes both. They therefore have to be called in the order head, body, header,
 * content, footer.
 */
#include "ui/info/info_frame.h"

#include "data/contact.h"
#include "ui/main/page_file.h"

#include <array>
#include <string>

namespace {

// A ready-made attribute for the two header images; window.external leads from the page's script
// to the object that the hosting window offers it.
constexpr const char* kDrag = "onmousedown=\"window.external.onmousedown();\"";

struct NavButton {
    // Compared with InfoPage::button to find the page's own button, so the two spellings have to
    // match exactly.
    const char* id;
    const char* picture; // "rjjs": images/rjjs_out.png, _in.png, _click.png
    // In pixels; the width is 220 for each button and is set in WriteNavigation.
    int height;
};
// The order here is the order down the column. "btn_return" belongs to none of the InfoPage
// constants, so it is never shown pressed on their pages.
constexpr std::array<NavButton, 5> kNavButtons { {
    { "btn_rjjs", "rjjs", 59 },
    { "btn_ksjs", "ksjs", 60 },
    { "btn_ksdg", "ksdg", 60 },
    { "btn_cjwt", "cjwt", 60 },
    { "btn_return", "return", 60 },
} };

// A picture button in a link: its hover picture swaps in under the pointer.
void WriteSwapButton(PageFile& page, const char* id, const char* normal, const char* hover, int width, int height)
{
    // The id serves as the target of MM_swapImage and as the name and id of the image; these have
    // to agree for the swap to reach this picture.
    page.Write(
        "<a href=\"#\" onmouseout=\"MM_swapImgRestore()\" onmouseover=\"MM_swapImage('%s','','%s',1)\">", id, hover);
    page.Write("<img src=\"%s\" name=\"%s\" width=\"%d\" height=\"%d\" border=\"0\" id=\"%s\" /></a>", normal, id,
        width, height, id);
}

// The left column; the page's own button shows its pressed picture and does not change under the pointer.
void WriteNavigation(PageFile& page, const char* ownButton)
{
    page.Line("<Div class=\"nav_left\">");
    for (const NavButton& button : kNavButtons) {
        // Compares the text, not the pointers. With ownButton "btn_ksjs" that entry uses
        // images/ksjs_click.png for both states, so hovering changes nothing, while "btn_rjjs"
        // gets rjjs_out.png and rjjs_in.png.
        std::string own = std::string(ownButton) == button.id ? "click" : "";
        std::string normal = std::string("images/") + button.picture + (own.empty() ? "_out.png" : "_click.png");
        std::string hover = std::string("images/") + button.picture + (own.empty() ? "_in.png" : "_click.png");
        page.Write("<li>");
        WriteSwapButton(page, button.id, normal.c_str(), hover.c_str(), 220, button.height);
        page.Line("</li>");
    }
    page.Line("<div class=\"nav_space\"></div>");
    page.Line("</Div><!--m_left结束-->");
}

} // namespace

void WriteInfoHead(PageFile& page, const char* title, const std::function<void(PageFile&)>& extraScript,
    std::initializer_list<const char*> extraFiles)
{
    // Has to be the first output of the page, since content before the document type can put the
    // browser into quirks mode.
    page.Line("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
              "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">");
    page.Line("<html xmlns=\"http://www.w3.org/1999/xhtml\">");
    page.Line("<head>");
    page.Line("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=GB2312\" />");
    page.Line("<title>%s</title>", title);
    page.Line("<link href=\"style.css\" rel=\"stylesheet\" type=\"text/css\" />");
    page.Line("<script type=\"text/javascript\">");
    page.Line("<!--");
    WriteImageSwapFunctions(page);
    // The leading slashes make the end of the HTML comment a JavaScript comment, so the script
    // engine skips it.
    page.Line("//-->");
    // The default is an empty function, and calling an empty std::function throws.
    if (extraScript)
        extraScript(page);
    page.Line("</script>");
    // The main menu's drop-down opens under the pointer as on the other pages of the window.
    page.Line("<script type=\"text/javascript\" src=\"./js/jquery-1.7.1.min.js\"></script>");
    // Comes after jQuery, so that jQuery is already defined when this script runs.
    page.Line("<script type=\"text/javascript\" src=\"./js/menu.js\"></script>");
    for (const char* file : extraFiles)
        page.Line("<script type=\"text/javascript\" src=\"%s\"></script>", file);
    page.Line("</head>");
}

void WriteInfoBody(PageFile& page, std::initializer_list<const char*> preload)
{
    std::string list;
    // Builds the quoted argument list: a.png and b.png become 'a.png','b.png'. An empty list
    // leaves the call without arguments.
    for (const char* picture : preload)
        list += std::string(list.empty() ? "'" : ",'") + picture + "'";
    // The handlers returning false switch off the context menu, dragging and text selection, so
    // that the page behaves like a window rather than a document.
    page.Line("<body oncontextmenu='return false' ondragstart='return false' onselectstart ='return false' "
              "onselect='document.selection.empty()' onload=\"MM_preloadImages(%s)\">",
        list.c_str());
}

void WriteInfoBody(PageFile& page)
{
    // The second argument selects the overload above, so this is not a recursion.
    WriteInfoBody(page,
        { "images/min_in.png", "images/close_in.png", "images/back_in.png", "images/xx_in.png", "images/mn_in.png",
            "images/sc_in.png", "images/fx_in.png", "images/starttostudy_in.png", "images/clearexercise_in.png",
            "images/erared_in.png", "images/exablue_in.png", "images/rjjs_in.png", "images/ksjs_in.png",
            "images/ksdg_in.png", "images/cjwt_in.png" });
}

void WriteInfoHeader(PageFile& page)
{
    // The three cells of the header table are 230, 446 and 324 pixels wide, 1000 together;
    // widening one means narrowing another to keep that total.
    page.Line("<div class=\"dyxx_top\">");
    page.Line("<table height=70px><tr>");
    page.Line(
        "<td width=\"230px\" align=\"right\" valign=\"center\"><img src=\"images/dyxx_logo.png\" alt=\"\" %s /></td>",
        kDrag);
    page.Line(
        "<td width=\"446px\" align=\"right\" valign=\"center\"><img src=\"images/playtitle.png\" alt=\"\" %s /></td>",
        kDrag);
    page.Write("<td width=\"324px\" valign=\"top\"><div style=\"float:right\">");
    page.Write(
        "<div class=\"feedback\"><a href=\"#\" name=\"mainmenu\" id=\"mainmenu\" _t_nav=\"downmenu\">主菜单</a></div>");
    page.Write("<div class=\"min_close\">");
    WriteSwapButton(page, "btn_min", "images/btn_min_out.png", "images/btn_min_in.png", 22, 22);
    page.Write("</div><div class=\"min_close\">");
    WriteSwapButton(page, "btn_close", "images/btn_close_out.png", "images/btn_close_in.png", 22, 22);
    page.Line("</div></div><div class=\"userinfo\">&nbsp;</div></td>");
    page.Line("</tr></table>");
    // The "_t_nav" value here equals the one on the main menu link above and this block's id, so a
    // renaming has to cover all three.
    page.Line("<div class=\"navigation-down\"><div id=\"downmenu\" class=\"nav-down-menu menu-1\" "
              "style=\"display: none;\" _t_nav=\"downmenu\"><div class=\"navigation-down-inner\">");
    page.Line("<dl style=\"margin-left:20px;\">");
    page.Line("<dd><a href=\"#\" title=\"\" id=\"btn_help\">软件帮助</a></dd>");
    page.Line("<dd><a href=\"#\" title=\"\" id=\"btn_return\">返回首页</a></dd>");
    page.Line("</dl></div></div></div>");
    page.Line("</div>");
}

void WriteInfoFooter(PageFile& page)
{
    page.Write("<div class=\"footer_dy\"><div class=\"text1\">软件版本V2015</div>");
    WriteContactInfo(page.Stream());
    page.Line("</div>");
    page.Line("</body>");
    page.Write("</html>");
}

// Opens four nested elements before the content and closes them in reverse order after it. The
// callback runs once, before this function returns, and has to close each element it opens, or the
// closing tags below would end the wrong ones.
bool WriteInfoPage(CDHtmlDialog& dialog, const InfoPage& info, const std::function<void(PageFile&)>& content)
{
    PageFile page(info.fileName);
    if (!page.Open(PageFile::kCreateFailed))
        return false;
    WriteInfoHead(page, info.title);
    WriteInfoBody(page);
    WriteInfoHeader(page);
    page.Line("<div class=\"dyxx_main\">");
    WriteNavigation(page, info.button);
    page.Line("<div class=\"m_right\"><div class=\"sj_main\">");
    page.Line("<div class=\"sj_img\"><img src=\"%s\" width=\"119\" height=\"30\" /></div>", info.titleImage);
    page.Line("<div class=\"help_scroll\">");
    // Called without a test, so content must hold a function.
    content(page);
    page.Line("</div><!--help_scroll -->");
    page.Line("</div>");
    page.Line("</div><!--m_right结束-->");
    page.Line("</div><!--main结束-->");
    WriteInfoFooter(page);
    // Comes after the footer, so that the browser gets a complete document.
    page.Show(dialog);
    return true;
}

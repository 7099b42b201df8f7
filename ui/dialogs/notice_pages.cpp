// CHtmlPopupDlg: the pieces every panel page is made of, the notices and confirmations with the buttons
// every page may carry (btn_ok, btn_close, btn_return, btn_submit), the problem report, the video page
// and the mini exam icon.

#include "ui/dialogs/html_popup_dlg.h"

#include "data/contact.h"
#include "platform/base/profile.h"
#include "state/globals.h"
#include "state/settings.h"
#include "ui/main/page_file.h"

namespace {

// The tip page of showtip. Its name holds none of the page names the buttons test, so its button only
// closes it.
constexpr const char kTipPage[] = ".tip.htm";
// The video page of the side panel, a name of its own so that no other page overwrites it.
constexpr const char kVideoPage[] = ".videodemo.htm";
constexpr const char kDragStrip[] = "onmousedown=\"window.external.onmousedown();\"";

struct NoticeButton {
    const char* id;
    const char* picture;
    const char* hoverPicture;
};
constexpr NoticeButton kOk { "btn_ok", "images/btn_tipsim_sure_out.png", "images/btn_tipsim_sure_in.png" };
constexpr NoticeButton kCancel { "btn_close", "images/btn_tipsim_off_out.png", "images/btn_tipsim_off_in.png" };

void WriteNoticeHead(PageFile& page)
{
    WriteXhtmlStart(page);
    WritePageHead(page, "gb2312", "重要提示", "style.css");
    page.Line("</head>");
    WriteQuietBody(page, { "images/btn_tipsim_sure_in.png", "images/btn_tipsim_off_in.png" });
}

void WriteNoticeButtons(PageFile& page, std::initializer_list<NoticeButton> buttons)
{
    page.Line("<div class=\"import_btn\">");
    for (const NoticeButton& button : buttons)
        WriteImageButton(page, button.id, button.picture, button.hoverPicture, 70, 30);
    page.Line("</div>");
}

void WriteDragStripAndCloseMark(PageFile& page)
{
    page.Line("<div class=\"import_close\" %s></div>", kDragStrip);
    page.Line("<div class=\"top_close_img\" id=\"btn_close\"> </div>");
}

// The notice box: drag strip, close mark, the icon and the message, the buttons. text is markup.
bool WriteNotice(CHtmlPopupDlg& panel, const char* fileName, const CString& icon, const CString& text,
    std::initializer_list<NoticeButton> buttons)
{
    PageFile page(fileName);
    if (!page.Open())
        return false;
    WriteNoticeHead(page);
    page.Line("<div class=\"tips_general\">");
    WriteDragStripAndCloseMark(page);
    page.Line("<div class=\"import_space\"></div>");
    page.Write("<div class=\"import_main\">");
    if (!icon.IsEmpty())
        page.Write("<img src=\"%s\" width=\"40\" height=\"40\" />", icon.GetString());
    page.Line("<div class=\"import_maintext\">%s</div></div>", text.GetString());
    page.Line("<div class=\"import_space\"></div>");
    WriteNoticeButtons(page, buttons);
    page.Line("</div>");
    page.Line("</body>");
    page.Line("</html>");
    panel.ShowPage(page);
    return true;
}

// The confirmation without text of its own: its look and question come from the style sheet.
bool WriteBareConfirmation(CHtmlPopupDlg& panel, const char* fileName, const char* spacerEvents)
{
    PageFile page(fileName);
    if (!page.Open())
        return false;
    WriteNoticeHead(page);
    page.Line("<div class=\"tips_import\">");
    WriteDragStripAndCloseMark(page);
    page.Line("<div style=\"height:158px;width:100%%;\"%s></div>", spacerEvents);
    WriteNoticeButtons(page, { kOk, kCancel });
    page.Line("</div>");
    page.Line("</body>");
    page.Line("</html>");
    panel.ShowPage(page);
    return true;
}

// A picture name a page script passes: a plain file name of the images folder, nothing that leaves it.
bool IsPlainFileName(const CString& name)
{
    return !name.IsEmpty() && name.Find('/') == -1 && name.Find('\\') == -1 && name.Find("..") == -1
        && name.FindOneOf("\"<>&'") == -1;
}

// Where the problem reports go: Settings ProblemHost of the settings file, "" when none is set.
CString ProblemHost()
{
    CString host;
    GetPrivateProfileString("Settings", "ProblemHost", "", host, 256, SettingsPath().view());
    return host;
}

} // namespace

// ---- Pieces of every page

void WriteXhtmlStart(PageFile& page)
{
    page.Line("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
              "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">");
    page.Line("<html xmlns=\"http://www.w3.org/1999/xhtml\">");
}

void WritePageHead(PageFile& page, const char* charset, const char* title, const char* styleSheet)
{
    page.Line("<head>");
    page.Line("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=%s\" />", charset);
    page.Line("<title>%s</title>", title);
    page.Line("<script type=\"text/javascript\">");
    page.Line("<!--");
    WriteImageSwapFunctions(page);
    page.Line("//-->");
    page.Line("</script>");
    page.Line("<link href=\"%s\" rel=\"stylesheet\" type=\"text/css\" />", styleSheet);
}

void WriteQuietBody(PageFile& page, std::initializer_list<const char*> preload, const char* extra)
{
    page.Write("<body oncontextmenu=\"return false\" ondragstart=\"return false\" onselectstart=\"return false\" "
               "onselect=\"document.selection.empty()\"%s",
        extra);
    if (preload.size() > 0) {
        page.Write(" onload=\"MM_preloadImages(");
        const char* separator = "";
        for (const char* picture : preload) {
            page.Write("%s'%s'", separator, picture);
            separator = ",";
        }
        page.Write(")\"");
    }
    page.Line(">");
}

void WriteImageButton(
    PageFile& page, const char* id, const char* picture, const char* hoverPicture, int width, int height)
{
    page.Line("<a href=\"#\" onmouseout=\"MM_swapImgRestore()\" onmouseover=\"MM_swapImage('%s','','%s',1)\">"
              "<img src=\"%s\" name=\"%s\" width=\"%d\" height=\"%d\" border=\"0\" id=\"%s\" /></a>",
        id, hoverPicture, picture, id, width, height, id);
}

// ---- Notices and confirmations

bool CHtmlPopupDlg::WriteTipPage(const CString& image, const CString& text)
{
    CString icon = "images/" + (IsPlainFileName(image) ? image : CString("xx.png"));
    return WriteNotice(*this, kTipPage, icon, HtmlEscape(text), { kOk });
}

bool CHtmlPopupDlg::WriteExitPage()
{
    return WriteNotice(*this, ".exit.htm", "images/xx.png", "你确定要关闭程序？", { kOk, kCancel });
}

bool CHtmlPopupDlg::WriteClearFavoritesPage() { return WriteBareConfirmation(*this, ".clearfav.htm", ""); }

bool CHtmlPopupDlg::WriteClearErrorsPage()
{
    return WriteBareConfirmation(*this, ".clearerror.htm", " onmousedown=\"window.external.onmousedown();\"");
}

bool CHtmlPopupDlg::WriteDemoRunningPage()
{
    return WriteNotice(
        *this, ".inslide.htm", "images/gth.png", "当前正在演示，请停止演示或等待演示结束后再切换题目！", { kOk });
}

bool CHtmlPopupDlg::WriteHandInFirstPage()
{
    return WriteNotice(*this, ".needjj.htm", "images/question.png", "", { kOk, kCancel });
}

bool CHtmlPopupDlg::WriteNetworkFailPage()
{
    return WriteNotice(*this, ".verfail1.htm", "images/xx.png", "网络连接失败，无法获取版本信息！", { kOk });
}

bool CHtmlPopupDlg::WriteVersionFailPage()
{
    return WriteNotice(*this, ".verfail2.htm", "images/gth.png", "获取版本信息失败，请与技术支持联系！", { kOk });
}

bool CHtmlPopupDlg::WriteUpToDatePage()
{
    PageFile page(".updatesucc.htm");
    if (!page.Open())
        return false;
    WriteXhtmlStart(page);
    page.Line("<head>");
    page.Line("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\" />");
    page.Line("<title>update</title>");
    page.Line("<link href=\"style.css\" rel=\"stylesheet\" type=\"text/css\" />");
    page.Line("</head>");
    page.Line("<body style=\"width:550px;height:290px;border:0px;\">");
    page.Line("<div class=\"rjsj_bg\">");
    page.Line("<div class=\"rjsj_top\"><div class=\"top_close\"></div><div class=\"top_close_img\" "
              "id=\"btn_close\"></div></div>");
    page.Line("<div class=\"rjsj_main\">");
    page.Line("<li class=\"km\">%s</li>", GetModuleTitle());
    page.Line("<li class=\"bb\">当前题库版本：%d</li>", g_softVer);
    page.Line("<li class=\"newli_text\">已是最新版本，无需升级</li>");
    page.Line("</div>");
    page.Line("<div class=\"rjsj_btn\" id=\"btn_ok\"></div>");
    page.Line("</div>");
    page.Line("</body>");
    page.Line("</html>");
    ShowPage(page);
    return true;
}

bool CHtmlPopupDlg::WriteVideoDemoPage()
{
    PageFile page(kVideoPage);
    if (!page.Open())
        return false;
    WriteXhtmlStart(page);
    page.Line("<head>");
    page.Line("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=GB2312\" />");
    page.Line("<title>Morvath-单元学习</title>");
    page.Line("<link href=\"video.css\" rel=\"stylesheet\" type=\"text/css\" />");
    page.Line("<script type=\"text/javascript\">");
    page.Line("<!--");
    WriteImageSwapFunctions(page);
    // The loading bar grows 5 pixels every 200 ms and stops before it passes 210 pixels.
    page.Line("var number = 1;");
    page.Line("window.setInterval(function () {");
    page.Line("  number += 5;");
    page.Line("  if (number <= 210) document.getElementById('wl').style.width = number + 'px';");
    page.Line("}, 200);");
    page.Line("//-->");
    page.Line("</script>");
    page.Line("</head>");
    WriteQuietBody(page, {});
    page.Line("<div class=\"video_main\">");
    page.Line("<div class=\"video_center\"></div>");
    page.Line("<div class=\"fav_bot\">");
    for (const char* label : { "返&nbsp;&nbsp;回", "停&nbsp;止", "暂&nbsp;停", "播&nbsp;放" })
        page.Line("<div class=\"starttoback\" id=\"btn_return\">%s</div>", label);
    page.Line("<div class=\"wait_loading\" id=\"wl\"></div>");
    page.Line("</div>");
    page.Line("</div>");
    page.Write("<div class=\"footer_dy\"><div class=\"text1\">软件版本V2015</div>");
    WriteContactInfo(page.Stream());
    page.Line("</div>");
    page.Line("</body>");
    page.Line("</html>");
    ShowPage(page);
    return true;
}

bool CHtmlPopupDlg::WriteMinPage()
{
    PageFile page(".min.htm");
    if (!page.Open())
        return false;
    page.Line("<html>");
    page.Line("<head>");
    page.Line("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\" />");
    page.Line("<title>min</title>");
    page.Line("<style type=\"text/css\">");
    page.Line(".min_tips { width:54px; height:58px; background:url(images/Displayitembox.png); }");
    page.Line(".min_tips_over { width:54px; height:58px; background:url(images/Displayitembox_in.png); }");
    page.Line(".min_tips_click { width:54px; height:58px; background:url(images/Displayitembox_click.png); }");
    page.Line("</style>");
    page.Line("<script type=\"text/javascript\">");
    page.Line("function tips_over() { document.getElementById('btn_restore').className = 'min_tips_over'; }");
    page.Line("function tips_click() { document.getElementById('btn_restore').className = 'min_tips_click'; }");
    page.Line("function tips_out() { document.getElementById('btn_restore').className = 'min_tips'; }");
    page.Line("</script>");
    page.Line("</head>");
    WriteQuietBody(page, {}, " style=\"margin:0px;\"");
    page.Line("<div id=\"btn_restore\" class=\"min_tips\" onmouseover=\"tips_over()\" onmouseout=\"tips_out()\" "
              "onclick=\"tips_click()\" onmousedown=\"window.external.onmousedown()\"></div>");
    page.Line("</body>");
    page.Line("</html>");
    ShowPage(page);
    return true;
}

// ---- The problem report

bool CHtmlPopupDlg::WriteProblemReportPage()
{
    PageFile page(".problem.htm");
    if (!page.Open())
        return false;
    CString host = ProblemHost();
    WriteXhtmlStart(page);
    WritePageHead(page, "gb2312", "problem", "style.css");
    // The report goes out without blocking the window and gives up after 15 seconds. Every failure says
    // so in a tip and leaves the form as the learner filled it; only a report the server took closes it.
    page.Line("<script type=\"text/javascript\">");
    page.Line("var reportHost = \"%s\";", HtmlEscape(host).GetString());
    page.Line("function onReloadImg() {");
    page.Line(
        "  if (reportHost) document.getElementById('imgyzm').src = reportHost + '/yzmdraw?' + new Date().getTime();");
    page.Line("}");
    page.Line("function onSend() {");
    page.Line("  var field = function (id) { return encodeURIComponent(document.getElementById(id).value); };");
    page.Line("  var failed = function () { window.external.showtip('xx.png', '问题提交失败！'); };");
    page.Line("  if (!reportHost) { failed(); return false; }");
    page.Line("  var request = new XMLHttpRequest();");
    page.Line("  request.open('POST', reportHost + '/problemyz.jsp', true);");
    page.Line("  request.timeout = 15000;");
    page.Line("  request.setRequestHeader('Content-type', 'application/x-www-form-urlencoded;charset=utf-8');");
    page.Line("  request.onload = function () {");
    page.Line("    if (request.status != 200) { failed(); return; }");
    page.Line("    var code = request.responseText.replace(/^\\s+|\\s+$/g, '');");
    page.Line("    if (code == '0') {");
    page.Line("      window.external.showtip('gth.png', '问题提交成功！');");
    page.Line("      document.getElementById('btn_return').click();");
    page.Line("    } else if (code == '2') window.external.showtip('xx.png', '验证码为空！');");
    page.Line("    else if (code == '3') window.external.showtip('xx.png', '验证码错误！');");
    page.Line("    else failed();");
    page.Line("  };");
    page.Line("  request.onerror = failed;");
    page.Line("  request.ontimeout = failed;");
    page.Line("  request.send('yzm=' + field('yzm') + '&fkinfo=' + field('fkinfo') + '&lxtype=' + field('lxtype')");
    page.Line("      + '&lxnumber=' + field('lxnumber'));");
    page.Line("  return false;");
    page.Line("}");
    page.Line("</script>");
    page.Line("</head>");
    WriteQuietBody(page, { "images/btn_fback_sub_in.png", "images/btn_fback_off_in.png" });
    page.Line("<div class=\"fback_main\">");
    page.Line("<div class=\"top_close\" %s></div><div class=\"top_close_img\" id=\"btn_close\"></div>", kDragStrip);
    page.Line("<div class=\"fback_top_space\"></div>");
    page.Line("<div class=\"fback_textarea\"><textarea id=\"fkinfo\" name=\"fkinfo\"></textarea></div>");
    page.Line("<div class=\"fback_input_space\"></div>");
    page.Line("<div class=\"fback_input\">");
    page.Line("<select id=\"lxtype\" name=\"lxtype\"><option value=\"qq\" selected=\"selected\">QQ</option>"
              "<option value=\"phone\">电话号码</option><option value=\"email\">邮箱</option></select>");
    page.Line("<input type=\"text\" id=\"lxnumber\" name=\"input\" class=\"fback_input1\" />");
    page.Line("<input type=\"text\" id=\"yzm\" class=\"fback_input2\" />");
    page.Line(
        "<div class=\"zc_yzimg\"><img id=\"imgyzm\" src=\"%s\" onclick=\"onReloadImg()\" title=\"点击刷新验证码\" "
        "/></div>",
        host.IsEmpty() ? "images/yzm.png" : HtmlEscape(host + "/yzmdraw").GetString());
    page.Line("</div>");
    page.Line("<div class=\"fback_btn\">");
    page.Line("<a href=\"#\" onclick=\"return onSend()\" onmouseout=\"MM_swapImgRestore()\" "
              "onmouseover=\"MM_swapImage('btn_submit','','images/btn_fback_sub_in.png',1)\"><img "
              "src=\"images/btn_fback_sub_out.png\" name=\"btn_submit\" width=\"90\" height=\"30\" border=\"0\" "
              "id=\"btn_submit\" /></a>");
    page.Line("<a href=\"#\" onmouseout=\"MM_swapImgRestore()\" "
              "onmouseover=\"MM_swapImage('btn_return','','images/btn_fback_off_in.png',1)\"><img "
              "src=\"images/btn_fback_off_out.png\" name=\"btn_return\" width=\"90\" height=\"30\" border=\"0\" "
              "id=\"btn_return\" style=\"margin-left:10px;\" /></a>");
    page.Line("</div>");
    page.Line("</div>");
    page.Line("</body>");
    page.Line("</html>");
    ShowPage(page);
    return true;
}

// ---- window.external showtip

void CHtmlPopupDlg::showtip(const CString& image, const CString& text)
{
    OpenCentred(
        m_owner, kNoticeSize, [&](CHtmlPopupDlg& tip) { return tip.WriteTipPage(image, text); }, true);
}

// ---- The buttons every page may carry

HRESULT CHtmlPopupDlg::OnBtnOk(const HtmlElement&)
{
    if (Shows("clearfav.htm")) {
        ShowWindow(SW_HIDE);
        m_owner.ClearFavorites();
    } else if (Shows("clearerror.htm")) {
        ShowWindow(SW_HIDE);
        m_owner.ClearErrorBook();
    } else if (Shows("exit.htm")) {
        // The program ends once this click is handled: the main window's close would otherwise take this
        // panel down while its page event still runs.
        ShowWindow(SW_HIDE);
        if (CWnd* main = m_owner.OwnerWindow())
            main->PostMessage(WM_CLOSE);
        EndPanel();
        return 0;
    } else if (Shows(".select.htm")) {
        m_owner.SetPanel(PanelRole::Select, nullptr);
    }
    OnOK();
    return 0;
}

HRESULT CHtmlPopupDlg::OnBtnClose(const HtmlElement&)
{
    // The exam's control panel and the practice side panel are not closed this way.
    if (Shows(".control.htm") || Shows(".exerplay_right.htm"))
        return 0;
    // On the exam panel the item grid and the candidate data stand in for the control page: closing them
    // brings the control page back, so the hand-in stays within reach.
    if (m_owner.Panel(PanelRole::Exam) == this) {
        WriteExamControlPage();
        return 0;
    }
    OnOK();
    return 0;
}

HRESULT CHtmlPopupDlg::OnBtnReturn(const HtmlElement&)
{
    if (Shows(".problem.htm")) {
        OnOK();
    } else if (Shows(kVideoPage)) {
        // Back from the video page to the side panel, where the panel stood before.
        SetWindowPos(
            HWND_TOP, m_rcRestore.left, m_rcRestore.top, RectWidth(m_rcRestore), RectHeight(m_rcRestore), SWP_NOZORDER);
        WritePracticePanelPage(m_owner.CurRecord());
    } else if (m_pPaper) {
        WriteExamControlPage();
    }
    return 0;
}

// The report's own script has sent it; the form stays until the server took it, so that a failed send
// loses nothing the learner wrote.
HRESULT CHtmlPopupDlg::OnBtnSubmit(const HtmlElement&) { return 0; }

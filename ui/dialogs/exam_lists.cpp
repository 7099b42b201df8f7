// CHtmlPopupDlg: the question lists ".select.htm" (the exam's item grid inside the exam panel, the exam
// list by part, the practice list), the candidate pages ".ksxx.htm" (the candidate data inside the exam
// panel, the static candidate card) and the candidate notice ".czts.htm".

#include "ui/dialogs/html_popup_dlg.h"

#include "data/course_records.h"
#include "data/paper_points.h"
#include "state/globals.h"
#include "ui/main/page_file.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace {

// A part of an exam list: its name, the points of each of its questions (in tenths) and its items.
struct PaperPart {
    CString name;
    int tenths { 0 };
    int total { 0 };
    std::vector<size_t> items; // positions in the paper, from 0
};

// What a real-file item is answered in, by the thousands of its question id.
const char* ProgramOf(int questionId)
{
    static const char* const kPrograms[]
        = { "Windows XP操作", "Word操作", "PowerPoint操作", "Excel操作", "Internet操作", "Visual FoxPro操作" };
    int family = questionId / 1000;
    return family >= 1 && family <= 6 ? kPrograms[family - 1] : "操作题";
}

// The catalogue gives a paper only its items. A paper of questions is one part: its items share 100 points
// alike, as the hand-in scores them. A paper answered in real files is worth what its items carry, on its
// scale of 100: each run of items of one program and one worth is a part, so that every part can say what
// each of its questions is worth and the parts add up to the paper's 100.
std::vector<PaperPart> PartsOf(const CTest* paper)
{
    if (!paper || paper->m_items.empty())
        return {};
    size_t count = paper->m_items.size();
    if (paper->m_nKind != CTest::kRealExam) {
        PaperPart part { GetModuleTitle(), int(1000 / count), 100, {} };
        for (size_t i = 0; i < count; ++i)
            part.items.push_back(i);
        return { part };
    }
    std::vector<int> worths = RealItemWorths(*paper);
    std::vector<PaperPart> parts;
    for (size_t i = 0; i < count; ++i) {
        const char* program = ProgramOf(paper->m_items[i]->m_nTmId);
        if (parts.empty() || parts.back().name != program || parts.back().tenths != worths[i] * 10)
            parts.push_back({ program, worths[i] * 10, 0, {} });
        parts.back().items.push_back(i);
        parts.back().total += worths[i];
    }
    return parts;
}

// Points given in tenths, as a learner reads them: 24, or 2.5.
CString PointsText(int tenths)
{
    CString text;
    if (tenths % 10 == 0)
        text.Format("%d", tenths / 10);
    else
        text.Format("%d.%d", tenths / 10, tenths % 10);
    return text;
}

// The first line of a text: what the list shows of a real-file item's task.
CString FirstLine(const CString& text)
{
    CString line(text);
    for (const char* end : { "<BR>", "<br>", "\r", "\n" }) {
        int at = line.Find(end);
        if (at >= 0)
            line = line.Left(at);
    }
    line.Trim();
    // "在考生文件夹下的xp_1文件夹中完成以下操作：" leads to the steps the list does not show.
    if (line.view().ends_with("："))
        line = line.Left(line.GetLength() - int(std::string_view("：").size()));
    return line;
}

// The ten-digit archive number the exam panel's candidate data shows.
constexpr const char kArchiveNumber[] = "2015000123";

// The back bar of the item grid and the candidate data: it returns to the control page.
void WriteBackBar(PageFile& page, bool centred)
{
    page.Line("<div style=\"width:100%%;%sheight:25px;text-align:center;margin-top:10px;padding-bottom:14px;"
              "background:url(images/btn_ef_back_out.png) no-repeat;\" onmousedown=\"btn_choicetm_backdown(this)\" "
              "onmouseup=\"btn_choicetm_backup(this)\" nname=\"btn_return\" id=\"btn_return\"></div>",
        centred ? "align:center;" : "");
}

void WriteBackBarScript(PageFile& page)
{
    page.Line("function btn_choicetm_backdown(abc) { abc.style.backgroundImage = "
              "\"url('images/btn_ef_back_click.png')\"; }");
    page.Line(
        "function btn_choicetm_backup(abc) { abc.style.backgroundImage = \"url('images/btn_ef_back_out.png')\"; }");
}

// The head of the exam panel's secondary pages, up to the end of the clock bar's script block.
void WriteExamSubPageHead(PageFile& page, std::int64_t minutes)
{
    WriteXhtmlStart(page);
    WritePageHead(page, "gb2312", "提示框", "test_style.css");
    WriteClockBarScript(page, minutes);
    WriteBackBarScript(page);
}

// The head of the 800 x 600 lists: the jQuery script that colours the rows under the pointer and clicked.
void WriteListHead(PageFile& page)
{
    page.Line("<html>");
    page.Line("<head>");
    page.Line("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=GBK\" />");
    page.Line("<title>选题界面</title>");
    page.Line("<link href=\"js_style.css\" rel=\"stylesheet\" type=\"text/css\" />");
    page.Line("<script type=\"text/javascript\" src=\"jquery.js\"></script>");
    page.Line("<script type=\"text/javascript\">");
    page.Line("$(document).ready(function () {");
    page.Line("  $('li').hover(function () { $(this).addClass('listBg'); }, function () { "
              "$(this).removeClass('listBg'); });");
    page.Line(
        "  $('li').click(function () { $(this).addClass('listBgClick').siblings().removeClass('listBgClick'); });");
    page.Line("  $('.td4').addClass('borderClear');");
    page.Line("  $('tr').hover(function () { $(this).children('td').addClass('trMoveBg'); },");
    page.Line("    function () { $(this).children('td').removeClass('trMoveBg'); });");
    page.Line("  $('tr').click(function () {");
    page.Line("    $(this).siblings().children('td').removeClass('trClickBg');");
    page.Line("    $(this).children('td').addClass('trClickBg');");
    page.Line("  });");
    page.Line("  $('tr:first').unbind();");
    page.Line("});");
    page.Line("</script>");
    page.Line("</head>");
}

void WriteListTop(PageFile& page, const char* title)
{
    page.Line("<body>");
    page.Line("<div class=\"jsselect_box\">");
    page.Line("<div class=\"selTop\"><div class=\"selTop_title\">%s</div><div class=\"selTop_btn\"><input "
              "type=\"button\" class=\"zkzBtn\" id=\"btn_ok\" name=\"btn_ok\" value=\"关 闭\" /></div></div>",
        title);
    page.Line("<div class=\"selBox\">");
}

void WriteOpenButton(PageFile& page, int questionId)
{
    page.Line("<td class=\"td4\"><input type=\"button\" name=\"jstm%d\" id=\"%d\" value=\"打开试题\" "
              "class=\"hbseltm\" /></td>",
        questionId, questionId);
}

const char* DoneText(const CTM* record) { return record && record->m_status != 0 ? "完成" : "未完成"; }

// The tabs and frame of the candidate card and notice.
void WriteCardStart(PageFile& page, const char* title)
{
    page.Line("<html>");
    page.Line("<head>");
    page.Line("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=GBK\" />");
    page.Line("<title>%s</title>", title);
    page.Line("<link href=\"js_style.css\" rel=\"stylesheet\" type=\"text/css\" />");
    page.Line("</head>");
    page.Line("<body>");
    page.Line("<div class=\"logininfor2\"><div class=\"logininfor2_box\">");
    page.Line("<div class=\"inforbox_btn\"><div class=\"btn_nav\"><a href=\"#\" id=\"btn_jsksxx\">考生信息</a></div>"
              "<div class=\"btn_nav\"><a href=\"#\" id=\"btn_jsksxz\">考生须知</a></div><div "
              "class=\"holdHeight\"></div></div>");
}

void WriteCardEnd(PageFile& page)
{
    page.Line("<div class=\"inforboxclose\"><input type=\"button\" class=\"zkzBtn\" id=\"btn_ok\" name=\"btn_ok\" "
              "value=\"关 闭\" /></div>");
    page.Line("</div></div>");
    page.Line("</body>");
    page.Line("</html>");
}

constexpr const char* kExamRoomRules[] = {
    "考生不得携带书籍、资料、手机、电子记事本、计算器等具有存储、计算或通讯功能的设备进入座位；此类物品须放在指定位置，"
    "通讯工具须关闭。在座位上被发现携带通讯工具者，按严重违纪处理，取消本次考试资格。",
    "考生进入考场须在签到表上签名，按编号就座，并将准考证和身份证放在桌面右上角。开考30分钟后仍未登录确认者按缺考处理，"
    "开考30分钟内不得交卷。",
    "考生阅读本须知后输入准考证号，核对计算机显示的姓名，经监考人员确认后等待试卷。",
    "考试期间须经监考人员同意并由工作人员陪同方可离开考场，其他人员不得进入考场。",
    "考生不得询问与考试内容有关的问题；遇有与试题无关的操作问题，可举手示意。",
    "考场内保持安静，不得吸烟、交头接耳、左顾右盼，不得抄袭，不得损坏设备，不得进行与考试无关的操作，尊重并服从工作人员"
    "。",
    "交卷后立即离开考场，不得逗留，不得再次进入考场。",
};

} // namespace

// ---- The item grid and the candidate data inside the exam panel

bool CHtmlPopupDlg::WriteExamItemGridPage()
{
    PageFile page(".select.htm");
    if (!page.Open())
        return false;
    WriteExamSubPageHead(page, MinutesLeft(m_tDeadline, ClockNow()));
    for (const char* colour : { "white", "green", "red" }) {
        page.Line("function click%sdown(abc) { abc.style.backgroundImage = \"url('images/btn_%s_click.png')\"; }",
            colour, colour);
        page.Line("function click%sup(abc) { abc.style.backgroundImage = \"url('images/btn_%s_out.png')\"; }", colour,
            colour);
    }
    page.Line("</script>");
    page.Line("</head>");
    WriteQuietBody(page, { "images/pro_min_click.png", "images/pro_close_click.png", "images/btn_ef_back_click.png" });
    page.Line("<div class=\"chotm_box\">");
    WriteExamTitleBar(page, 0);
    page.Line("<div class=\"chotm_content\">");
    // An item is white until it is opened (from the panel, or on the main window: the first item, one reached
    // from a choice page), then green; red while marked. The grid tells where the learner has been, not
    // whether an answer is right.
    static const char* const kStateColours[] = { "white", "green", "red" };
    for (size_t n = 1; m_pPaper && n <= m_pPaper->m_items.size(); ++n) {
        int state = m_pPaper->m_items[n - 1]->m_nMark;
        const char* colour = kStateColours[state >= 0 && state <= 2 ? state : 0];
        page.Line("<li id=\"tm%d\" class=\"btn_%s_bg\" onmousedown=\"click%sdown(this)\" "
                  "onmouseup=\"click%sup(this)\">%d</li>",
            int(n), colour, colour, colour, int(n));
    }
    page.Line("</div>");
    WriteBackBar(page, true);
    page.Line("</div>");
    WriteClockRow(page);
    page.Line("</body>");
    page.Line("</html>");
    ShowPage(page);
    return true;
}

bool CHtmlPopupDlg::WriteExamCandidatePage()
{
    PageFile page(".ksxx.htm");
    if (!page.Open())
        return false;
    WriteExamSubPageHead(page, MinutesLeft(m_tDeadline, ClockNow()));
    page.Line("</script>");
    page.Line("</head>");
    WriteQuietBody(page, { "images/btn_ef_back_click.png" });
    page.Line("<div class=\"exin_box\">");
    page.Line("<div class=\"pr_top\"><div class=\"prt_text\" onmousedown=\"window.external.onmousedown();\">第%s题 "
              "%s</div><div class=\"prt_btn\"><li><img src=\"images/pro_min_out.png\" id=\"Image2\" width=\"16\" "
              "height=\"16\" /></li><li><img src=\"images/pro_close_out.png\" id=\"Image3\" width=\"16\" "
              "height=\"16\" /></li></div></div>",
        ItemNumeral(m_nCurItem).GetString(), ModuleTitleOrId(24).GetString());
    page.Line("<div class=\"exain_content\"><div class=\"exa_space\"></div><div class=\"exa_text\">");
    page.Line("<li>姓&nbsp;&nbsp;&nbsp;&nbsp;名：考生甲</li>");
    page.Line("<li>座&nbsp;位&nbsp;号：%s</li>", HtmlEscape(m_owner.Seat()).GetString());
    page.Line("<li>场&nbsp;&nbsp;&nbsp;&nbsp;次：23</li>");
    page.Line("<li>档&nbsp案&nbsp;号：%s</li>", kArchiveNumber);
    page.Line("<li>报考科目：%s</li>", ModuleTitleOrId(20).GetString());
    page.Line("<li>身份证号：%s</li>", HtmlEscape(m_owner.IdNumber()).GetString());
    page.Line("</div></div>");
    WriteBackBar(page, false);
    page.Line("</div>");
    WriteClockRow(page);
    page.Line("</body>");
    page.Line("</html>");
    ShowPage(page);
    return true;
}

HRESULT CHtmlPopupDlg::OnBtnSelect(const HtmlElement&)
{
    WriteExamItemGridPage();
    return 0;
}

HRESULT CHtmlPopupDlg::OnBtnKsxx(const HtmlElement&)
{
    WriteExamCandidatePage();
    return 0;
}

// ---- The candidate card and notice

bool CHtmlPopupDlg::WriteCandidateInfoPage()
{
    PageFile page(".ksxx.htm");
    if (!page.Open())
        return false;
    WriteCardStart(page, "考生信息");
    page.Line("<div class=\"inforbox_main\">");
    page.Line("<div class=\"box_mainl\"><li>&nbsp;</li><li>姓名：</li><li>准考证：</li><li>科目：</li></div>");
    page.Line(
        "<div class=\"box_mainc\"><li style=\"border:none;\">&nbsp;</li><li>考生甲</li><li>123456789012345678</li>"
        "<li>Office 2003</li></div>");
    page.Line("<div class=\"box_mainr\"><img src=\"images/head_logo.png\" width=\"120\" height=\"140\" /></div>");
    page.Line("<div class=\"holdHeight\"></div>");
    page.Line("</div>");
    WriteCardEnd(page);
    ShowPage(page);
    return true;
}

bool CHtmlPopupDlg::WriteCandidateNoticePage()
{
    PageFile page(".czts.htm");
    if (!page.Open())
        return false;
    WriteCardStart(page, "");
    page.Line("<div class=\"ksxzbox_main\">");
    int number = 1;
    for (const char* rule : kExamRoomRules)
        page.Line("%d．%s<p>", number++, rule);
    page.Line("</div>");
    WriteCardEnd(page);
    ShowPage(page);
    return true;
}

HRESULT CHtmlPopupDlg::OnBtnJsKsxx(const HtmlElement&)
{
    WriteCandidateInfoPage();
    return 0;
}

HRESULT CHtmlPopupDlg::OnBtnJsKsxz(const HtmlElement&)
{
    WriteCandidateNoticePage();
    return 0;
}

// ---- The exam list by part and the practice list

bool CHtmlPopupDlg::WriteExamSelectPage(int part)
{
    m_pPaper = m_owner.CurTest();
    std::vector<PaperPart> parts = PartsOf(m_pPaper);
    PageFile page(".select.htm");
    if (!page.Open())
        return false;
    int k = parts.empty() ? 0 : std::clamp(part, 1, int(parts.size()));
    WriteListHead(page);
    WriteListTop(page, "模拟考试系统");
    page.Line("<div class=\"selBox_nav\">");
    for (int i = 1; i <= int(parts.size()); ++i) {
        const PaperPart& each = parts[size_t(i - 1)];
        page.Line("<li class=\"btn_jspart  %s\" id=\"part%d\" onclick=\"window.external.showpart('%d');\"><img "
                  "src=\"images/lessen.png\" width=\"9\" height=\"9\" /><div class=\"navTxt "
                  "btn_jspart\">%s（每题%s分，共%d分）"
                  "</div><div class=\"holdHeight btn_jspart\"></div></li>",
            i == k ? "listBgClick" : "", i, i, HtmlEscape(each.name).GetString(), PointsText(each.tenths).GetString(),
            each.total);
    }
    page.Line("</div>");
    page.Line("<div class=\"selBox_content\"><div class=\"selBox_table\"><table cellpadding=\"0\" cellspacing=\"0\">");
    page.Line("<tr class=\"titleBg\"><td class=\"titleBg\"></td><td class=\"td2\">描述</td><td class=\"td3\">标记</td>"
              "<td class=\"td3\">状态</td><td class=\"td4\">打开</td></tr>");
    if (k > 0) {
        // Each row is numbered as its item is in the paper, so that the list and the item pages agree.
        for (size_t position : parts[size_t(k - 1)].items) {
            const CTestTM* item = m_pPaper->m_items[position].get();
            page.Line("<tr><td class=\"titleBg td1\">%d<img src=\"images/arrow.gif\" class=\"Imgsh\" /></td>",
                int(position) + 1);
            page.Line("<td class=\"td2\">%s</td><td class=\"td3\">%s</td><td class=\"td3\">%s</td>",
                ItemDescription(*item).GetString(), item->m_nMark == 2 ? "已标记" : "&nbsp;", DoneText(item->m_pTM));
            WriteOpenButton(page, item->m_nTmId);
            page.Line("</tr>");
        }
    }
    page.Line("</table></div></div>");
    page.Line("</div></div>");
    page.Line("</body>");
    page.Line("</html>");
    ShowPage(page);
    return true;
}

// A question's text as the lists show it; an item answered in real files has no question record, and is
// described by the first line of its task, which names the folder or file it is done in.
CString CHtmlPopupDlg::ItemDescription(const CTestTM& item) const
{
    if (item.m_pTM)
        return item.m_pTM->m_strTmDesc;
    for (const CTM* task : m_owner.QuestionList()) {
        if (task->m_nId == item.m_nTmId)
            return HtmlEscape(FirstLine(task->m_strTmDesc));
    }
    return {};
}

void CHtmlPopupDlg::showpart(const CString& part) { WriteExamSelectPage(std::atoi(part)); }

bool CHtmlPopupDlg::WritePracticeSelectPage(int)
{
    PageFile page(".select.htm");
    if (!page.Open())
        return false;
    WriteListHead(page);
    WriteListTop(page, "选题");
    page.Line("<div class=\"selBox_content\"><div class=\"selBox_table\"><table cellpadding=\"0\" cellspacing=\"0\">");
    page.Line("<tr class=\"titleBg\"><td class=\"titleBg\"></td><td class=\"td2\">描述</td><td class=\"td3\">状态</td>"
              "<td class=\"td4\">打开</td></tr>");
    int number = 1;
    for (const CTM* record : m_owner.QuestionList()) {
        page.Line("<tr><td class=\"td1\">%d</td><td class=\"td2\">%s</td><td class=\"td3\">%s</td>", number++,
            record->m_strTmDesc.GetString(), DoneText(record));
        WriteOpenButton(page, record->m_nId);
        page.Line("</tr>");
    }
    page.Line("</table></div></div>");
    page.Line("</div></div>");
    page.Line("</body>");
    page.Line("</html>");
    ShowPage(page);
    return true;
}

HRESULT CHtmlPopupDlg::OnHbSelTm(const HtmlElement& element)
{
    int id = std::atoi(element.id);
    const std::vector<CTM*>& list = m_owner.QuestionList();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i]->m_nId != id)
            continue;
        m_owner.ShowListQuestion(int(i) + 1);
        m_owner.SetPanel(PanelRole::Select, nullptr);
        OnOK();
    }
    return 0;
}

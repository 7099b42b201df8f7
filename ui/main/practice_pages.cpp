// CStudioDlg: the practice player's pages. ".exerplay.htm" holds the question text, the numbered grid of
// the list and the player's buttons; ".exerplay_left.htm" is the band above the step window;
// ".exerselect.htm" lists the questions; the text questions are answered on ".exersingle.htm",
// ".exermulti.htm" and ".exerfill.htm", and a question answered in a real file is explained on
// ".exerrealtm.htm".

#include "data/course_records.h"
#include "data/km.h"
#include "engine/frame.h"
#include "engine/frame_mgr.h"
#include "engine/question_player.h"
#include "state/globals.h"
#include "state/settings.h"
#include "ui/dialogs/desktop_open.h"
#include "ui/dialogs/html_popup_dlg.h"
#include "ui/main/list_pages.h"
#include "ui/main/page_file.h"
#include "ui/main/studio_dlg.h"
#include "ui/main/text_grading.h"

#include <algorithm>
#include <array>

namespace {

constexpr const char kDrag[] = "onmousedown=\"window.external.onmousedown();\"";
constexpr int kOperationGridSize = 24;
constexpr int kTextGridSize = 60;
constexpr int kBandHeight = 38; // the room above a practice step in the window's height
constexpr int kPracticeBandHeight = 36; // the band itself: the step window begins below it

// "第%s单元：%s" of a chapter id: its numeral (digits past twelve) and the name of the subject's chapter at
// that position (none past the last).
CString ChapterTitle(const CKM* subject, int chapterId)
{
    static constexpr std::array<const char*, 12> kNumerals { "一", "二", "三", "四", "五", "六", "七", "八", "九", "十",
        "十一", "十二" };
    CString numeral;
    if (chapterId >= 1 && chapterId <= 12)
        numeral = kNumerals[size_t(chapterId - 1)];
    else
        numeral.Format("%d", chapterId);
    CString name;
    if (subject && chapterId >= 1 && chapterId <= int(subject->m_chapters.size()))
        name = subject->m_chapters[size_t(chapterId - 1)]->m_strName;
    CString title;
    title.Format("第%s单元：%s", numeral.GetString(), name.GetString());
    return title;
}

// Whether the item counts as done in the list it is played from. A paper's review marks its questions
// with the paper flag, which its grid therefore shows.
bool DoneInList(const CTM& record, int listMode)
{
    switch (listMode) {
    case kListUnitStudy:
        return record.m_status != 0;
    case kListFavourites:
        return record.m_favStatus != 0;
    case kListMockExam:
        return record.m_paperStatus != 0;
    case kListWrongQuestions:
        return record.m_errStatus != 0;
    default:
        return false;
    }
}

// The grid's page holding the current item, and one cell per item of that page: the current one, the
// done ones and the others. No cell in a list of no known mode.
int WriteQuestionGrid(PageFile& page, const CStudioDlg& dialog, int pageSize, const char* gridClass)
{
    int gridPage = (dialog.m_curItem + pageSize - 1) / pageSize;
    int count = int(dialog.m_questionList.size());
    page.Line("<div class=\"%s\"><ul>", gridClass);
    bool knownMode = dialog.m_listMode >= kListUnitStudy && dialog.m_listMode <= kListWrongQuestions;
    for (int item = pageSize * gridPage - pageSize + 1; knownMode && item <= pageSize * gridPage && item <= count;
         ++item) {
        const char* cell = item == dialog.m_curItem                                   ? "curseltm"
            : DoneInList(*dialog.m_questionList[size_t(item - 1)], dialog.m_listMode) ? "masteredtm"
                                                                                      : "notmastertm";
        page.Line("<li class=\"%s\" id=\"tm%d\">%d</li>", cell, item, item);
    }
    page.Line("</ul></div>");
    return gridPage;
}

void WriteImageButtonIn(
    PageFile& page, const char* divClass, const char* id, const char* picture, int width, int height)
{
    page.Write("<div class=\"%s\">", divClass);
    CString out, in;
    out.Format("images/%s_out.png", picture);
    in.Format("images/%s_in.png", picture);
    WriteRolloverImage(page, id, out.GetString(), in.GetString(), width, height);
    page.Line("</div>");
}

void WritePracticeTitleBar(PageFile& page, const CString& chapterTitle)
{
    page.Line("<div class=\"u_top\">");
    page.Line(
        "<div class=\"utop_img\" %s><img src=\"images/exerplay_logo.png\" width=\"60\" height=\"60\" /></div>", kDrag);
    page.Line("<div class=\"utop_obj\" %s><img src=\"images/playtitle.png\" width=\"223\" height=\"18\" />"
              "<div class=\"utop_objtext\">%s</div></div>",
        kDrag, chapterTitle.GetString());
    page.Line("<div class=\"utop_space\" %s></div>", kDrag);
    page.Line("<div class=\"ufback\"><a href=\"#\" id=\"problem\">用户反馈</a></div>");
    WriteImageButtonIn(page, "umin_close", "btn_min", "min", 22, 22);
    WriteImageButtonIn(page, "umin_close", "btn_close", "close", 22, 22);
    page.Line("</div>");
}

void WriteItemCounter(PageFile& page, int item, int count, const char* style)
{
    page.Line("<div class=\"title_display\">第&nbsp;<strong style=\"%s\">%d</strong>&nbsp;题，共&nbsp;<strong "
              "style=\"%s\">%d</strong>&nbsp;题</div>",
        style, item, style, count);
}

void WriteOperationPage(PageFile& page, CStudioDlg& dialog, const CTM& record)
{
    WritePageStart(page,
        { .charset = "GB2312",
            .title = "Morvath-单元练习题",
            .styleSheets = { "style.css" },
            .scripts = { "rollover.js" },
            .preload = { "images/min_in.png", "images/close_in.png", "images/btn_prevpage_in.png",
                "images/btn_nextpage_in.png", "images/btn_prevtm_in.png", "images/btn_nexttm_in.png",
                "images/btn_sbs_in.png", "images/btn_slide_in.png", "images/redo_in.png",
                "images/btn_exerplay_fav_in.png", "images/backt_in.png" } });
    WritePracticeTitleBar(page, ChapterTitle(dialog.m_pCurKM, record.m_nZjId));
    page.Line("<div class=\"uspace\" %s></div>", kDrag);
    page.Line("<div class=\"umain\"><div class=\"um_left\"></div><div class=\"um_right\">");
    // The requirement is course content with its own markup.
    page.Line("<div class=\"topic\"><img src=\"images/topic.png\" width=\"65\" height=\"33\" /></div>");
    page.Line(
        "<div class=\"topic_textarea\"><div style=\"padding:10px;\">%s</div></div>", record.m_strTmDesc.GetString());
    WriteItemCounter(page, dialog.m_curItem, int(dialog.m_questionList.size()), "color:#ef0000;");
    dialog.m_curPage = WriteQuestionGrid(page, dialog, kOperationGridSize, "title_num");
    page.Line("<div class=\"class_exerplay_page\">");
    WriteImageButtonIn(page, "btn_prevpage", "btn_prevpage", "btn_prevpage", 20, 20);
    WriteImageButtonIn(page, "btn_nextpage", "btn_nextpage", "btn_nextpage", 20, 20);
    page.Line("</div>");
    page.Line("<div class=\"class_exerplay_tm\">");
    WriteImageButtonIn(page, "exerplay_btn", "btn_prevtm", "btn_prevtm", 85, 30);
    WriteImageButtonIn(page, "exerplay_btn", "btn_nexttm", "btn_nexttm", 85, 30);
    WriteImageButtonIn(page, "exerplay_btn", "btn_sbs", dialog.m_bStepByStep ? "btn_closesbs" : "btn_sbs", 85, 30);
    WriteImageButtonIn(page, "exerplay_btn", "btn_slide", g_bDemoMode ? "btn_stopslide" : "btn_slide", 85, 30);
    page.Line("<div class=\"holdHeight\"></div></div>");
    page.Line("<div class=\"btn_func\">");
    WriteImageButtonIn(page, "exerplay_btn", "btn_redo", "btn_redo", 65, 25);
    WriteImageButtonIn(page, "exerplay_btn", "btn_exerplay_fav",
        record.m_bFavorite ? "btn_exerplay_unfav" : "btn_exerplay_fav", 65, 25);
    WriteImageButtonIn(page, "exerplay_btn", "btn_exerplay_back", "btn_exerplay_back", 40, 25);
    page.Line("</div>");
    page.Line("</div></div>");
    page.Line("</body>");
    page.Line("</html>");
}

struct TextButton {
    const char* id;
    const char* label;
    const char* onclick { nullptr };
};

void WriteTextButtons(
    PageFile& page, const char* divClass, const char* buttonClass, std::initializer_list<TextButton> buttons)
{
    page.Write("<div class=\"%s\">", divClass);
    for (const TextButton& button : buttons) {
        page.Write("<input type=\"button\" class=\"%s\" name=\"%s\" id=\"%s\" value=\"%s\"", buttonClass, button.id,
            button.id, button.label);
        if (button.onclick)
            page.Write(" onclick=\"%s\"", button.onclick);
        page.Write(" />");
    }
    page.Line("</div>");
}

void WriteRealFilePracticePage(PageFile& page, CStudioDlg& dialog, const CTM& record)
{
    WritePageStart(page,
        { .charset = "GBK",
            .title = "dyxx",
            .styleSheets = { "newExerPlayStyle.css" },
            .scripts = { "rollover.js" },
            .preload = { "images/min_in.png", "images/close_in.png" },
            .bodyAttributes = "style=\"border:none;\"" });
    page.Line("<div class=\"EplayBox\"><div class=\"EplayTop\">");
    // The close picture is named after the back button; clicks go by its id, so it closes.
    WriteImageButtonIn(page, "umin_close", "btn_close", "close", 22, 22);
    WriteImageButtonIn(page, "umin_close", "btn_min", "min", 22, 22);
    page.Line("<div class=\"EplayTop\" style=\"width:240px;height:30px;\" %s></div></div>", kDrag);
    const char* number = "<span style=\"color:#ff0000; font-weight:bolder;\">%d</span>";
    page.Write("<div class=\"Tmyq\"><div class=\"tmyqTitle\">题目要求</div><div class=\"tmyqNum\">第 ");
    page.Write(number, dialog.m_curItem);
    page.Write(" 题,共 ");
    page.Write(number, int(dialog.m_questionList.size()));
    page.Line(" 题</div></div>");
    page.Line(
        "<div class=\"topic_textarea\"><div style=\"padding:10px;\">%s</div></div>", record.m_strTmDesc.GetString());
    WriteTextButtons(page, "EplayBtn", "Btngrey",
        { { "btn_prevtm", "上一题" }, { "btn_nexttm", "下一题" }, { "btn_exerselect", "选 题" },
            { "btn_exerplay_fav", "收 藏" }, { "btn_showsmp", "样 张" } });
    WriteTextButtons(page, "EpbtnSbs", "Btnblue2",
        { { "btn_open", "打开本题" }, { "btn_video", "视频演示" }, { "btn_showanswer", "显示答案" } });
    WriteTextButtons(page, "EpBack", "Btnback", { { "btn_exerplay_back", "返 回" } });
    page.Line("</div>");
    page.Line("</body>");
    page.Line("</html>");
}

// The practice header of the text pages: the title band with minimise and close, a band that drags.
void WriteTextPageStart(PageFile& page, bool choiceScript)
{
    WritePageStart(page,
        { .charset = "GBK",
            .title = "单元练习题",
            .styleSheets = { "js_style.css", "style.css" },
            .scripts = choiceScript ? std::initializer_list<const char*> { "rollover.js", "textpage.js" }
                                    : std::initializer_list<const char*> { "rollover.js" },
            .preload = { "images/min_in.png", "images/close_in.png", "images/btn_prevpage_in.png",
                "images/btn_nextpage_in.png" },
            .bodyAttributes = "" });
    page.Line("<div class=\"u_top\">");
    page.Line(
        "<div class=\"utop_img\" %s><img src=\"images/exerplay_logo.png\" width=\"60\" height=\"60\" /></div>", kDrag);
    page.Line(
        "<div class=\"utop_obj\" %s><img src=\"images/playtitle.png\" width=\"223\" height=\"18\" /></div>", kDrag);
    WriteImageButtonIn(page, "umin_close", "btn_min", "min", 22, 22);
    WriteImageButtonIn(page, "umin_close", "btn_close", "close", 22, 22);
    page.Line("</div>");
    page.Line("<div class=\"userinfo\">&nbsp;</div>");
    page.Line("<div class=\"uspace\" %s></div>", kDrag);
    page.Line("<div class=\"umain\"><div class=\"um_left\"><div class=\"real_main\">");
}

void WriteShowKeyRow(PageFile& page)
{
    page.Line("<table><tr><td><input type=\"button\" class=\"Btnblue_86_30\" name=\"btn_sbs\" id=\"btn_sbs\" "
              "value=\"显示答案\" style=\"margin-left:5px\" onclick=\"showkey();\" /></td>");
    page.Line("<td><div class=\"Sbstips\"><input type=\"checkbox\" id=\"cb_autoshowkey\" name=\"cb_autoshowkey\" "
              "onclick=\"onclickshowkey();\" value=\"%s\" /><span style=\"font-size:13px;color:black\">默认显示</span>"
              "</div></td></tr></table>",
        g_autoShowKey ? "checked" : "unchecked");
}

// The list half of a text page: the counter, the grid of 60 and the navigation, then the page's buttons;
// the choice pages have the answer key's row after the first group.
constexpr std::initializer_list<TextButton> kTextNavigation { { "btn_prevtm", "上 一 题" },
    { "btn_nexttm", "下 一 题" } };
constexpr std::initializer_list<TextButton> kTextLeave { { "btn_exerplay_fav", "收藏本题" },
    { "btn_exerplay_back", "返 回" } };
constexpr std::initializer_list<TextButton> kTextLeaveFavoured { { "btn_exerplay_fav", "取消收藏" },
    { "btn_exerplay_back", "返 回" } };
// The favourite button says what its next click does, so that the learner sees the mark taken.
std::initializer_list<TextButton> TextLeave(const CStudioDlg& dialog)
{
    return dialog.m_pCurTM && dialog.m_pCurTM->m_bFavorite ? kTextLeaveFavoured : kTextLeave;
}

void WriteTextPageList(PageFile& page, CStudioDlg& dialog,
    std::initializer_list<std::initializer_list<TextButton>> groups, bool showKeyRow = false)
{
    page.Line("</div></div><div class=\"um_right\">");
    WriteItemCounter(page, dialog.m_curItem, int(dialog.m_questionList.size()), "color:#ef0000;font-size:12px");
    dialog.m_curPage = WriteQuestionGrid(page, dialog, kTextGridSize, "title_num2");
    page.Line("<div class=\"class_exerplay_page\">");
    WriteImageButtonIn(page, "btn_prevpage", "btn_prevpage", "btn_prevpage", 20, 20);
    WriteImageButtonIn(page, "btn_nextpage", "btn_nextpage", "btn_nextpage", 20, 20);
    page.Line("</div>");
    for (const auto& group : groups) {
        WriteTextButtons(page, "class_exerplay_tm", "Btnblue_86_30", group);
        if (showKeyRow && &group == groups.begin())
            WriteShowKeyRow(page);
    }
    page.Line("</div></div>");
    page.Line("</body>");
    page.Line("</html>");
}

// The answer-key line and the "显示答案" row of the choice pages.
void WriteKeyLine(PageFile& page, const CTM& record, const char* style, const char* extra)
{
    page.Line(
        "<div id=\"tmkey\" style=\"%s\"%s>正确答案：%s</div>", style, extra, KeyLetters(record.m_strKey).GetString());
}

void WriteChoiceQuestion(PageFile& page, const CTM& record, bool multiple)
{
    page.Line("<div class=\"single_left\"><div class=\"single_leftTxt\">题干</div>"
              "<div class=\"single_leftTxt\">备选答案</div></div>");
    page.Line("<div class=\"single_center\">");
    page.Line("<div class=\"single_ques\"><textarea readonly=\"readonly\">%s</textarea></div>",
        record.m_strTmDesc.GetString());
    std::vector<CString> options = SplitAtNbsp(record.m_strOptions);
    int count = int(ChoiceCount(options));
    page.Write("<div class=\"single_ans\"><div class=\"ans_options\"><ul>");
    for (int option = 0; option < count; ++option)
        page.Write("<li>%c</li>", 'A' + option);
    page.Line("</ul></div>");
    page.Line("<div class=\"ans_radio\"><ul>");
    for (int option = 1; option <= count; ++option) {
        if (multiple)
            page.Line("<li><input type=\"checkbox\" name=\"ans%d\" id=\"ans%d\" value=\"off\" /></li>", option, option);
        else
            page.Line("<li><input type=\"radio\" name=\"answer\" id=\"answer\" value=\"%d\" /></li>", option);
    }
    page.Line("</ul></div>");
    // The options are course content: each option stands in its text area as written.
    page.Line("<div class=\"ans_txt\"><ul>");
    for (int option = 0; option < count; ++option)
        page.Line("<li><textarea readonly=\"readonly\">%s</textarea></li>", options[size_t(option)].GetString());
    page.Line("</ul></div><div class=\"holdHeight\"></div></div>");
    if (multiple)
        WriteKeyLine(page, record, "display:none", " class=\"single_btn\"");
    else
        WriteKeyLine(page, record,
            g_autoShowKey ? "display:visible;margin-top:15px;font-size:12px;color:red;"
                          : "display:none;margin-top:15px;font-size:12px;color:red;",
            "");
    page.Line("</div>");
}

} // namespace

void CStudioDlg::WritePracticePage(CTM* record)
{
    PageFile page(".exerplay.htm");
    if (!page.Open())
        return;
    if (record && record->m_nLeix == 0)
        WriteOperationPage(page, *this, *record);
    else if (record && record->m_nLeix == 4)
        WriteRealFilePracticePage(page, *this, *record);
    page.Show(*this);
}

void CStudioDlg::WriteQuestionListPanel(CTM* record)
{
    PageFile page(".exerplay_left.htm");
    if (!page.Open())
        return;
    WritePageStart(page,
        { .charset = "GB2312",
            .title = "Morvath-单元练习题",
            .styleSheets = { "style.css" },
            .scripts = { "rollover.js" },
            .preload = { "images/min_in.png", "images/close_in.png" },
            .bodyAttributes = "style=\"width:1026px;height:638px;border:none;\"" });
    RECT window {};
    GetWindowRect(&window);
    int height = RectHeight(window);
    // The page's style sheet draws the window's frame over it: the band lies at the window's top edge, as
    // on the practice page, and ends where the step window begins.
    page.Line("<div style=\"width:%dpx;height:auto;margin:0px;padding:0px;\">", RectWidth(window));
    // The band stands where the step window leaves room for it: the same test places the step.
    int stepHeight = g_pCurFrame ? int(g_pCurFrame->m_sizeBackground.cy) : height - kBandHeight;
    if (!ScreenHasRoomForBand(stepHeight)) {
        page.Line("<div style=\"height:%dpx\"></div>", height);
    } else {
        // The same band as the practice page's, so that it looks the same before and after the question's end.
        WritePracticeTitleBar(page, record ? ChapterTitle(m_pCurKM, record->m_nZjId) : CString());
        page.Line("<div style=\"height:%dpx\"></div>", height - kPracticeBandHeight);
    }
    page.Line("</div>");
    page.Line("</body>");
    page.Line("</html>");
    page.Show(*this);
}

void CStudioDlg::WriteQuestionSelectPage(int)
{
    PageFile page(".exerselect.htm");
    if (!page.Open())
        return;
    WritePageStart(page,
        { .charset = "GBK", .title = "选题界面", .styleSheets = { "js_style.css" }, .scripts = {}, .preload = {} });
    page.Line("<div class=\"jsselect_box\"><div class=\"selTop\"><div class=\"selTop_title\">模拟练习系统</div>"
              "<div class=\"selTop_btn\"><input type=\"button\" class=\"zkzBtn\" id=\"btn_ok\" value=\"关 闭\" />"
              "</div></div>");
    page.Line("<div class=\"selBox\"><div class=\"selBox_content2\"><div class=\"selBox_table\">"
              "<table cellpadding=\"0\" cellspacing=\"0\">");
    page.Line("<tr class=\"titleBg\"><td class=\"titleBg\"></td><td class=\"td5\">描述</td><td class=\"td3\">章节</td>"
              "<td class=\"td3\">状态</td><td class=\"td4\">打开</td></tr>");
    for (const CTM* record : m_questionList) {
        const CZhangjie* chapter = record->m_pZSD ? record->m_pZSD->m_pZhangjie : nullptr;
        page.Line("<tr><td class=\"titleBg td1\">1<img src=\"images/arrow.gif\" class=\"Imgsh\" /></td>"
                  "<td class=\"td5\">%s</td><td class=\"td3\">%s</td><td class=\"td3\">%s</td>"
                  "<td class=\"td4\"><input type=\"button\" name=\"jstm%d\" id=\"jstm%d\" value=\"打开试题\" "
                  "class=\"zkzBtn\" onclick=\"window.external.opentm('%d');\" /></td></tr>",
            record->m_strTmDesc.GetString(), chapter ? chapter->m_strName.GetString() : "",
            record->m_status ? "已掌握" : "&nbsp;", record->m_nId, record->m_nId, record->m_nId);
    }
    page.Line("</table></div></div></div></div>");
    page.Line("</body>");
    page.Line("</html>");
    page.Show(*this);
}

void CStudioDlg::WriteSingleChoicePage()
{
    PageFile page(".exersingle.htm");
    if (!page.Open() || !m_pCurTM)
        return;
    WriteTextPageStart(page, true);
    WriteChoiceQuestion(page, *m_pCurTM, false);
    WriteTextPageList(page, *this, { kTextNavigation, TextLeave(*this) }, true);
    page.Show(*this);
}

void CStudioDlg::WriteMultiChoicePage()
{
    PageFile page(".exermulti.htm");
    if (!page.Open() || !m_pCurTM)
        return;
    WriteTextPageStart(page, true);
    WriteChoiceQuestion(page, *m_pCurTM, true);
    WriteTextPageList(page, *this, { kTextNavigation, TextLeave(*this) }, true);
    page.Show(*this);
}

void CStudioDlg::WriteFillInPage()
{
    PageFile page(".exerfill.htm");
    if (!page.Open() || !m_pCurTM)
        return;
    WriteTextPageStart(page, false);
    page.Line("<div class=\"single_left\"><div class=\"single_leftTxt\">题干</div>"
              "<div class=\"single_leftTxt\">填空</div></div>");
    page.Line("<div class=\"single_center\">");
    page.Line("<div class=\"single_ques\"><textarea readonly=\"readonly\">%s</textarea></div>",
        m_pCurTM->m_strTmDesc.GetString());
    // One field a blank of the key, at least one and at most six.
    size_t blanks = std::clamp<size_t>(SplitAtNbsp(m_pCurTM->m_strKey).size(), 1, 6);
    page.Line("<div class=\"single_ans\"><ul>");
    for (size_t blank = 1; blank <= blanks; ++blank)
        page.Line("<li>%zu.&nbsp;<input type=\"text\" class=\"fill_input\" name=\"key%zu\" id=\"key%zu\" /></li>",
            blank, blank, blank);
    page.Line("</ul></div>");
    page.Line("</div>");
    WriteTextPageList(page, *this, { kTextNavigation, TextLeave(*this) });
    page.Show(*this);
}

namespace {

// A file manager here makes a link where the task asks for a shortcut; the checker takes one by either name.
constexpr const char* kShortcutTip
    = "题目要求创建快捷方式时，在文件管理器中为对象创建链接，按题目要求命名（可不带“.lnk”）。";

// The tip on the office suite speaks of the one this computer has: the answers are read from the
// documents' older formats, which the suite saves when asked to.
std::string OfficeSuiteTip()
{
    if (ProgramOnPath("libreoffice") || ProgramOnPath("soffice"))
        return std::string("全真试题和模拟试题不一样，需要在真实的办公软件中作答。本机已安装LibreOffice：文档、"
                           "演示文稿和表格题目用它打开，保存时选择原来的格式（.doc、.ppt、.xls）。")
            + kShortcutTip;
    return std::string("全真试题和模拟试题不一样，需要在真实的办公软件中作答。本机没有找到办公软件，请先安装"
                       "LibreOffice（可联系客服指导），保存时选择原来的格式（.doc、.ppt、.xls）。")
        + kShortcutTip;
}

} // namespace

void CStudioDlg::WriteRealTaskPage()
{
    PageFile page(".exerrealtm.htm");
    if (!page.Open() || !m_pCurTM)
        return;
    WriteTextPageStart(page, false);
    page.Line("<div class=\"single_left\"><div class=\"real_leftTxt\">题干</div>"
              "<div class=\"single_leftTxt\">操作提示</div></div>");
    CString text = m_pCurTM->m_strTmDesc;
    text.Replace("<BR>", "\n");
    page.Line("<div class=\"single_center\"><div class=\"realtm_ques\"><textarea name=\"tmdesc\" "
              "readonly=\"readonly\">%s</textarea></div>",
        text.GetString());
    page.Line("<div style=\"padding:10px;height:180px;font-size:12px;color:black\">"
              "1、河北职称计算机考试中，上机操作是在WindowsXP系统中真实软件下操作。如果您的系统不是XP系统，"
              "部分题目操作可能会有差别！<br />"
              "2、答题步骤为：点击“打开本题”开始答题，考生启动相关软件（文档、演示文稿和表格用办公软件，"
              "数据库题目用能编辑DBF表的软件），按照题目要求操作，保存结果。切记，一定要保存结果。<br />"
              "3、%s<br />"
              "4、由于技术限制，真实环境下面考试暂无法进行手把手指导。</div>",
        OfficeSuiteTip().c_str());
    page.Line("</div>");
    WriteTextPageList(page, *this,
        { { { "btn_prevtm", "上一题" }, { "btn_nexttm", "下一题" } },
            { { "btn_open", "打开本题" }, { "btn_sample", "显示样张" } },
            { { "btn_video", "视频演示" }, { "btn_showanswer", "查看答案" } }, TextLeave(*this) });
    // The window stands on its home rectangle again, without the side panel.
    if (!IsRectEmpty(m_rcHome))
        SetWindowPos(
            HWND_NOTOPMOST, m_rcHome.left, m_rcHome.top, RectWidth(m_rcHome), RectHeight(m_rcHome), SWP_SHOWWINDOW);
    // The panel may be the one whose command brought this page: it ends after that command.
    if (CHtmlPopupDlg* panel = m_pSidePanel) {
        m_pSidePanel = nullptr;
        panel->OnOK();
    }
    page.Show(*this);
}

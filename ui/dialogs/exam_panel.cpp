// CHtmlPopupDlg: the exam control panel ".control.htm" beside an exam item: the item's title and text,
// item navigation, redo, marking, the item grid, hand-in, the candidate data, the step hints and the full
// demonstration (which cost the paper its score), the remaining minutes and the input-method switch.

#include "data/learner_store.h"
#include "ui/dialogs/html_popup_dlg.h"

#include "data/course_records.h"
#include "data/exam_attempt.h"
#include "engine/demo_replay.h"
#include "engine/engine_types.h"
#include "engine/frame.h"
#include "engine/frame_mgr.h"
#include "platform/base/gbk.h"
#include "platform/wnd/cwinapp.h"
#include "platform/wnd/menus/cmenu.h"
#include "state/globals.h"
#include "state/session_log.h"
#include "state/settings.h"
#include "ui/dialogs/input_methods.h"
#include "ui/main/page_file.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<const char*, 40> kNumerals { "一", "二", "三", "四", "五", "六", "七", "八", "九", "十", "十一",
    "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十", "二十一", "二十二", "二十三", "二十四",
    "二十五", "二十六", "二十七", "二十八", "二十九", "三十", "三十一", "三十二", "三十三", "三十四", "三十五",
    "三十六", "三十七", "三十八", "三十九", "四十" };

constexpr const char kHandIn1[] = "您确定要交卷吗？\r\n选择“是”结束考试，选择“否”可继续答题！";
constexpr const char kHandIn2[] = "请再次确认是否交卷?\r\n选择“是”结束考试，选择“否”可继续答题！";
constexpr const char kHandIn2RealFiles[]
    = "请再次确认是否交卷?\r\n选择“是”结束考试，开始自动阅卷（这可能需要数十秒时间），选择“否”可继续答题！";
constexpr const char kAnswerWarning1[]
    = "注意！！！\r\n1.正式考试时不能看答案。\r\n2."
      "如果有不会做的题目，考试结束后，\r\n可以通过“本次错题复习”或“本次\r\n"
      "考题复习”查看答案（手把手提示和\r\n全程演示都可以用）\r\n您确定要立即看答案吗？";
constexpr const char kAnswerWarning2[]
    = "注意！！！\r\n立即看答案将不能测试你的实际水平，\r\n如果您坚持现在看答案，成绩将不计\r\n"
      "入本次练习记录！您现在就要看答案吗？";

bool AskYes(const char* text) { return AfxMessageBox(text, MB_YESNO) == IDYES; }

struct ProButton {
    const char* id;
    int width;
    const char* picture;
    const char* pressedPicture;
};

// A button of the control page: its picture swapped for the pressed one while the mouse is down.
void WriteProButton(PageFile& page, const ProButton& button, const char* style = "")
{
    page.Write("<li%s><a href=\"#\" onmouseout=\"MM_swapImgRestore()\"", style);
    if (button.pressedPicture)
        page.Write(" onmousedown=\"MM_swapImage('%s','','%s',1)\"", button.id, button.pressedPicture);
    page.Line("><img src=\"%s\" name=\"%s\" width=\"%d\" height=\"25\" border=\"0\" id=\"%s\" /></a></li>",
        button.picture, button.id, button.width, button.id);
}

} // namespace

CString ModuleTitleOrId(size_t limit)
{
    return Utf8ToGbkLossy(GetModuleTitle()).size() >= limit ? GetModuleId() : GetModuleTitle();
}

CString ItemNumeral(int n)
{
    if (n >= 1 && n <= int(kNumerals.size()))
        return kNumerals[size_t(n - 1)];
    CString digits;
    digits.Format("%d", n);
    return digits;
}

int CHtmlPopupDlg::ExamPanelLeft(int screenWidth)
{
    return std::min(screenWidth / 2 + 410, screenWidth - int(kExamSize.cx));
}

int CHtmlPopupDlg::ExamQuestionLeft(int screenWidth, int questionWidth)
{
    // Where it stands on a wide screen; moved left where that would reach under the panel, up to the
    // screen's edge (a screen narrower than both has the panel over the question's right part).
    constexpr int kGap = 10;
    int centred = (screenWidth - questionWidth - 100) / 2;
    return std::max(0, std::min(centred, ExamPanelLeft(screenWidth) - kGap - questionWidth));
}

CTestTM* CHtmlPopupDlg::ExamItem(int n) const
{
    if (!m_pPaper || n < 1 || n > int(m_pPaper->m_items.size()))
        return nullptr;
    return m_pPaper->m_items[size_t(n - 1)].get();
}

bool CHtmlPopupDlg::RealFilePaper() const { return m_pPaper && m_pPaper->m_nKind == CTest::kRealExam; }

const CTM* CHtmlPopupDlg::ExamRecord(int n) const
{
    // The items of a paper of real files have no question; the main window's list holds their tasks.
    if (RealFilePaper()) {
        const std::vector<CTM*>& tasks = m_owner.QuestionList();
        return n >= 1 && n <= int(tasks.size()) ? tasks[size_t(n - 1)] : nullptr;
    }
    const CTestTM* item = ExamItem(n);
    return item ? item->m_pTM : nullptr;
}

// ---- Shared rows of the exam panel's pages

void CHtmlPopupDlg::WriteExamTitleBar(PageFile& page, int titleLimit)
{
    page.Line("<div class=\"pr_top\"><div class=\"prt_text\" onmousedown=\"window.external.onmousedown();\">第%s题 "
              "%s</div>",
        ItemNumeral(m_nCurItem).GetString(),
        titleLimit > 0 ? ModuleTitleOrId(size_t(titleLimit)).GetString() : GetModuleTitle());
    page.Line("<div class=\"prt_btn\">");
    page.Line("<li><a href=\"#\" onmouseout=\"MM_swapImgRestore()\" "
              "onmousedown=\"MM_swapImage('btn_min','','images/pro_min_click.png',1)\"><img "
              "src=\"images/pro_min_out.png\" name=\"btn_min\" width=\"16\" height=\"16\" border=\"0\" id=\"btn_min\" "
              "/></a></li>");
    page.Line("<li><img src=\"images/pro_enlarge.png\" width=\"16\" height=\"16\" /></li>");
    page.Line("<li><a href=\"#\" onmouseout=\"MM_swapImgRestore()\" "
              "onmousedown=\"MM_swapImage('btn_close','','images/pro_close_click.png',1)\"><img "
              "src=\"images/pro_close_out.png\" name=\"btn_close\" width=\"16\" height=\"16\" border=\"0\" "
              "id=\"btn_close\" /></a></li>");
    page.Line("</div></div>");
}

void CHtmlPopupDlg::WriteClockRow(PageFile& page)
{
    std::int64_t minutes = MinutesLeft(m_tDeadline, ClockNow());
    m_strLeftTime = LeftTimeText(minutes);
    page.Line("<div class=\"pro_bot\">");
    page.Line("<div class=\"pro_countd\"><input type=\"text\" id=\"lefttime\" name=\"lefttime\" readonly=\"readonly\" "
              "value=\"%s\" /></div>",
        m_strLeftTime.GetString());
    page.Line("<div class=\"countd_load\" id=\"countd_load\" style=\"width:%dpx\"></div>", ClockBarWidth(minutes));
    page.Line("<div class=\"pro_name\">考生甲</div>");
    page.Line("<div class=\"langu\" id=\"imesel\">CH</div>");
    page.Line("</div>");
}

void WriteClockBarScript(PageFile& page, std::int64_t minutes)
{
    page.Line("<script type=\"text/javascript\">");
    page.Line("var number=%d;", ClockBarWidth(minutes));
    page.Line("function abc() { number += 2.64; document.getElementById('countd_load').style.width = number + 'px'; }");
    page.Line("window.setInterval('abc()', 60000);");
}

// ---- The control page

bool CHtmlPopupDlg::WriteExamControlPage()
{
    PageFile page(".control.htm");
    if (!page.Open())
        return false;
    const CTM* record = ExamRecord(m_nCurItem);
    bool realFiles = RealFilePaper();
    int items = m_pPaper ? int(m_pPaper->m_items.size()) : 0;
    WriteXhtmlStart(page);
    page.Line("<head>");
    page.Line("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\" />");
    page.Line("<title>提示框</title>");
    page.Line("<link href=\"test_style.css\" rel=\"stylesheet\" type=\"text/css\" />");
    page.Line("<script type=\"text/javascript\">");
    page.Line("<!--");
    WriteImageSwapFunctions(page);
    const struct {
        const char* name;
        const char* argument;
        const char* picture;
    } backgrounds[] = {
        // The face under the written label of the favourite button: a face of its own, with no label drawn
        // on it that would show through the text.
        { "onbtndown", "abb", "btn_pro_plain_click.png" },
        { "onbtnup", "abd", "btn_pro_plain_out.png" },
        { "onbtnmindown", "bbb", "pro_min_click.png" },
        { "onbtnminup", "ccc", "pro_min_out.png" },
        { "onbtnclosedown", "ddd", "pro_close_click.png" },
        { "onbtncloseup", "eee", "pro_close_out.png" },
    };
    for (const auto& background : backgrounds)
        page.Line("function %s(%s) { %s.style.backgroundImage = \"url(images/%s)\"; }", background.name,
            background.argument, background.argument, background.picture);
    page.Line("//-->");
    page.Line("</script>");
    WriteClockBarScript(page, MinutesLeft(m_tDeadline, ClockNow()));
    page.Line("function plusUp(abc) { abc.className = 'btnplus'; }");
    page.Line("function plusDown(abc) { abc.className = 'btnplusClick'; }");
    page.Line("</script>");
    page.Line("</head>");
    WriteQuietBody(page,
        { "images/pro_min_click.png", "images/pro_close_click.png", "images/btn_pro_prevtm_click.png",
            "images/btn_pro_nexttm_click.png", "images/btn_pro_replaytm_click.png", "images/btn_pro_fav_click.png",
            "images/btn_pro_choice_click.png", "images/btn_pro_endexa_click.png", "images/btn_pro_infor_click.png",
            "images/btn_pro_tips_click.png" });
    page.Line("<div class=\"pr_box\">");
    WriteExamTitleBar(page, 25);
    page.Line("<div class=\"pr_btn1\">");
    WriteProButton(page,
        m_nCurItem <= 1
            ? ProButton { "btn_prevtm", 55, "images/prevtm_grey.png", nullptr }
            : ProButton { "btn_prevtm", 55, "images/btn_pro_prevtm_out.png", "images/btn_pro_prevtm_click.png" });
    WriteProButton(page,
        m_nCurItem >= items
            ? ProButton { "btn_nexttm", 56, "images/nexttm_grey.png", nullptr }
            : ProButton { "btn_nexttm", 56, "images/btn_pro_nexttm_out.png", "images/btn_pro_nexttm_click.png" });
    WriteProButton(page, { "btn_redo", 60, "images/btn_pro_replaytm_out.png", "images/btn_pro_replaytm_click.png" });
    // A real file is answered in its own program: there is nothing to keep among the favourites, and no
    // step hint or demonstration to show.
    if (!realFiles && record && record->m_bFavorite)
        page.Line("<li name=\"btn_fav\" id=\"btn_fav\" class=\"btnstyle\" onmousedown=\"onbtndown(this)\" "
                  "onmouseup=\"onbtnup(this)\" />取消收藏</li>");
    else if (!realFiles)
        WriteProButton(page, { "btn_fav", 60, "images/btn_pro_fav_out.png", "images/btn_pro_fav_click.png" });
    WriteProButton(page, { "btn_select", 55, "images/btn_pro_choice_out.png", "images/btn_pro_choice_click.png" });
    page.Line("</div>");
    page.Line("<div class=\"pr_textra\">%s</div>", record ? record->m_strTmDesc.GetString() : "");
    page.Line("<div class=\"pr_btn2\">");
    WriteProButton(page, { "btn_finish", 60, "images/btn_pro_endexa_out.png", "images/btn_pro_endexa_click.png" });
    WriteProButton(page, { "btn_ksxx", 60, "images/btn_pro_infor_out.png", "images/btn_pro_infor_click.png" },
        " style=\"margin-left:4px;\"");
    for (const auto& [id, label] :
        { std::pair { "btn_testsbs", "手把手教学" }, std::pair { "btn_testslide", "全程演示" } }) {
        if (!realFiles)
            page.Line("<li><input type=\"button\" class=\"btnplus\" name=\"%s\" id=\"%s\" value=\"%s\" "
                      "onmousedown=\"plusDown(this)\" onmouseout=\"plusUp(this)\" /></li>",
                id, id, label);
    }
    page.Line("</div>");
    WriteClockRow(page);
    page.Line("</div>");
    page.Line("</body>");
    page.Line("</html>");
    ShowPage(page);
    // The exam panel stays within reach while the exam runs: a panel put away for an item the main window
    // showed itself comes back with the next operation item.
    if (m_owner.Panel(PanelRole::Exam) == this && !IsWindowVisible())
        ShowWindow(SW_SHOWNOACTIVATE);
    return true;
}

// ---- Items

void CHtmlPopupDlg::ShowExamItem(int n)
{
    CTestTM* item = ExamItem(n);
    if (!item)
        return;
    item->m_nMark = 1;
    if (RealFilePaper()) {
        // The task page of the item on the main window, the panel beside it.
        m_nCurItem = n;
        m_owner.ShowListQuestion(n);
        return;
    }
    if (!item->m_pTM) {
        CString text;
        text.Format("题目%d不存在，请与技术支持联系！", item->m_nTmId);
        AfxMessageBox(text);
        return;
    }
    m_nCurItem = n;
    if (item->m_pTM->m_nLeix == 0) {
        WriteExamControlPage();
        if (CWnd* main = m_owner.OwnerWindow())
            main->SendMessage(WM_QUESTION_DONE, WPARAM(n), 0);
        return;
    }
    m_owner.ShowListQuestion(n);
    // Put away, not ended: the main window brings the panel back with the next operation item.
    ShowWindow(SW_HIDE);
}

HRESULT CHtmlPopupDlg::OnBtnPrevTm(const HtmlElement&)
{
    if (AcceptGuardedClick() && m_nCurItem > 1)
        ShowExamItem(m_nCurItem - 1);
    return 0;
}

HRESULT CHtmlPopupDlg::OnBtnNextTm(const HtmlElement&)
{
    if (AcceptGuardedClick() && m_pPaper && m_nCurItem + 1 <= int(m_pPaper->m_items.size()))
        ShowExamItem(m_nCurItem + 1);
    return 0;
}

HRESULT CHtmlPopupDlg::OnBtnRedo(const HtmlElement&)
{
    ShowExamItem(m_nCurItem);
    return 0;
}

HRESULT CHtmlPopupDlg::OnBtnFav(const HtmlElement&)
{
    CTestTM* item = ExamItem(m_nCurItem);
    if (!item || !item->m_pTM)
        return 0;
    item->m_pTM->m_bFavorite = item->m_pTM->m_bFavorite == 0 ? 1 : 0;
    SaveLearnerState();
    item->m_nMark = 2;
    WriteExamControlPage();
    return 0;
}

HRESULT CHtmlPopupDlg::OnItemButton(const HtmlElement& element)
{
    if (element.id.view().starts_with("tm"))
        ShowExamItem(std::atoi(element.id.Mid(2)));
    return 0;
}

// ---- Hand-in

HRESULT CHtmlPopupDlg::OnBtnFinish(const HtmlElement&)
{
    if (!AskYes(kHandIn1) || !AskYes(RealFilePaper() ? kHandIn2RealFiles : kHandIn2))
        return 0;
    ShowWindow(SW_HIDE);
    // The item on screen is graded and recorded before the paper is scored, so that its answer counts.
    CWnd* main = m_owner.OwnerWindow();
    if (main)
        main->SendMessage(WM_QUESTION_DONE, kRecordItemOnScreen, 0);
    m_owner.SetExamRunning(FALSE);
    m_owner.ScoreHandedInPaper();
    m_owner.SetPanel(PanelRole::Exam, nullptr);
    KillTimer(TIMER_EXAM_CLOCK);
    if (main)
        main->KillTimer(TIMER_EXAM_CLOCK);
    EnterCriticalSection(&g_csExam);
    g_inExam = 0;
    LeaveCriticalSection(&g_csExam);
    OnOK();
    return 0;
}

// ---- Viewing the answer

bool CHtmlPopupDlg::ConfirmAnswerViewing()
{
    if (m_pPaper && m_pPaper->m_bAnswerViewed)
        return true;
    return AskYes(kAnswerWarning1) && AskYes(kAnswerWarning2);
}

HRESULT CHtmlPopupDlg::OnBtnTestSbs(const HtmlElement&)
{
    if (!ConfirmAnswerViewing())
        return 0;
    CFrameMgr* question = g_pCurQuestion;
    if (!question)
        return 0;
    // The exam keeps no step-by-step flag (its button always reads the same): the hint on the screen is
    // the state, and each item opens with its hints off.
    if (question->StepHintShown()) {
        question->TurnStepHintsOff();
        return 0;
    }
    if (question->TurnStepHintsOn() && m_pPaper) {
        m_pPaper->m_bAnswerViewed = 1;
        // A paper whose answer was looked at is not scored, even when handed in after a kill.
        StoreExamAttempt();
    }
    return 0;
}

HRESULT CHtmlPopupDlg::OnBtnTestSlide(const HtmlElement&)
{
    if (!ConfirmAnswerViewing() || !AcceptGuardedClick())
        return 0;
    if (StopDemonstration())
        return 0;
    // The exam reopens its item through its own item command; leaving the item stores the attempt, with
    // the answer marked as viewed.
    DemonstrateFromHere(m_owner.OwnerWindow(), g_demoFromCurrentStep == 1, [this] {
        if (m_pPaper)
            m_pPaper->m_bAnswerViewed = 1;
        ShowExamItem(m_nCurItem);
    });
    return 0;
}

// ---- The input-method switch

HRESULT CHtmlPopupDlg::OnImeSel(const HtmlElement&)
{
    std::unique_ptr<InputMethodFramework> framework = FindInputMethodFramework();
    if (!framework) {
        WriteLog("CHtmlPopupDlg::OnImeSel: no input-method framework (IBus, Fcitx 5) runs; nothing to switch");
        return 0;
    }
    std::vector<InputMethod> methods = framework->List();
    CMenu menu;
    menu.CreatePopupMenu();
    for (size_t k = 0; k < methods.size(); ++k)
        menu.AppendMenu(MF_STRING, k + 1, methods[k].name);
    POINT cursor {};
    GetCursorPos(&cursor);
    int chosen = menu.TrackPopupMenu(TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, cursor.x, cursor.y + 1, this);
    if (chosen < 1 || chosen > int(methods.size()))
        return 0;
    if (!framework->Activate(methods[size_t(chosen - 1)].id))
        AfxMessageBox("输入法切换失败!");
    return 0;
}

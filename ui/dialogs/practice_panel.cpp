// CHtmlPopupDlg: the practice side panel ".exerplay_right.htm" beside a practice question, and its
// commands: previous and next question, the question list, redo, favourite, step hints, the answer
// demonstration, back to the list, and for questions answered in a real file the answer key, the sample
// pictures and the video page.

#include "data/learner_store.h"
#include "ui/dialogs/html_popup_dlg.h"

#include "data/course_records.h"
#include "engine/demo_replay.h"
#include "engine/frame_mgr.h"
#include "platform/base/local_time.h"
#include "state/globals.h"
#include "state/settings.h"
#include "ui/dialogs/desktop_open.h"
#include "ui/dialogs/sample_dlg.h"
#include "ui/main/page_file.h"

#include <string_view>

namespace {

// The id fills both the name and the id attribute, and OnPracticeCommand compares against the same
// strings, so a renamed button has to change in both places.
struct PanelButton {
    const char* id;
    const char* label;
};

// Only the first button carries the zero left margin: the style text is emptied after the first
// pass of the loop.
void WriteButtonRow(PageFile& page, std::initializer_list<PanelButton> buttons)
{
    page.Line("<div class=\"EplayBtn\">");
    const char* style = " style=\"margin-left:0px\"";
    for (const PanelButton& button : buttons) {
        page.Line("<li%s><input type=\"button\" class=\"Btngrey\" name=\"%s\" id=\"%s\" value=\"%s\" /></li>", style,
            button.id, button.id, button.label);
        style = "";
    }
    page.Line("<div class=\"holdHeight\"></div>");
    page.Line("</div>");
}

// The word is written as the input's value attribute, not as the HTML checked attribute.
const char* Checked(bool on) { return on ? "checked" : "unchecked"; }

// The commands that only raise the demonstration-running notice while a demonstration plays.
bool IsBlockedDuringDemo(std::string_view id) { return id != "btn_slide" && id != "btn_exerplay_fav"; }

} // namespace

// Returns false when the page file cannot be opened, before m_nCurItem or the page on show has
// changed. The labels are read from the owner and the globals at each call, so a command changes
// its state first and calls this afterwards.
bool CHtmlPopupDlg::WritePracticePanelPage(CTM* record)
{
    PageFile page(".exerplay_right.htm");
    if (!page.Open())
        return false;
    // Kept for ToggleDemonstration, which reopens this item by number.
    m_nCurItem = m_owner.CurItem();
    WriteXhtmlStart(page);
    page.Line("<script type=\"text/javascript\">");
    page.Line("<!--");
    WriteImageSwapFunctions(page);
    page.Line("//-->");
    page.Line("</script>");
    page.Line("<head>");
    page.Line("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=GBK\" />");
    page.Line("<title>dyxx</title>");
    page.Line("<link href=\"newExerPlayStyle.css\" rel=\"stylesheet\" type=\"text/css\" />");
    page.Line("</head>");
    WriteQuietBody(page,
        { "images/min_in.png", "images/close_in.png", "images/btn_prevpage_in.png", "images/btn_nextpage_in.png",
            "images/btn_prevtm_in.png", "images/btn_nexttm_in.png", "images/btn_sbs_in.png", "images/btn_slide_in.png",
            "images/redo_in.png", "images/btn_exerplay_fav_in.png", "images/backt_in.png" },
        " style=\"border:none;\"");
    page.Line("<div class=\"EplayBox\">");
    page.Line("<div class=\"EplayTop\">");
    page.Line("<div class=\"umin_close\">");
    WriteImageButton(page, "btn_close", "images/close_out.png", "images/close_in.png", 22, 22);
    page.Line("</div>");
    page.Line("<div class=\"umin_close\">");
    WriteImageButton(page, "btn_min", "images/min_out.png", "images/min_in.png", 22, 22);
    page.Line("</div>");
    page.Line("<div class=\"EplayTop\" style=\"width:240px;height:30px;\" "
              "onmousedown=\"window.external.onmousedown();\"></div>");
    page.Line("</div>");
    const char* number = "<span style=\"color:#ff0000; font-weight:bolder;\">%d</span>";
    page.Write("<div class=\"Tmyq\"><div class=\"tmyqTitle\">题目要求</div><div class=\"tmyqNum\">第 ");
    page.Write(number, m_nCurItem);
    page.Write(" 题,共 ");
    // The cast matters: the format reads an int, while size() gives a size_t. Item 3 of a list of
    // 20 reads "第 3 题,共 20 题".
    page.Write(number, int(m_owner.QuestionList().size()));
    page.Line(" 题</div></div>");
    // The requirement text is the course's own markup.
    page.Line("<div class=\"topic_textarea\"><div style=\"padding:10px;\">%s</div></div>",
        record ? record->m_strTmDesc.GetString() : "");
    // The favourite button says what its next click does, so that the learner sees the mark taken.
    const char* favourite = record && record->m_bFavorite ? "取消收藏" : "收 藏";
    // A null record takes the other branch too, with an empty requirement and the plain favourite
    // label; the handlers for the key folder and the samples then find no record and do nothing.
    if (record && record->m_nLeix == 0) {
        WriteButtonRow(page,
            { { "btn_exerprevtm", "上一题" }, { "btn_exernexttm", "下一题" }, { "btn_exerselecttm", "选 题" },
                { "btn_exerredo", "重 做" }, { "btn_exerplay_fav", favourite } });
        page.Line("<div class=\"TzNextTm\"><input type=\"checkbox\" id=\"cb_autoturn\" name=\"cb_autoturn\" "
                  "onclick=\"window.external.updatedata();\" value=\"%s\" /> 结束后自动跳转到下一题</div>",
            Checked(g_autoTurnNext));
        page.Line("<div class=\"EpbtnSbs\"><input type=\"button\" class=\"Btnblue\" name=\"btn_sbs\" id=\"btn_sbs\" "
                  "value=\"%s\" />",
            m_owner.StepByStep() ? "关闭手把手" : "手把手教学");
        page.Line("<div class=\"Sbstips\"><input type=\"checkbox\" id=\"cb_autoshowkey\" name=\"cb_autoshowkey\" "
                  "onclick=\"window.external.updatedata();\" style=\"margin-top:5px;\" value=\"%s\" "
                  "/>&nbsp;&nbsp;默认显示</div>",
            Checked(g_autoShowKey));
        page.Line("<div class=\"holdHeight\"></div></div>");
        page.Line("<div class=\"EpbtnSbs\"><input type=\"button\" class=\"Btnblue\" name=\"btn_slide\" "
                  "id=\"btn_slide\" value=\"答案演示\" />");
        const char* radio = "<div class=\"Sbstips\"><input type=\"radio\" name=\"rb_startfromstart\" "
                            "id=\"rb_startfromstart\" onclick=\"window.external.updatedata();\" "
                            "style=\"margin-top:4px;\" value=\"%s\" />&nbsp;%s</div>";
        // The setting is tested against 0 and 1 separately: with 1 the first radio gets
        // "unchecked" and the second "checked".
        page.Line(radio, Checked(g_demoFromCurrentStep == 0), "从头开始");
        page.Line(radio, Checked(g_demoFromCurrentStep == 1), "从当前页开始");
        page.Line("<div class=\"holdHeight\"></div></div>");
    } else {
        WriteButtonRow(page,
            { { "btn_exerprevtm", "上一题" }, { "btn_exernexttm", "下一题" }, { "btn_exerselecttm", "选 题" },
                { "btn_exerplay_fav", favourite }, { "btn_showsmp", "样 张" } });
        page.Line("<div class=\"EpbtnSbs\"><input type=\"button\" class=\"Btnblue\" name=\"btn_open\" id=\"btn_open\" "
                  "value=\"打开本题\" /><input type=\"button\" class=\"Btnblue2\" name=\"btn_video\" id=\"btn_video\" "
                  "value=\"视频演示\" /><input type=\"button\" class=\"Btnblue2\" name=\"btn_showanswer\" "
                  "id=\"btn_showanswer\" value=\"显示答案\" /><div class=\"holdHeight\"></div></div>");
    }
    page.Line("<div class=\"EpBack\"><input type=\"button\" class=\"Btnback\" name=\"btn_exerplay_back\" "
              "id=\"btn_exerplay_back\" value=\"返 回\" /></div>");
    page.Line("</div>");
    page.Line("</body>");
    page.Line("</html>");
    ShowPage(page);
    return true;
}

// ---- Guards

bool CHtmlPopupDlg::AcceptGuardedClick() { return AcceptPracticeClick(CurrentTime()); }

// True tells the caller to drop its command. The answer depends on g_bDemoMode alone, not on
// whether the notice could be opened.
bool CHtmlPopupDlg::NoticeWhileDemoRuns()
{
    if (!g_bDemoMode)
        return false;
    OpenCentred(m_owner, kNoticeSize, &CHtmlPopupDlg::WriteDemoRunningPage, false);
    return true;
}

// ---- Commands

HRESULT CHtmlPopupDlg::OnPracticeCommand(const HtmlElement& element)
{
    std::string_view id = element.id.view();
    // The id is tested first, so an exempt command never raises the notice. btn_slide has to get
    // through because the same button stops a running demonstration; every other id except the
    // favourite, the way back to the list included, ends here while one plays.
    if (IsBlockedDuringDemo(id) && NoticeWhileDemoRuns())
        return 0;
    int item = m_owner.CurItem();
    int count = int(m_owner.QuestionList().size());
    if (id == "btn_exerprevtm" || id == "btn_exernexttm") {
        int next = id == "btn_exerprevtm" ? item - 1 : item + 1;
        // The range is tested before the click guard, so a click that leads nowhere never reaches
        // the guard. From item 1 "previous" gives 0, and from item 20 of 20 "next" gives 21; both
        // do nothing, as does either button on an empty list.
        if (next >= 1 && next <= count && AcceptGuardedClick())
            OpenListItem(next);
    } else if (id == "btn_exerselecttm") {
        if (!m_owner.Panel(PanelRole::Select)) {
            auto keep = [this](CHtmlPopupDlg& list) {
                // The list is entered in the owner's slot before its page is written, and taken
                // out again if the writing fails, so that the slot does not keep a panel without a
                // page. A filled slot also stops a second list from being opened.
                m_owner.SetPanel(PanelRole::Select, &list);
                if (list.WritePracticeSelectPage())
                    return true;
                m_owner.SetPanel(PanelRole::Select, nullptr);
                return false;
            };
            OpenCentred(m_owner, kListSize, keep, false);
        }
    } else if (id == "btn_sbs") {
        if (AcceptGuardedClick())
            ToggleStepHints();
    } else if (id == "btn_slide") {
        if (AcceptGuardedClick())
            ToggleDemonstration();
    } else if (id == "btn_exerredo") {
        // The item is built again with its step hints off: the panel's button says so at once.
        if (AcceptGuardedClick()) {
            m_owner.ShowPracticeQuestion(item);
            WritePracticePanelPage(m_owner.CurRecord());
        }
    } else if (id == "btn_exerplay_fav") {
        if (CTM* record = m_owner.CurRecord()) {
            record->m_bFavorite = record->m_bFavorite == 0 ? 1 : 0;
            SaveLearnerState();
            WritePracticePanelPage(record);
        }
    } else if (id == "btn_exerplay_back") {
        BackToList();
    }
    // OpenListItem and BackToList may have closed this panel by now, so nothing after the chain
    // touches a member.
    return 0;
}

// The item must lie between 1 and the list's size, which the caller checks: item 1 reads entry 0,
// and the index is not tested here. For type 0 the side panel stays open; for any other type it
// gives up its slot and closes.
void CHtmlPopupDlg::OpenListItem(int item)
{
    const CTM* record = m_owner.QuestionList()[size_t(item - 1)];
    if (record->m_nLeix == 0) {
        m_owner.ShowListQuestion(item);
        return;
    }
    m_owner.RestoreHome();
    m_owner.ShowListQuestion(item);
    // The slot is cleared before OnOK, so the owner no longer holds this panel once it closes.
    m_owner.SetPanel(PanelRole::Side, nullptr);
    OnOK();
}

void CHtmlPopupDlg::ToggleStepHints()
{
    // The owner's step-by-step flag is the state: the button reads it, and the next question opened from
    // the list takes it up again.
    CFrameMgr* question = g_pCurQuestion;
    if (!m_owner.StepByStep()) {
        // With no question, or when the hints cannot be turned on, the flag stays off and the
        // button keeps its label.
        if (!question || !question->TurnStepHintsOn())
            return;
        if (!m_owner.ExamRunning()) {
            m_owner.SetStepByStep(TRUE);
            WritePracticePanelPage(m_owner.CurRecord());
        }
        return;
    }
    // The flag goes off even when there is no question, and before the page is written, because
    // the button's label is read from it.
    m_owner.SetStepByStep(FALSE);
    if (question)
        question->TurnStepHintsOff();
    if (!m_owner.ExamRunning())
        WritePracticePanelPage(m_owner.CurRecord());
}

// One button both stops and starts: when StopDemonstration reports true the click is used up, and
// otherwise a demonstration begins. While an exam runs the practice page is left unwritten on both
// ways.
void CHtmlPopupDlg::ToggleDemonstration()
{
    if (StopDemonstration()) {
        if (!m_owner.ExamRunning())
            WritePracticePanelPage(m_owner.CurRecord());
        return;
    }
    // The side panel reopens its item as the list does (the owner's step-by-step flag back at its
    // default), and the option beside the button says where the demonstration begins.
    DemonstrateFromHere(m_owner.OwnerWindow(), g_demoFromCurrentStep == 1, [this] {
        // Writing the page also sets m_nCurItem from the owner, so outside an exam the item
        // reopened below is the one current when this callback runs, not when it was made.
        if (!m_owner.ExamRunning())
            WritePracticePanelPage(m_owner.CurRecord());
        m_owner.ShowListQuestion(m_nCurItem);
    });
}

// The order counts. The timer is stopped while the question still exists, since LeaveQuestion
// deletes it; the list page follows, and the panel gives up its slot and closes last, after its
// final use of m_owner.
void CHtmlPopupDlg::BackToList()
{
    StopNextStepTimer();
    m_owner.LeaveQuestion();
    m_owner.ReturnToListPage();
    m_owner.SetPanel(PanelRole::Side, nullptr);
    OnOK();
}

// ---- Questions answered in a real file

void CHtmlPopupDlg::OpenAnswerKeyFolder()
{
    if (CTM* record = m_owner.CurRecord()) {
        CString folder;
        // Each question has its own folder by record id: id 57 gives db\57\KEY under g_appPath.
        folder.Format("%s\\db\\%d\\KEY", g_appPath.GetString(), record->m_nId);
        OpenInDesktopOrTell(folder);
    }
}

HRESULT CHtmlPopupDlg::OnBtnOpen(const HtmlElement&)
{
    OpenAnswerKeyFolder();
    return 0;
}

HRESULT CHtmlPopupDlg::OnBtnShowAnswer(const HtmlElement&)
{
    OpenAnswerKeyFolder();
    return 0;
}

HRESULT CHtmlPopupDlg::OnBtnShowSmp(const HtmlElement&)
{
    if (CTM* record = m_owner.CurRecord()) {
        CSampleDlg dialog(nullptr);
        // The folder has to be set before DoModal, because the dialog reads it while it
        // initialises.
        dialog.m_strFolder.Format("%s\\db\\%d\\SMP", g_appPath.GetString(), record->m_nId);
        dialog.DoModal();
    }
    return 0;
}

HRESULT CHtmlPopupDlg::OnBtnVideo(const HtmlElement&)
{
    // The rectangle is saved before the window is resized, as the old position cannot be read back
    // afterwards. If the page cannot be written, the window stays where it is.
    GetWindowRect(&m_rcRestore);
    if (!WriteVideoDemoPage())
        return 0;
    RECT desktop {};
    ::GetWindowRect(GetDesktopWindow(), &desktop);
    // Half of the space left over goes on each side: on a desktop 1080 high the top edge lands at
    // (1080 - 720) / 2 = 180.
    SetWindowPos(HWND_TOP, (RectWidth(desktop) - kVideoSize.cx) / 2, (RectHeight(desktop) - 720) / 2, kVideoSize.cx,
        kVideoSize.cy, 0);
    return 0;
}

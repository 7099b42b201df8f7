// CStudioDlg: the practice player's commands: starting it from a list page, moving through the list by
// page and by question, the step hints, the demonstration, redo, the favourite mark, and leaving it for
// the list page it was started from.

#include "data/course_records.h"
#include "data/learner_store.h"
#include "engine/demo_replay.h"
#include "engine/frame_mgr.h"
#include "platform/base/local_time.h"
#include "state/globals.h"
#include "state/settings.h"
#include "ui/dialogs/html_popup_dlg.h"
#include "ui/main/studio_dlg.h"

#include <cstdlib>
#include <string_view>

namespace {

constexpr int kOperationGridSize = 24;
constexpr int kTextGridSize = 60;

} // namespace

// ---- Entering the player

void CStudioDlg::PlayListFrom(int listMode, int item)
{
    GetWindowRect(&m_rcHome);
    m_listMode = listMode;
    ShowListQuestion(item);
}

HRESULT CStudioDlg::OnBtnExerStart(const HtmlElement&)
{
    PlayListFrom(kListUnitStudy, 1);
    return 0;
}

void CStudioDlg::JSMoveTo(const CString& row)
{
    int item = 1;
    if (!row.IsEmpty() && std::atoi(row.GetString()) >= 0)
        item = std::atoi(row.GetString()) + 1;
    if (m_strCurrentUrl.Find(".dyxx.htm") != -1) {
        PlayListFrom(kListUnitStudy, item);
    } else if (m_strCurrentUrl.Find(".fav.htm") != -1) {
        PlayListFrom(kListFavourites, item);
    } else if (m_strCurrentUrl.Find(".error.htm") != -1) {
        UpdateData(TRUE);
        PlayListFrom(kListWrongQuestions, item);
    }
}

void CStudioDlg::showpart(const CString& part) { WriteQuestionSelectPage(std::atoi(part.GetString())); }

// ---- The commands

bool CStudioDlg::AcceptCommandClick() { return AcceptPracticeClick(CurrentTime()); }

void CStudioDlg::OpenDemoRunningNotice()
{
    CHtmlPopupDlg::OpenCentred(*this, CHtmlPopupDlg::kNoticeSize, &CHtmlPopupDlg::WriteDemoRunningPage, false);
}

HRESULT CStudioDlg::OnPracticeCommand(const HtmlElement& element)
{
    if (!AcceptCommandClick())
        return 1;
    std::string_view id = element.id.view();
    if (id.empty())
        return 1;
    bool demo = g_bDemoMode != 0;
    bool operation = m_pCurTM && m_pCurTM->m_nLeix == 0;
    // While a demonstration plays, every command but the demonstration's own and the favourite mark only
    // says so; the hints of a text question do nothing then.
    bool blocked = id != "btn_slide" && id != "btn_exerplay_fav" && (id != "btn_sbs" || operation);
    if (demo && blocked) {
        OpenDemoRunningNotice();
        return 1;
    }
    int count = int(m_questionList.size());
    int pageSize = operation || !m_pCurTM ? kOperationGridSize : kTextGridSize;
    if (id.starts_with("tm")) {
        ShowListQuestion(std::atoi(element.id.GetString() + 2));
    } else if (id == "btn_prevpage") {
        m_curPage = (m_curItem + pageSize - 1) / pageSize;
        if (m_curPage > 1)
            ShowListQuestion((m_curPage - 2) * pageSize + 1);
    } else if (id == "btn_nextpage") {
        int pages = (count + pageSize - 1) / pageSize;
        m_curPage = (m_curItem + pageSize - 1) / pageSize;
        if (m_curPage < pages)
            ShowListQuestion(m_curPage * pageSize + 1);
    } else if (id == "btn_prevtm") {
        if (m_curItem > 1)
            ShowListQuestion(m_curItem - 1);
    } else if (id == "btn_nexttm") {
        if (m_curItem < count)
            ShowListQuestion(m_curItem + 1);
    } else if (id == "btn_sbs") {
        if (operation && !demo)
            ToggleStepByStep();
    } else if (id == "btn_slide") {
        ToggleDemonstration();
    } else if (id == "btn_redo") {
        ShowPracticeQuestion(m_curItem);
    } else if (id == "btn_exerplay_fav") {
        ToggleFavourite();
    } else if (id == "btn_exerplay_back") {
        LeavePlayer();
    }
    return 1;
}

void CStudioDlg::ToggleStepByStep()
{
    CFrameMgr* question = g_pCurQuestion;
    if (!m_bStepByStep) {
        if (!question || !question->TurnStepHintsOn())
            return;
        m_bStepByStep = 1;
    } else {
        m_bStepByStep = 0;
        if (question)
            question->TurnStepHintsOff();
    }
    WritePracticePage(m_pCurTM);
}

void CStudioDlg::ToggleDemonstration()
{
    if (!StopDemonstration()) {
        // The practice page rebuilds its item as its redo button does (step hints off), and the learner's
        // option says where the demonstration begins, as on the side panel.
        if (!g_pCurQuestion)
            return;
        DemonstrateFromHere(this, g_demoFromCurrentStep == 1, [this] { ShowPracticeQuestion(m_curItem); });
    }
    WritePracticePage(m_pCurTM);
}

void CStudioDlg::ToggleFavourite()
{
    if (!m_pCurTM)
        return;
    m_pCurTM->m_bFavorite = m_pCurTM->m_bFavorite ? 0 : 1;
    SaveLearnerState();
    if (m_pCurTM->m_nLeix == 0) {
        WritePracticePage(m_pCurTM);
        return;
    }
    // What the learner chose so far is shown again on the rewritten page.
    UpdateData(TRUE);
    if (m_pCurTM->m_nLeix >= 1 && m_pCurTM->m_nLeix <= 3)
        WriteTextPage();
    else if (m_pCurTM->m_nLeix == 4)
        WriteRealTaskPage();
}

void CStudioDlg::LeavePlayer()
{
    ClosePlayer();
    ReturnToListPage();
}

void CStudioDlg::ClosePlayer()
{
    if (m_pCurTM && m_pCurTM->m_nLeix != 0)
        GradeShownTextItem();
    LeaveQuestion();
    // The record has been left: a later list does not grade it again from a page that is not its own.
    m_pCurTM = nullptr;
    if (CHtmlPopupDlg* panel = m_pSidePanel) {
        m_pSidePanel = nullptr;
        panel->OnOK();
    }
}

void CStudioDlg::ReturnToListPage()
{
    if (!IsRectEmpty(m_rcHome))
        SetWindowPos(
            HWND_NOTOPMOST, m_rcHome.left, m_rcHome.top, RectWidth(m_rcHome), RectHeight(m_rcHome), SWP_SHOWWINDOW);
    switch (m_listMode) {
    case kListUnitStudy:
        WriteUnitStudyPage(0);
        break;
    case kListFavourites:
        WriteFavoritesPage(0);
        break;
    case kListWrongQuestions:
        WriteErrorBookPage();
        break;
    case kListMockExam:
        WriteMockExamHallPage();
        break;
    default:
        break;
    }
}

// ---- The question-selection page

HRESULT CStudioDlg::OnBtnExerSelect(const HtmlElement&)
{
    if (m_pCurTM && m_pCurTM->m_nLeix != 0)
        GradeShownTextItem();
    WriteQuestionSelectPage(m_pCurTM ? m_pCurTM->m_nZjId : 0);
    SetWindowPos(
        HWND_TOP, (GetSystemMetrics(SM_CXSCREEN) - 800) / 2, (GetSystemMetrics(SM_CYSCREEN) - 600) / 2, 800, 600, 0);
    return S_OK;
}

HRESULT CStudioDlg::OnBtnOk(const HtmlElement&)
{
    if (LeaveScorePage())
        return S_OK;
    if (m_strCurrentUrl.Find(".exerselect.htm") != -1) {
        RestoreHome();
        WriteUnitStudyPage(0);
    }
    return S_OK;
}

// CStudioDlg: the players that put an item of the question list on the screen, and what they do with the
// item being left: a text question is graded, an operation question's attempt is recorded and the
// question deleted. Also the end of a question and of a demonstration, and the panels the window keeps.

#include "data/course_records.h"
#include "data/exam_attempt.h"
#include "data/learner_store.h"
#include "data/record_database.h"
#include "data/record_statements.h"
#include "engine/engine_types.h"
#include "engine/frame.h"
#include "engine/frame_mgr.h"
#include "engine/question_factory.h"
#include "engine/step_timer.h"
#include "platform/base/local_time.h"
#include "state/globals.h"
#include "state/session_log.h"
#include "state/settings.h"
#include "ui/dialogs/html_popup_dlg.h"
#include "ui/main/studio_dlg.h"
#include "ui/main/text_grading.h"

#include <algorithm>
#include <memory>

namespace {

// The simulated screen every question is made for.
constexpr int kQuestionWidth = 800;
constexpr int kQuestionHeight = 600;

constexpr const char kLastItem[] = "已到最后一题!";
constexpr const char kImportant[] = "重要提示";

// The page of a text question, by kind, in practice or in an exam; none for an operation question or one
// answered in a real file.
const char* TextPageOf(const CTM& record, bool exam)
{
    switch (record.m_nLeix) {
    case 1:
        return exam ? ".testsingle.htm" : ".exersingle.htm";
    case 2:
        return exam ? ".testmulti.htm" : ".exermulti.htm";
    case 3:
        return exam ? ".testfill.htm" : ".exerfill.htm";
    default:
        return nullptr;
    }
}

// The row of the operation log for an attempt at question, which ends now.
CString PracticeRow(const CFrameMgr& question)
{
    const CTM* record = question.m_pRecord;
    std::string start = FormatLocalTime(question.m_tStart);
    return SqlStatement(kSqlInsertPractice, kLearnerUserId, g_sessionId, CString("op") + start,
        record ? record->m_nKmId : 0, record ? record->m_nZjId : 0,
        record && record->m_pZSD ? record->m_pZSD->m_nId : 0, question.m_nId, CString(start),
        CString(FormatLocalTime(question.m_tEnd)), 1, record ? record->m_result : 0);
}

} // namespace

// ---- Leaving an item

void CStudioDlg::GradeShownTextItem()
{
    UpdateData(TRUE);
    // Only the item's own page holds its answer: a record left from any other page keeps its result.
    const char* page = m_pCurTM ? TextPageOf(*m_pCurTM, m_bExamRunning) : nullptr;
    if (!page || m_strCurrentUrl.Find(page) == -1)
        return;
    TextAnswer given;
    given.answer = m_answer;
    std::copy(std::begin(m_ans), std::end(m_ans), given.ans.begin());
    std::copy(std::begin(m_key), std::end(m_key), given.key.begin());
    GradeTextItem(*m_pCurTM, given, m_listMode);
    // In an exam the item counts as done when its answer is right, as the answer stands now.
    if (m_bExamRunning)
        m_pCurTM->m_bExamAnswered = m_pCurTM->m_result == 2 ? 1 : 0;
}

void CStudioDlg::LeaveQuestion()
{
    // An exam question left while its screens pass by themselves is where the learner's actions led it,
    // whether or not the timer came before the learner moved on.
    if (g_pCurQuestion && g_pCurQuestion->m_bExam)
        PassTimedSteps(*g_pCurQuestion);
    StopNextStepTimer();
    // The pointers go in every case, so that nothing refers to a question that is gone.
    std::unique_ptr<CFrameMgr> question(g_pCurQuestion);
    g_pCurQuestion = nullptr;
    g_pCurFrame = nullptr;
    if (question) {
        question->m_tEnd = CurrentTime();
        CString row = PracticeRow(*question);
        StoreRecordRow(row);
        WriteLog(row);
    }
    // The item left (a text item graded just before) is stored now, not only at exit.
    SaveLearnerState();
}

// ---- The players

void CStudioDlg::ShowListQuestion(int item)
{
    GradeShownTextItem();
    LeaveQuestion();
    if (item < 1 || item > int(m_questionList.size()))
        return;
    m_curItem = item;
    m_bStepByStep = g_autoShowKey;
    m_pCurTM = m_questionList[size_t(item - 1)];
    NoteQuestionOpened(*m_pCurTM, m_bExamRunning);
    m_answer = -1;
    std::fill(std::begin(m_ans), std::end(m_ans), 0);
    for (CString& key : m_key)
        key.Empty();
    MarkPaperItemOpened();

    if (m_pCurTM->m_nLeix != 0) {
        if (m_bExamRunning && m_pCurTM->m_nLeix == 4) {
            // A real file's task has its exam page over the whole screen, with the exam's buttons and the
            // time left; the exam panel, whose clock hands the paper in at the deadline, waits hidden, as
            // beside a text item, so that one set of buttons leads through the items.
            if (m_pExamPanel) {
                m_pExamPanel->m_nCurItem = item;
                m_pExamPanel->ShowWindow(SW_HIDE);
            }
            WriteExamRealTaskPage();
        } else if (m_bExamRunning) {
            // An exam's text item has its exam page over the whole screen; the exam panel waits hidden.
            if (m_pExamPanel)
                m_pExamPanel->ShowWindow(SW_HIDE);
            WriteExamTextPage();
        } else if (WriteTextPage()) {
            // A text question has its own page, on the window's home rectangle, without the side panel.
            if (CHtmlPopupDlg* panel = m_pSidePanel) {
                m_pSidePanel = nullptr;
                panel->OnOK();
            }
            if (!IsRectEmpty(m_rcHome))
                SetWindowPos(HWND_NOTOPMOST, m_rcHome.left, m_rcHome.top, RectWidth(m_rcHome), RectHeight(m_rcHome),
                    SWP_SHOWWINDOW);
        }
        UpdateData(FALSE);
        return;
    }

    CFrameMgr* question = nullptr;
    if (!m_bExamRunning) {
        POINT at = SidePanelPosition();
        CHtmlPopupDlg::OpenPracticePanel(*this, at.x, at.y);
        bool band = ScreenHasRoomForBand(kQuestionHeight);
        question = CreateQuestion(this, *this, 1, band ? 38 : 1, TRUE, m_pCurTM->m_nId);
        if (question) {
            question->SetShowHelpButton(TRUE);
            question->m_bAutoHint = m_bStepByStep;
        }
    } else {
        WriteExamBannerPage();
        if (!m_pExamPanel)
            OpenExamPanel();
        if (m_pExamPanel) {
            m_pExamPanel->m_nCurItem = item;
            m_pExamPanel->WriteExamControlPage();
        }
        RECT window {};
        GetWindowRect(&window);
        int x = CHtmlPopupDlg::ExamQuestionLeft(RectWidth(window), kQuestionWidth);
        int y = std::max(0, (RectHeight(window) - kQuestionHeight) / 2);
        question = CreateQuestion(this, *this, x, y, TRUE, m_pCurTM->m_nId);
        if (question) {
            question->m_pRecord = m_pCurTM;
            question->SetShowHelpButton(FALSE);
            question->m_bExam = TRUE;
        }
    }
    if (!question && HasQuestionClass(m_pCurTM->m_nId)) {
        // Its container is missing or damaged, and the learner was told which file it is: no half question
        // opens. Practice goes back to the list the question was chosen from; an exam stays on its panel,
        // from which the learner goes on to the other items.
        if (!m_bExamRunning)
            LeavePlayer();
        return;
    }
    if (!question) {
        // A question the program has no class for: the learner is told in a notice above every window,
        // and the list and the panel stay usable.
        CString missing;
        missing.Format("题目%d不存在", m_pCurTM->m_nId);
        CHtmlPopupDlg::OpenCentred(
            *this, CHtmlPopupDlg::kNoticeSize, [&](CHtmlPopupDlg& tip) { return tip.WriteTipPage("xx.png", missing); },
            true);
        return;
    }
    question->m_tStart = CurrentTime();
    question->SetOwnerWnd(this);
    question->FirstStep();
}

void CStudioDlg::ShowPracticeQuestion(int item)
{
    LeaveQuestion();
    if (item < 1 || item > int(m_questionList.size()))
        return;
    m_curItem = item;
    m_bStepByStep = 0;
    m_pCurTM = m_questionList[size_t(item - 1)];
    NoteQuestionOpened(*m_pCurTM, m_bExamRunning);
    CFrameMgr* question = nullptr;
    if (!m_bExamRunning) {
        WritePracticePage(m_pCurTM);
        question
            = CreateQuestion(this, *this, 1, ScreenHasRoomForBand(kQuestionHeight) ? 38 : 1, TRUE, m_pCurTM->m_nId);
        if (question) {
            question->SetShowHelpButton(TRUE);
            question->m_bAutoHint = FALSE;
        }
    } else {
        RECT window {};
        GetWindowRect(&window);
        question = CreateQuestion(this, *this, std::max(0, (RectWidth(window) - kQuestionWidth) / 2),
            std::max(0, (RectHeight(window) - kQuestionHeight) / 2), TRUE, m_pCurTM->m_nId);
        if (question) {
            question->m_pRecord = m_pCurTM;
            question->SetShowHelpButton(FALSE);
            question->m_bExam = TRUE;
        }
    }
    if (!question)
        return;
    question->m_tStart = CurrentTime();
    question->SetOwnerWnd(this);
    question->GotoStep(1);
}

POINT CStudioDlg::SidePanelPosition() const
{
    int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    POINT at {};
    at.x = kQuestionWidth + 202 <= screenWidth ? (screenWidth - kQuestionWidth - 204) / 2 + kQuestionWidth + 2
                                               : (screenWidth - kQuestionWidth - 2) / 2 + kQuestionWidth - 200;
    at.y = kQuestionHeight + 78 <= screenHeight ? (screenHeight - kQuestionHeight - 38) / 2
                                                : (screenHeight - kQuestionHeight - 2) / 2;
    return at;
}

bool CStudioDlg::WriteTextPage()
{
    switch (m_pCurTM ? m_pCurTM->m_nLeix : 0) {
    case 1:
        WriteSingleChoicePage();
        return true;
    case 2:
        WriteMultiChoicePage();
        return true;
    case 3:
        WriteFillInPage();
        return true;
    case 4:
        WriteRealTaskPage();
        return true;
    default:
        return false;
    }
}

// ---- The end of a question and of a demonstration

LRESULT CStudioDlg::OnQuestionDone(WPARAM wParam, LPARAM lParam)
{
    if (lParam >= 1) {
        // The end of a demonstration, naming the question it showed: when the learner has moved on
        // meanwhile, the page the learner sees now stays. Otherwise the page shows "start" again.
        if (IsForCurrentQuestion(lParam) && !m_bExamRunning)
            WritePracticePage(m_pCurTM);
        return 0;
    }
    if (wParam == kRecordItemOnScreen) {
        GradeShownTextItem();
        LeaveQuestion();
        return 0;
    }
    if (wParam != 0) {
        ShowListQuestion(int(wParam));
        return 0;
    }
    // The learner brought the question to its end: its mark is stored at once.
    SaveLearnerState();
    if (!g_autoTurnNext) {
        WritePracticePage(m_pCurTM);
        return 0;
    }
    if (m_curItem >= int(m_questionList.size()))
        ::MessageBox(m_hWnd, kLastItem, kImportant, MB_OK | MB_ICONINFORMATION);
    else
        ShowListQuestion(m_curItem + 1);
    return 0;
}

void CStudioDlg::StoreQuestionResult()
{
    // An exam item's result is the attempt's: the practice records stay as they were.
    if (m_bExamRunning)
        StoreExamAttempt();
    else
        SaveLearnerState();
}

// ---- The panels the window keeps

CHtmlPopupDlg* CStudioDlg::Panel(PanelRole role) const
{
    switch (role) {
    case PanelRole::Side:
        return m_pSidePanel;
    case PanelRole::Select:
        return m_pSelectPanel;
    case PanelRole::Exam:
        return m_pExamPanel;
    }
    return nullptr;
}

void CStudioDlg::SetPanel(PanelRole role, CHtmlPopupDlg* panel)
{
    switch (role) {
    case PanelRole::Side:
        m_pSidePanel = panel;
        break;
    case PanelRole::Select:
        m_pSelectPanel = panel;
        break;
    case PanelRole::Exam:
        m_pExamPanel = panel;
        break;
    }
}

void CStudioDlg::OpenExamPanel() { CHtmlPopupDlg::OpenExamControlPanel(*this); }

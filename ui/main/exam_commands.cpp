// CStudioDlg: the commands of the exam road: the mock-exam hall and its pages, choosing a paper or making
// a random one, the login and the loading that starts the exam, the reviews of a paper's questions, the
// buttons of an exam's text items, and handing the paper in.

#include "data/course_records.h"
#include "data/exam_attempt.h"
#include "data/folders.h"
#include "data/km.h"
#include "data/record_database.h"
#include "data/record_statements.h"
#include "engine/engine_types.h"
#include "engine/question_factory.h"
#include "platform/base/files.h"
#include "platform/base/gbk.h"
#include "platform/base/local_time.h"
#include "platform/base/path.h"
#include "platform/wnd/cwinapp.h"
#include "state/globals.h"
#include "state/session_log.h"
#include "state/settings.h"
#include "ui/dialogs/html_popup_dlg.h"
#include "ui/main/random_papers.h"
#include "ui/main/studio_dlg.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

extern char** environ;

namespace {

constexpr const char kSeatLength[] = "请输入两位座位号";
constexpr const char kIdLength[] = "请输入18位或15位身份证号";
constexpr const char kNotice[] = "提示";
constexpr const char kNoWrongInPaper[] = "没有错题！";
constexpr const char kNoWrongInBook[] = "没有错题";
constexpr const char kHandInFirst[] = "您确定要交卷吗？\r\n选择“是”结束考试，选择“否”可继续答题！";
constexpr const char kHandInPaper[] = "请再次确认是否交卷?\r\n选择“是”结束考试，选择“否”可继续答题！";
constexpr const char kHandInRealExam[]
    = "请再次确认是否交卷?\r\n选择“是”结束考试，开始自动阅卷（这可能需要数十秒时间），选择“否”可继续答题！";

// The seat and ID number the login page offers until the learner types others.
constexpr const char kDefaultSeat[] = "01";
constexpr const char kDefaultIdNumber[] = "110101199001010011";

// The number after a command id's word ("test12" gives 12); 0 when there is none.
int NumberAfter(std::string_view id, std::string_view word)
{
    return id.size() > word.size() ? std::atoi(id.data() + word.size()) : 0;
}

// The two questions of a hand-in, both answered Yes.
bool ConfirmHandIn(CWnd& owner, const char* second)
{
    return ::MessageBox(owner.m_hWnd, kHandInFirst, kNotice, MB_YESNO | MB_ICONQUESTION) == IDYES
        && ::MessageBox(owner.m_hWnd, second, kNotice, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// The desktop's calculator, started on its own; nothing is said when there is none.
void StartCalculator()
{
    const char* argv[] = { "/bin/sh", "-c",
        "for c in gnome-calculator galculator xcalc; do command -v $c >/dev/null && { $c >/dev/null 2>&1 & break; }; "
        "done",
        nullptr };
    pid_t child = 0;
    if (posix_spawn(&child, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ) == 0)
        waitpid(child, nullptr, 0);
}

// The task of item id of a paper of real files, from the paper's folder; a plain instruction when the
// course has none.
CString RealExamTaskText(const CString& paperFolder, int id)
{
    CString path;
    path.Format("%s\\%d.txt", paperFolder.GetString(), id);
    if (std::optional<std::string> gbk = ReadWholeFile(path.view())) {
        CString text(GbkToUtf8Lossy(*gbk));
        text.Trim();
        if (!text.IsEmpty())
            return text;
    }
    CString plain;
    plain.Format("打开考生文件夹，按要求完成第%d号评分题的操作，并保存结果。", id);
    return plain;
}

// Each material folder of the paper lands in the answer root as the course ships it: a folder of an
// earlier attempt is replaced, anything else the root holds stays.
void CopyRealExamMaterials(const CString& source, const CString& answerRoot)
{
    CreateFolders(answerRoot.view());
    for (const FolderEntry& entry : FindEntries((source + "\\*").view())) {
        if (!entry.isFolder)
            continue;
        CString target = answerRoot + "\\" + CString(entry.name);
        DeleteFolder(ResolvePath(target.view()).c_str());
        CopyFolder(source + "\\" + CString(entry.name), target, FALSE);
    }
}

} // namespace

// ---- The hall and its pages

HRESULT CStudioDlg::OnBtnMnkc(const HtmlElement&)
{
    WriteMockExamHallPage();
    return 0;
}

CTest* CStudioDlg::FindPaper(int id) const
{
    if (!m_pCurKM)
        return nullptr;
    for (const auto& paper : m_pCurKM->m_tests) {
        if (paper->m_nId == id)
            return paper.get();
    }
    return nullptr;
}

HRESULT CStudioDlg::OnMockExamCommand(const HtmlElement& element)
{
    std::string_view id = element.id.view();
    if (id.starts_with("test")) {
        UpdateData(TRUE);
        if (CTest* paper = FindPaper(NumberAfter(id, "test")))
            OfferExamLogin(paper);
        else
            WriteLog(CString("OnMockExamCommand: no paper ") + element.id);
    } else if (id.starts_with("review")) {
        UpdateData(TRUE);
        if (CTest* paper = FindPaper(NumberAfter(id, "review")))
            ReviewWrongQuestionsOf(paper);
    } else if (id == "btn_randomstart") {
        CreateRandomPaper();
    } else if (id == "left_mnkc") {
        WriteMockExamHallPage();
    } else if (id == "left_random") {
        WriteRandomPaperPage();
    } else if (id == "left_hist") {
        WriteRandomHistoryPage();
    } else if (id == "left_error") {
        WriteErrorBookPage();
    } else if (id == "btn_login") {
        Login();
    } else if (id == "btn_loginexit") {
        RestoreHome();
        WriteMockExamHallPage();
    } else if (id == "btn_testerror_rv" || id == "btn_testtm_rv") {
        ReviewPaperItems(id == "btn_testerror_rv");
    } else if (id == "btn_error_search") {
        UpdateData(TRUE);
        WriteErrorBookPage();
    } else if (id == "btn_error_start") {
        UpdateData(TRUE);
        if (m_questionList.empty())
            AfxMessageBox(kNoWrongInBook);
        else
            PlayListFrom(kListWrongQuestions, 1);
    }
    return 0;
}

void CStudioDlg::OfferExamLogin(CTest* paper)
{
    m_pCurTest = paper;
    paper->m_bAnswerViewed = 0;
    m_seat = kDefaultSeat;
    m_idNumber = kDefaultIdNumber;
    WriteExamLoginPage();
    UpdateData(FALSE);
    FillScreen();
}

void CStudioDlg::Login()
{
    UpdateData(TRUE);
    // Lengths in bytes of the text as typed, counted in GBK (a Chinese character is two); nothing else of
    // either number is checked.
    size_t seatBytes = GbkByteLength(m_seat.view());
    size_t idBytes = GbkByteLength(m_idNumber.view());
    if (seatBytes != 2) {
        ::MessageBox(m_hWnd, kSeatLength, kNotice, MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (idBytes != 18 && idBytes != 15) {
        ::MessageBox(m_hWnd, kIdLength, kNotice, MB_OK | MB_ICONINFORMATION);
        return;
    }
    m_nLoadTicks = 0;
    WriteExamLoadingPage();
    SetTimer(TIMER_EXAM_LOADING, kExamLoadingPeriod);
}

// ---- Reviews

void CStudioDlg::ReviewWrongQuestionsOf(CTest* paper)
{
    m_pCurTest = paper;
    m_questionList.clear();
    if (!paper->m_records.empty()) {
        const CTestRecord& newest = *paper->m_records.back();
        int count = std::clamp(newest.m_nErrorCount, 0, CTestRecord::kMaxErrorIds);
        for (int i = 0; i < count; ++i) {
            auto record = std::find_if(g_tmList.begin(), g_tmList.end(),
                [&](const CTM* tm) { return tm->m_nId == newest.m_errorIds[size_t(i)]; });
            if (record != g_tmList.end())
                m_questionList.push_back(*record);
        }
    }
    if (m_questionList.empty()) {
        AfxMessageBox(kNoWrongInPaper);
        return;
    }
    PlayListFrom(kListMockExam, 1);
}

void CStudioDlg::ReviewPaperItems(bool wrongOnly)
{
    m_questionList.clear();
    if (m_pCurTest) {
        // The paper's own items, however many it has; an item without a question has nothing to review.
        for (const auto& item : m_pCurTest->m_items) {
            if (item->m_pTM && (!wrongOnly || item->m_pTM->m_bExamAnswered <= 0))
                m_questionList.push_back(item->m_pTM);
        }
    }
    RestoreHome();
    PlayListFrom(kListMockExam, 1);
}

// ---- Random papers

void CStudioDlg::CreateRandomPaper()
{
    if (!m_pCurKM)
        return;
    RandomDraw draw { std::uint32_t(CurrentTime()) };
    // Only operation questions of the subject that the program can build: a text question or one without
    // a class would only ever count as wrong.
    int subject = m_pCurKM->m_nId;
    std::vector<CTM*> pool = RandomPaperPool(
        g_tmList,
        [subject](const CTM& record) {
            return record.m_nLeix == 0 && record.m_nKmId == subject && HasQuestionClass(record.m_nId);
        },
        kRandomPaperItems);

    KeepRoomForRandomPaper();
    auto paper = std::make_unique<CTest>();
    paper->m_nKmId = m_pCurKM->m_nId;
    // One more than the largest id of the subject's papers, so that no two papers share one.
    for (const auto& other : m_pCurKM->m_tests)
        paper->m_nId = std::max(paper->m_nId, other->m_nId);
    ++paper->m_nId;
    paper->m_nKind = kRandomPaperMade;
    int index = 0;
    for (CTM* record : DrawRandomPaper(std::move(pool), draw, kRandomPaperItems)) {
        auto item = std::make_unique<CTestTM>();
        item->m_nKmId = paper->m_nKmId;
        item->m_nTestId = paper->m_nId;
        item->m_nIndex = ++index;
        item->m_nTmId = record->m_nId;
        item->m_pTM = record;
        paper->m_items.push_back(std::move(item));
    }
    if (InDatabaseMode()) {
        // The paper's rows go in together: a program killed meanwhile leaves no part of a paper.
        RecordTransaction transaction;
        for (const auto& item : paper->m_items)
            ExecuteSQL(
                SqlStatement(kSqlInsertRandomItem, item->m_nKmId, item->m_nTestId, item->m_nIndex, item->m_nTmId));
    }
    CTest* made = m_pCurKM->m_tests.emplace_back(std::move(paper)).get();
    OfferExamLogin(made);
}

HRESULT CStudioDlg::OnDeleteRandomPaper(const HtmlElement& element)
{
    int id = NumberAfter(element.id.view(), "deltest");
    if (!m_pCurKM)
        return 0;
    auto& papers = m_pCurKM->m_tests;
    auto paper = std::find_if(
        papers.begin(), papers.end(), [id](const auto& test) { return test->m_nId == id && IsRandomPaper(*test); });
    if (paper == papers.end())
        return 0;
    DeleteRandomPaper(**paper);
    WriteRandomHistoryPage();
    return 0;
}

void CStudioDlg::DeleteRandomPaper(CTest& paper)
{
    if (m_pCurTest == &paper)
        m_pCurTest = nullptr;
    if (InDatabaseMode())
        ExecuteSQL(SqlStatement(kSqlDeleteRandomPaper, paper.m_nKmId, paper.m_nId));
    std::erase_if(m_pCurKM->m_tests, [&paper](const auto& test) { return test.get() == &paper; });
}

void CStudioDlg::KeepRoomForRandomPaper()
{
    // The history holds the newest kRandomPapersKept random papers, as the random-paper page tells the
    // learner: the oldest go, with their rows, to make room for the one being made.
    for (;;) {
        auto& papers = m_pCurKM->m_tests;
        auto random = [](const auto& test) { return IsRandomPaper(*test); };
        if (std::count_if(papers.begin(), papers.end(), random) < kRandomPapersKept)
            return;
        DeleteRandomPaper(**std::find_if(papers.begin(), papers.end(), random));
    }
}

// ---- The exam's text items

CTestTM* CStudioDlg::CurrentPaperItem() const
{
    if (!m_pCurTest)
        return nullptr;
    // The question list holds the items that have a question, in paper order.
    int listed = 0;
    for (const auto& item : m_pCurTest->m_items) {
        if (item->m_pTM && ++listed == m_curItem)
            return item->m_pTM == m_pCurTM ? item.get() : nullptr;
    }
    return nullptr;
}

void CStudioDlg::MarkPaperItemOpened()
{
    CTestTM* item = m_bExamRunning ? CurrentPaperItem() : nullptr;
    if (item && item->m_nMark == 0)
        item->m_nMark = 1;
}

HRESULT CStudioDlg::OnBtnIdentify(const HtmlElement&)
{
    CTestTM* item = CurrentPaperItem();
    if (!item)
        return S_OK;
    item->m_nMark = 2;
    ShowListQuestion(m_curItem);
    return S_OK;
}

HRESULT CStudioDlg::OnBtnSelect(const HtmlElement&)
{
    GradeShownTextItem();
    // The main window covers the screen above every other window during the exam: the list stands above it.
    CHtmlPopupDlg::OpenCentred(
        *this, CHtmlPopupDlg::kListSize, [](CHtmlPopupDlg& list) { return list.WriteExamSelectPage(1); }, true);
    return S_OK;
}

HRESULT CStudioDlg::OnBtnKsxx(const HtmlElement&)
{
    CHtmlPopupDlg::OpenCentred(*this, CHtmlPopupDlg::kCardSize, &CHtmlPopupDlg::WriteCandidateInfoPage, true);
    return S_OK;
}

HRESULT CStudioDlg::OnBtnCompute(const HtmlElement&)
{
    StartCalculator();
    return S_OK;
}

HRESULT CStudioDlg::OnProblem(const HtmlElement&)
{
    CHtmlPopupDlg::OpenCentred(*this, CHtmlPopupDlg::kProblemSize, &CHtmlPopupDlg::WriteProblemReportPage, true);
    return S_OK;
}

// ---- Handing in

void CStudioDlg::EndExamRun()
{
    EnterCriticalSection(&g_csExam);
    g_inExam = 0;
    LeaveCriticalSection(&g_csExam);
    m_bExamRunning = 0;
    // The exam's clock goes with its panel, so that no deadline hands the paper in a second time.
    if (CHtmlPopupDlg* panel = m_pExamPanel) {
        m_pExamPanel = nullptr;
        panel->KillTimer(TIMER_EXAM_CLOCK);
        panel->OnOK();
    }
}

HRESULT CStudioDlg::OnBtnJiaojuan(const HtmlElement&)
{
    if (!m_bExamRunning || !m_pCurTest || !ConfirmHandIn(*this, SittingRealExam() ? kHandInRealExam : kHandInPaper))
        return S_OK;
    HandInPaper();
    return S_OK;
}

bool CStudioDlg::SittingRealExam() const { return m_pCurTest && m_pCurTest->m_nKind == CTest::kRealExam; }

bool CStudioDlg::CloseDuringExam()
{
    if (!m_bExamRunning)
        return false;
    if (!m_pCurTest || m_pCurTest->m_nKind != CTest::kRealExam) {
        CHtmlPopupDlg::OpenOneNotice(*this, &CHtmlPopupDlg::WriteHandInFirstPage, true);
        return true;
    }
    if (ConfirmHandIn(*this, kHandInRealExam))
        HandInPaper();
    return true;
}

void CStudioDlg::HandInPaper()
{
    // The item on screen is graded and its question recorded before the paper is scored.
    ShowListQuestion(0);
    EndExamRun();
    ScoreHandedInPaper();
}

void CStudioDlg::ScoreHandedInPaper()
{
    CTest* paper = m_pCurTest;
    if (!paper)
        return;
    // The hand-in and the removal of the stored attempt are one step. In the record database they are one
    // transaction. In files the attempt goes once the hand-in's files are written: a kill between the two
    // has the next start hand it in again, at the time it was stored with the answers it had, which writes
    // what the first hand-in wrote.
    RecordTransaction transaction;
    EndExamAttempt();
    if (paper->m_nKind != CTest::kRealExam) {
        ScorePaperExam();
    } else {
        paper->m_tEnd = HandInTime();
        paper->m_nTimeUsed = int(paper->m_tEnd - paper->m_tStart);
        paper->m_tLastChange = paper->m_tEnd;
        ScoreRealExam();
    }
    RemoveStoredExamAttempt();
}

std::int64_t CStudioDlg::HandInTime() const { return m_tHandIn > 0 ? m_tHandIn : CurrentTime(); }

void CStudioDlg::HandInInterruptedExam()
{
    std::optional<ExamAttempt> attempt = LoadStoredExamAttempt();
    // An attempt at another subject's paper waits for a start on that subject.
    if (!attempt || !m_pCurKM || attempt->kmId != m_pCurKM->m_nId)
        return;
    CTest* paper = FindPaper(attempt->paperId);
    if (!paper)
        paper = RemakeRandomPaper(*attempt);
    if (!paper) {
        CString gone;
        gone.Format("上次中断的考试的试卷%d已不在课程中，无法交卷", attempt->paperId);
        WriteLog(gone);
        RemoveStoredExamAttempt();
        return;
    }
    paper->m_tStart = attempt->start;
    paper->m_bAnswerViewed = attempt->answerViewed;
    for (const auto& item : paper->m_items) {
        const ExamAttempt::Item* stored = nullptr;
        for (const ExamAttempt::Item& kept : attempt->items) {
            if (kept.index == item->m_nIndex && kept.tmId == item->m_nTmId)
                stored = &kept;
        }
        item->m_nMark = stored ? stored->mark : 0;
        if (item->m_pTM)
            item->m_pTM->m_bExamAnswered = stored ? stored->done : 0;
    }
    m_pCurTest = paper;
    m_tHandIn = std::max(attempt->saved, attempt->start);
    ScoreHandedInPaper();
    m_tHandIn = 0;

    CString name = paper->m_szName;
    if (name.IsEmpty())
        name.Format("%d", paper->m_nId);
    CString text;
    if (paper->m_bAnswerViewed)
        text.Format(kInterruptedExamNotScored, name.GetString());
    else
        text.Format(kInterruptedExamScored, name.GetString(), paper->m_nCurScore);
    WriteLog(text);
    AfxMessageBox(text, MB_OK | MB_ICONINFORMATION);
}

CTest* CStudioDlg::RemakeRandomPaper(const ExamAttempt& attempt)
{
    // Random papers live only in the record database: in file mode the one being sat is made again from
    // the items the attempt keeps, for this session, as it was made.
    if (attempt.kind != kRandomPaperMade && attempt.kind != CTest::kRandom)
        return nullptr;
    auto paper = std::make_unique<CTest>();
    paper->m_nKmId = attempt.kmId;
    paper->m_nId = attempt.paperId;
    paper->m_nKind = attempt.kind;
    for (const ExamAttempt::Item& kept : attempt.items) {
        auto item = std::make_unique<CTestTM>();
        item->m_nKmId = attempt.kmId;
        item->m_nTestId = attempt.paperId;
        item->m_nIndex = kept.index;
        item->m_nTmId = kept.tmId;
        auto record
            = std::find_if(g_tmList.begin(), g_tmList.end(), [&](const CTM* tm) { return tm->m_nId == kept.tmId; });
        item->m_pTM = record != g_tmList.end() ? *record : nullptr;
        paper->m_items.push_back(std::move(item));
    }
    return m_pCurKM->m_tests.emplace_back(std::move(paper)).get();
}

bool CStudioDlg::LeaveScorePage()
{
    if (m_strCurrentUrl.Find(".score.htm") == -1)
        return false;
    RestoreHome();
    WriteMockExamHallPage();
    return true;
}

// ---- The loading page's last tick

void CStudioDlg::BeginExam()
{
    EnterCriticalSection(&g_csExam);
    g_inExam = 1;
    LeaveCriticalSection(&g_csExam);
    if (m_pCurTest) {
        m_pCurTest->m_tStart = CurrentTime();
        // Each sitting starts with no item opened or marked: the grid shows only what is done in it.
        for (const auto& item : m_pCurTest->m_items)
            item->m_nMark = 0;
    }
    // No practice list's done flag is set by what is answered in the exam.
    m_listMode = 0;
}

// The paper's folder "db\<file>" holds its materials in "SRC" (one folder for each program the items are
// answered in, named as the checkers look for them) and the task of each item in "<id>.txt".
void CStudioDlg::PrepareRealExam(CTest& paper)
{
    m_pCurTM = nullptr;
    m_realTasks.clear();
    m_questionList.clear();
    CString paperFolder = g_appPath + "\\db\\" + paper.m_strFile;
    for (const auto& item : paper.m_items) {
        auto task = std::make_unique<CTM>();
        task->m_nId = item->m_nTmId;
        task->m_nKmId = paper.m_nKmId;
        task->m_nLeix = 4;
        task->m_strTmDesc = RealExamTaskText(paperFolder, item->m_nTmId);
        m_questionList.push_back(task.get());
        m_realTasks.push_back(std::move(task));
    }
    CopyRealExamMaterials(paperFolder + "\\SRC", ExamRoot());
}

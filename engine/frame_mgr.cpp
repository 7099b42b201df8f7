#include "engine/frame_mgr.h"
#include "engine/step_timer.h"

#include "data/course_records.h"
#include "data/data_file_cipher.h"
#include "data/data_messages.h"
#include "data/extract_files.h"
#include "data/globals.h"
#include "data/km.h"
#include "data/method_records.h"
#include "engine/controls/button_st.h"
#include "engine/figure.h"
#include "engine/frame.h"
#include "engine/frame_info.h"
#include "engine/help_dlg.h"
#include "engine/question_player.h"
#include "engine/question_rules.h"
#include "engine/rec_event.h"
#include "engine/rule_book.h"
#include "engine/step_file.h"
#include "engine/step_menu.h"
#include "platform/base/files.h"
#include "platform/wnd/cwinapp.h"
#include "state/globals.h"
#include "state/session_log.h"

#include <algorithm>
#include <atomic>
#include <utility>

CFrame* g_pCurFrame = nullptr;
CFont* g_pSimFont = nullptr;

bool ScreenHasRoomForBand(int stepHeight) { return GetSystemMetrics(SM_CYSCREEN) >= stepHeight + 78; }

namespace {

bool g_stepTimerRunning { false };
// Whether a demonstration armed the running step timer. The screens it passes are the demonstration's
// even after the replay's last command: the replay ends a second after that command, and a run of timed
// screens may take longer.
bool g_stepTimerArmedByDemo { false };

// A step shown by the demonstration, or by the timer it armed: nothing the learner brought about.
bool ShownForTheDemonstration() { return g_bDemoMode || (g_stepTimerRunning && g_stepTimerArmedByDemo); }

// The band above a step in the practice owner, when the screen has room for it.
constexpr int kTitleBand = 38;
constexpr int kNoBand = 2;
constexpr int kStepTopWithBand = 36;

unsigned NextSerial()
{
    static std::atomic<unsigned> last { 0 };
    return ++last;
}

} // namespace

CFrameMgr::CFrameMgr()
    : m_nSerial(NextSerial())
{
    m_simFont = std::make_unique<CFont>();
    if (!m_simFont->CreateFont(12, 0, 0, 0, FW_LIGHT, FALSE, FALSE, FALSE, 0, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
            DEFAULT_QUALITY, FF_SWISS, "宋体"))
        AfxMessageBox("字体创建失败");
    g_pSimFont = m_simFont.get();
}

CFrameMgr::~CFrameMgr()
{
    m_prefetch.reset();
    bool frameIsOurs = std::any_of(m_steps.begin(), m_steps.end(),
        [](const CFrameInfo* step) { return step->m_pFrame && step->m_pFrame == g_pCurFrame; });
    // Pointer feedback takes the dialog class's arrow away while a step shows its own cursor; every
    // dialog of the program shares the class, so it gets the arrow back when the question ends.
    for (const CFrameInfo* step : m_steps)
        if (step->m_pFrame && step->m_pFrame->m_hWnd && !::GetClassLongPtr(step->m_pFrame->m_hWnd, GCL_HCURSOR)) {
            ::SetClassLong(step->m_pFrame->m_hWnd, GCL_HCURSOR, UINT_PTR(::LoadCursor(nullptr, IDC_ARROW)));
            break;
        }
    // Windows first, in the order they registered (a parent destroys its children with it), then the
    // objects they may point at. The font goes after the windows that use it.
    for (std::unique_ptr<CWnd>& wnd : m_windows)
        wnd->DestroyWindow();
    m_windows.clear();
    m_steps.clear();
    m_objects.clear();
    m_rules.reset(); // after the objects: their ends may still ask the tables for the step's menu
    while (!m_demoEvents.empty())
        m_demoEvents.pop_back();
    FreeImages();
    if (g_pSimFont == m_simFont.get())
        g_pSimFont = nullptr;
    if (frameIsOurs)
        g_pCurFrame = nullptr;
    if (g_pCurQuestion == this)
        g_pCurQuestion = nullptr;
}

void CFrameMgr::BuildStep(int) { }

void CFrameMgr::AdoptWindow(CWnd* wnd) { m_windows.emplace_back(wnd); }
void CFrameMgr::AdoptObject(CObject* object) { m_objects.emplace_back(object); }

void CFrameMgr::ReleaseWindow(CWnd* wnd)
{
    auto it = std::find_if(m_windows.begin(), m_windows.end(), [&](const auto& owned) { return owned.get() == wnd; });
    if (it != m_windows.end()) {
        (void)it->release();
        m_windows.erase(it);
    }
}

CFrameInfo* CFrameMgr::StepInfo(int n) const
{
    return n >= 1 && n <= int(m_steps.size()) ? m_steps[size_t(n - 1)] : nullptr;
}

CFrame* CFrameMgr::StepFrame(int n) const
{
    CFrameInfo* step = StepInfo(n);
    return step ? step->m_pFrame : nullptr;
}

CHelpLine* CFrameMgr::HintLine(int step, int line) const
{
    CFrameInfo* info = StepInfo(step);
    if (!info || line < 1 || line > int(info->m_help.m_lines.size()))
        return nullptr;
    return info->m_help.m_lines[size_t(line - 1)];
}

int CFrameMgr::HintLineCount(int step) const
{
    CFrameInfo* info = StepInfo(step);
    return info ? int(info->m_help.m_lines.size()) : 0;
}

bool CFrameMgr::IsHintLineRecorded(int step, int line) const
{
    CHelpLine* hint = HintLine(step, line);
    return hint && hint->m_bRecorded;
}

void CFrameMgr::SetHintLineDone(int step, int line)
{
    if (CHelpLine* hint = HintLine(step, line))
        hint->m_bDone = TRUE;
}

void CFrameMgr::SetHintLineRecorded(int step, int line)
{
    if (CHelpLine* hint = HintLine(step, line))
        hint->m_bRecorded = TRUE;
}

// Showing a step.

namespace {

// Gives a newly shown step window the keyboard unless one of its own controls has it already.
void GiveStepTheKeyboard(CFrame* frame)
{
    // The keys pressed now are the step's: not the panel's whose button opened the question, nor the
    // page's behind it. A name box the step gave the focus keeps it.
    HWND focus = ::GetFocus();
    if (focus && (focus == frame->m_hWnd || ::IsChild(frame->m_hWnd, focus)))
        return;
    frame->SetFocus();
}

} // namespace

void CFrameMgr::GotoStep(int n)
{
    if (n == m_nCurStep)
        return;
    if (m_marksBeforeFinish && n < m_nCurStep)
        TakeBackFinishAhead();
    if (CFrame* leaving = StepFrame(m_nCurStep))
        PutAway(leaving);
    m_nCurStep = n;
    CFrameInfo* step = StepInfo(n);
    if (!step)
        return;
    CFrame* frame = step->m_pFrame;
    // The other screens are decoded in the background once the first is: decoded beside it, they would
    // slow the screen the learner waits for. A demonstration waits for no one and shows its steps one
    // after another: its screens are decoded beside the first.
    if (!m_prefetch && g_bDemoMode)
        PrefetchScreens();
    if (!step->m_bBuilt)
        ReportDamagedScreens(frame);
    if (!m_prefetch)
        PrefetchScreens();
    frame->ShowWindow(SW_SHOW);
    if (!m_bExam)
        FitOwnerAround(frame);
    g_pCurFrame = frame;
    if (!step->m_bBuilt) {
        BuildStep(n);
        step->m_bBuilt = TRUE;
    }
    // Placed on every show, not only the first: the owner may have moved while the step was hidden, and
    // a hint window made then would stand where the step window used to be.
    frame->LayoutChildren();
    GiveStepTheKeyboard(frame);
    MarkRecord(n);
    if (n == StepCount()) {
        FinishQuestion();
        return;
    }
    if ((m_bAutoHint || g_bDemoMode) && g_pCurFrame)
        ShowHint(n);
}

void CFrameMgr::NextStep()
{
    if (m_nCurStep < m_nSteps)
        GotoStep(m_nCurStep + 1);
}

void CFrameMgr::PutAway(CFrame* frame)
{
    frame->KillTimer(TIMER_BLINK);
    // A press waiting to be delivered as a single click, or an n-click being counted, belongs to the
    // step being left: delivered later it would act on the next step.
    frame->KillTimer(TIMER_SINGLE_CLICK);
    frame->KillTimer(TIMER_MULTI_CLICK);
    frame->m_nClickCount = 0;
    // The step's menus go with it, closed: a panel that is a pop-up of its own would stay over the next
    // step, and a menu left in menu mode would take the first click of the learner's return to close.
    for (CStepMenu* menu : frame->m_menus)
        menu->PutAway();
    frame->m_bHintShown = FALSE;
    frame->m_bBlinkOn = FALSE;
    if (frame->m_pHintDlg)
        frame->m_pHintDlg->ShowWindow(SW_HIDE);
    // The figures and the blinking buttons go back to rest unseen: the step is repainted whole when it is
    // shown again.
    for (CButtonST* button : frame->m_blinkCtrls) {
        button->m_bBlink = FALSE;
        button->Invalidate(TRUE);
    }
    frame->ShowWindow(SW_HIDE);
}

void CFrameMgr::FitOwnerAround(CFrame* frame)
{
    SIZE size = frame->m_sizeBackground;
    bool band = ScreenHasRoomForBand(size.cy);
    if (CWnd* owner = frame->GetParent())
        owner->SetWindowPos(
            HWND_TOP, 0, 0, size.cx + 2, size.cy + (band ? kTitleBand : kNoBand), SWP_NOMOVE | SWP_SHOWWINDOW);
    g_pCurFrame = frame;
    if (m_pPlayer)
        m_pPlayer->OnStepFitted();
    frame->SetWindowPos(
        static_cast<const CWnd*>(nullptr), 0, band ? kStepTopWithBand : 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void CFrameMgr::MarkRecord(int n)
{
    if (!m_pRecord)
        return;
    int count = StepCount();
    if (n == count && !ShownForTheDemonstration()) {
        bool allDone = true;
        for (int step = 1; step < count; ++step)
            for (const CHelpLine* line : StepInfo(step)->m_help.m_lines)
                allDone = allDone && line->m_bDone;
        m_pRecord->m_result = allDone ? 2 : 1;
        m_pRecord->m_bChanged = 1;
        switch (m_pPlayer ? m_pPlayer->ListMode() : 0) {
        case kListUnitStudy:
            m_pRecord->m_status = 1;
            break;
        case kListFavourites:
            m_pRecord->m_favStatus = 1;
            break;
        case kListMockExam:
            m_pRecord->m_paperStatus = 1;
            break;
        case kListWrongQuestions:
            m_pRecord->m_errStatus = 1;
            break;
        default:
            break;
        }
    } else if (n == 1) {
        m_pRecord->m_result = -1;
        m_pRecord->m_bChanged = 1;
    }
}

void CFrameMgr::CountFinish()
{
    if (m_bExam)
        m_pRecord->m_bExamAnswered = 1;
    else
        ++m_pRecord->m_nPracticeCount;
}

void CFrameMgr::FinishAhead()
{
    if (!m_pRecord || m_bFinishCounted || ShownForTheDemonstration() || m_nCurStep < 1 || m_nCurStep >= StepCount())
        return;
    const CTM& record = *m_pRecord;
    m_marksBeforeFinish = RecordMarks { record.m_result, record.m_status, record.m_favStatus, record.m_errStatus,
        record.m_paperStatus, record.m_nPracticeCount, record.m_bExamAnswered };
    MarkRecord(StepCount());
    CountFinish();
    m_bFinishCounted = true;
    if (m_pPlayer)
        m_pPlayer->StoreQuestionResult();
}

void CFrameMgr::TakeBackFinishAhead()
{
    RecordMarks marks = *std::exchange(m_marksBeforeFinish, std::nullopt);
    m_bFinishCounted = false;
    CTM& record = *m_pRecord;
    record.m_result = marks.result;
    record.m_status = marks.status;
    record.m_favStatus = marks.favStatus;
    record.m_errStatus = marks.errStatus;
    record.m_paperStatus = marks.paperStatus;
    record.m_nPracticeCount = marks.practiceCount;
    record.m_bExamAnswered = marks.examAnswered;
    // What was stored ahead is stored over.
    record.m_bChanged = 1;
    if (m_pPlayer)
        m_pPlayer->StoreQuestionResult();
}

void CFrameMgr::FinishQuestion()
{
    bool demo = ShownForTheDemonstration();
    m_marksBeforeFinish.reset();
    // Counted when the learner's last action started the steps that led here.
    if (m_pRecord && !demo && !std::exchange(m_bFinishCounted, false)) {
        CountFinish();
        // An exam's item is done: stored now, so that a kill before the item is left does not lose it. A
        // practice question is stored by the player as it handles the question's end.
        if (m_bExam && m_pPlayer)
            m_pPlayer->StoreQuestionResult();
    }
    CFrame* frame = StepFrame(m_nCurStep);
    if (frame->m_pFinishDlg && (!m_bExam || demo))
        frame->m_pFinishDlg->ShowWindow(SW_SHOW);
    if (!demo && !m_bExam) {
        if (m_pPlayer)
            m_pPlayer->OnQuestionFinished();
    } else {
        g_bDemoMode = 0;
    }
}

namespace {

// A demonstration shows the hint of every step it plays, one after another: the hint window of a step
// left behind, hidden, becomes the next step's, so that no window is made at each step. nullptr when
// no other step has one hidden.
CHelpDlg* TakeHiddenHintWindow(CFrameMgr& question, CFrameInfo* step)
{
    for (int n = 1; n <= question.StepCount(); ++n) {
        CFrame* other = question.StepFrame(n);
        if (!other || other == step->m_pFrame || !other->m_pHintDlg || other->m_pHintDlg->IsWindowVisible())
            continue;
        CHelpDlg* hint = std::exchange(other->m_pHintDlg, nullptr);
        // The step it leaves no longer places it.
        std::erase_if(other->m_childWnds, [hint](const CPopupInfo* info) { return info->m_pWnd == hint; });
        hint->TakeStep(step);
        return hint;
    }
    return nullptr;
}

} // namespace

void CFrameMgr::ShowHint(int n)
{
    CFrameInfo* step = StepInfo(n);
    CFrame* frame = step ? step->m_pFrame : nullptr;
    if (!frame)
        return;
    frame->BeforeShowHint();
    // A window made now has just written its page and shown it; one made before shows it again.
    bool made = false;
    if (!frame->m_pHintDlg && !step->m_help.m_lines.empty()) {
        frame->m_pHintDlg = g_bDemoMode ? TakeHiddenHintWindow(*this, step) : nullptr;
        if (!frame->m_pHintDlg) {
            frame->m_pHintDlg = new CHelpDlg(step, nullptr);
            frame->m_pHintDlg->Create(135, frame);
            frame->m_pHintDlg->ShowWindow(SW_HIDE);
        }
        frame->LayoutChildren();
        made = true;
    }
    if (!frame->m_pHintDlg)
        return;
    // Shown without taking the keyboard: the step window keeps it, so that what the learner types goes
    // into the step's box, and the keys a demonstration replays reach the step's key filter.
    frame->m_pHintDlg->ShowWindow(SW_SHOWNA);
    if (!made)
        frame->m_pHintDlg->m_browser.Navigate(frame->m_pHintDlg->PagePath());
    frame->BlinkTick();
    if (!g_bDemoMode)
        frame->SetTimer(TIMER_BLINK, kBlinkPeriod);
}

void CFrameMgr::ShowCurrentHint()
{
    CFrame* frame = StepFrame(m_nCurStep);
    if (!frame || m_nCurStep >= int(m_steps.size()))
        return;
    frame->m_bHintShown = TRUE;
    ShowHint(m_nCurStep);
}

void CFrameMgr::HideCurrentHint()
{
    CFrame* frame = StepFrame(m_nCurStep);
    if (!frame)
        return;
    if (frame->m_pHintDlg && m_nCurStep < int(m_steps.size()))
        frame->m_pHintDlg->ShowWindow(SW_HIDE);
    frame->KillTimer(TIMER_BLINK);
    // One more tick only when it turns the figures off: in the other phase it would light them, and they
    // would stay lit until the step changes.
    if (frame->m_bBlinkOn)
        frame->BlinkTick();
}

void CFrameMgr::LayoutCurrentStep()
{
    if (CFrame* frame = StepFrame(m_nCurStep))
        frame->LayoutChildren();
}

// The step hints, as the practice page, the practice side panel and the exam panel turn them on and off:
// they differ only in what they keep as the state and which page they write afterwards.

bool CFrameMgr::TurnStepHintsOn()
{
    if (!StepFrame(m_nCurStep) || m_nCurStep >= int(m_steps.size()))
        return false;
    m_bAutoHint = TRUE;
    ShowCurrentHint();
    return true;
}

void CFrameMgr::TurnStepHintsOff()
{
    m_bAutoHint = FALSE;
    if (CFrame* frame = StepFrame(m_nCurStep))
        frame->m_bHintShown = FALSE;
    HideCurrentHint();
}

bool CFrameMgr::StepHintShown() const
{
    const CFrame* frame = StepFrame(m_nCurStep);
    return frame && frame->m_bHintShown;
}

// Recording a method.

int CFrameMgr::RecordMethod(int step, int method)
{
    if (g_bDemoMode)
        return 0;
    int kmId = m_pRecord ? m_pRecord->m_nKmId : 0;
    StorePerformedMethod(PerformedMethod { m_nId, kmId, g_sessionId, m_tStart, step, method }, *this);
    return 1;
}

// Images.

namespace {

MissingImageListener g_missingImageListener = nullptr;

} // namespace

void SetMissingImageListener(MissingImageListener listener) { g_missingImageListener = listener; }

HBITMAP CFrameMgr::GetImageByName(const char* name)
{
    if (HBITMAP own = FindImage(name))
        return own;
    HBITMAP shared = nullptr;
    if (m_pRecord && m_pRecord->m_pKM)
        shared = m_pRecord->m_pKM->GetImage((CString("share\\") + name).MakeLower());
    if (!shared && g_missingImageListener && name)
        g_missingImageListener(name);
    return shared;
}

void CFrameMgr::FreeImages()
{
    FreeOwnImages();
    if (m_pRecord && m_pRecord->m_pKM)
        m_pRecord->m_pKM->ReleaseImages();
}

// Loading.

namespace {

// A course file the learner cannot mend: told in a box over the question, and kept in the session log for
// whoever helps the learner.
void TellCourseFile(const char* format, const CString& path)
{
    std::string text = CourseFileMessage(format, path.str());
    WriteLog(text.c_str());
    AfxMessageBox(text.c_str());
}

} // namespace

CString CFrameMgr::ContainerPath() const
{
    CString path;
    path.Format("%s\\db\\%d.dll", g_appPath.GetString(), m_nId);
    return path;
}

bool CFrameMgr::LoadQuestionFiles()
{
    CString path = ContainerPath();
    if (!FileExists(path.view())) {
        TellCourseFile(kQuestionFileMissingMessage, path);
        return false;
    }
    CExtractFiles reader(path, this);
    std::vector<FileInfo> list;
    if (!reader.ReadFileList(list)) {
        TellCourseFile(kQuestionFileDamagedMessage, path);
        return false;
    }
    if (!reader.Extract(list, "notused")) {
        TellCourseFile(kQuestionFilePartsMessage, path);
        return false;
    }
    return true;
}

void CFrameMgr::ReadStepFile()
{
    m_nSteps = 0;
    std::string plain = m_stepFile ? DecryptData(*m_stepFile) : std::string();
    std::vector<StepSpec> specs
        = ParseStepFile(UpToFirstZero(plain), [this](const CString& name) { return GetImageByName(name) != nullptr; });
    for (const StepSpec& setup : specs) {
        auto* step = new CFrameInfo;
        step->m_nStep = ++m_nSteps;
        step->m_strBack = setup.back;
        step->m_strVice = setup.vice;
        step->m_ptBack = setup.ptBack;
        step->m_ptVice = setup.ptVice;
        step->m_strFocus = setup.focus;
        step->m_help.m_x = setup.boxX;
        step->m_help.m_y = setup.boxY;
        step->m_help.m_nWidth = setup.boxWidth;
        step->m_help.m_nHeight = setup.boxHeight;
        step->m_help.m_nTrans = setup.trans;
        for (const HintLineSpec& lineSpec : setup.lines) {
            auto* line = new CHelpLine;
            line->m_color = lineSpec.color;
            line->m_strText = lineSpec.text;
            step->m_help.m_lines.push_back(line);
        }
        m_steps.push_back(step);
    }
    BuildFrames();
}

void CFrameMgr::BuildFrames()
{
    for (CFrameInfo* step : m_steps) {
        auto* frame = new CFrame(m_pOwner);
        step->m_pFrame = frame;
        frame->m_pStep = step;
        frame->m_pQuestion = this;
        frame->Create(129, m_pOwner);
        frame->SetBackground(GetImageByName(step->m_strBack), TRUE, TRUE, step->m_ptBack.x, step->m_ptBack.y);
        if (!step->m_strVice.IsEmpty())
            frame->SetSecondImage(GetImageByName(step->m_strVice), step->m_ptVice.x, step->m_ptVice.y, TRUE);
        frame->SizeToBackground();
        frame->ShowWindow(SW_HIDE);
        frame->SetWindowPos(
            static_cast<const CWnd*>(nullptr), m_ptOrigin.x, m_ptOrigin.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        frame->SetFont(g_pSimFont);
        if (step->m_nStep == StepCount())
            frame->AddFinishBanner();
        for (const FigureSpec& setup : ParseFocusSpec(step->m_strFocus.view())) {
            auto* figure = new CFigure;
            figure->m_nKind = setup.rectangle ? CFigure::kRectangle : CFigure::kPolyline;
            figure->m_color = setup.color;
            figure->m_rect = setup.rect;
            figure->m_pPoints = setup.points;
            figure->m_nPoints = int(setup.points.size());
            frame->m_figures.push_back(figure);
        }
    }
    BuildStep(0);
    for (CFrameInfo* step : m_steps) {
        step->m_bBuilt = FALSE;
        step->m_pFrame->LayoutChildren();
    }
    Globals::loadTMMethods(m_nId, *this);
}

void CFrameMgr::PrefetchScreens()
{
    std::vector<HBITMAP> screens;
    for (size_t i = 1; i < m_steps.size(); ++i) {
        screens.push_back(m_steps[i]->m_pFrame->m_hBackground);
        screens.push_back(m_steps[i]->m_pFrame->m_hSecondImage);
    }
    m_prefetch = std::make_unique<BitmapPrefetch>(std::move(screens));
}

void CFrameMgr::ReportDamagedScreens(const CFrame* frame)
{
    bool damaged = (frame->m_hBackground && frame->m_hBackground->IsDamaged())
        || (frame->m_hSecondImage && frame->m_hSecondImage->IsDamaged());
    if (damaged)
        TellCourseFile(kQuestionScreenDamagedMessage, ContainerPath());
}

void CFrameMgr::LoadDemoScript()
{
    if (!m_demoScript)
        return;
    std::string plain = DecryptData(*m_demoScript);
    m_demoScript.reset();
    DemoScript script = ParseDemoScript(UpToFirstZero(plain));
    for (const CString& text : script.unknownWords)
        AfxMessageBox(text);
    for (std::unique_ptr<CRecEvent>& event : script.events)
        m_demoEvents.push_back(std::move(event));
}

// Shared helpers.

void RegisterWithCurrentQuestion(CWnd* wnd)
{
    if (g_pCurQuestion)
        g_pCurQuestion->AdoptWindow(wnd);
}

void RegisterWithCurrentQuestion(CObject* object)
{
    if (g_pCurQuestion)
        g_pCurQuestion->AdoptObject(object);
}

void EndSelfDeletingWindow(CWnd* wnd, CFrameMgr* question)
{
    if (question)
        question->ReleaseWindow(wnd);
    wnd->DestroyWindow();
    delete wnd;
}

bool IsDesktopClose(const MSG& msg)
{
    return msg.message == WM_SYSKEYDOWN && msg.wParam == VK_F4 && !StepTakesKey(g_pCurQuestion, VK_F4);
}

void CallKeyCallback(UINT key)
{
    if (g_pCurQuestion && g_pCurQuestion->m_pfnKey)
        g_pCurQuestion->m_pfnKey(int(key), 0, 0);
}

int NextStepCallback(CWnd*)
{
    if (g_pCurQuestion)
        g_pCurQuestion->NextStep();
    return 0;
}

BOOL GetSimCursorPos(POINT* pt)
{
    if (g_bDemoMode)
        *pt = g_ptDemoCursor;
    else
        ::GetCursorPos(pt);
    return TRUE;
}

int StartNextStepTimer()
{
    if (QuestionPlayer* player = g_pCurQuestion ? g_pCurQuestion->Player() : nullptr) {
        player->StartStepTimer();
        g_stepTimerRunning = true;
        g_stepTimerArmedByDemo = g_bDemoMode != 0;
        // The timer runs on to the last step: the question's end is known now.
        g_pCurQuestion->FinishAhead();
    }
    return 0;
}

int StopNextStepTimer()
{
    if (QuestionPlayer* player = g_pCurQuestion ? g_pCurQuestion->Player() : nullptr)
        player->StopStepTimer();
    g_stepTimerRunning = false;
    return 0;
}

void WindowPlayer::StartStepTimer()
{
    if (m_pWnd)
        m_pWnd->SetTimer(TIMER_NEXT_STEP, 1000);
}

void WindowPlayer::StopStepTimer()
{
    if (m_pWnd)
        m_pWnd->KillTimer(TIMER_NEXT_STEP);
}

void WindowPlayer::OnQuestionFinished()
{
    if (m_pWnd)
        m_pWnd->PostMessage(WM_QUESTION_DONE, 0, 0);
}

bool StepTimerRunning() { return g_stepTimerRunning; }

void PassTimedSteps(CFrameMgr& question)
{
    while (StepTimerRunning() && !ShownForTheDemonstration() && question.m_nCurStep < question.m_nSteps)
        question.NextStep();
}

#include "ui/main/studio_dlg.h"

#include "data/exam_attempt.h"
#include "data/globals.h"
#include "data/km.h"
#include "data/learner_store.h"
#include "engine/engine_types.h"
#include "engine/frame_mgr.h"
#include "platform/base/start_phases.h"
#include "platform/media/media_graph.h"
#include "platform/wnd/cwinapp.h"
#include "platform/wnd/host.h"
#include "state/globals.h"
#include "state/session_log.h"
#include "state/settings.h"
#include "ui/dialogs/html_popup_dlg.h"
#include "ui/main/main_window_host.h"
#include "ui/main/update_check.h"

#include <cstdlib>
#include <string_view>

namespace {

constexpr const char kLowResolution[]
    = "您的显示器分辨率设置过低，建议不低于1024*768，最低为1024*600，否则程序不能正常使用";
constexpr const char kNoSubject[] = "没有找到指定的科目";
constexpr const char kNotChinese[] = "您的Windows默认语言不是中文，可能导致题目要求显示为乱码，请在“控制面板”->"
                                     "“区域和语言”中设置语言和区域为“中文”！";

// The desktop's language for messages, as the C library chooses it: the first of LC_ALL, LC_MESSAGES
// and LANG that is set. Chinese of the PRC is "zh_CN" with any character set.
bool DesktopLanguageIsChinese()
{
    for (const char* name : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        const char* value = std::getenv(name);
        if (value && *value)
            return std::string_view(value).starts_with("zh_CN");
    }
    return false;
}

} // namespace

CStudioDlg::CStudioDlg(CWnd* parent)
    : CDHtmlDialog(IDD, parent)
{
    LoadSettings();
    MapDemoMessages();
    MapUpdateMessages();
    MapVideoMessages();
    MapMessage(WM_STUDIO_END_SESSION, [this](WPARAM, LPARAM) {
        FinishSession();
        return LRESULT(0);
    });
    // The demonstration's messages (WM_DEMO_GOTO_STEP to WM_DEMO_POINTER_HIDE), the question's end
    // (WM_QUESTION_DONE), the update workers' reports and WM_HOTKEY are mapped here by the commands that
    // handle them.
}

CStudioDlg::~CStudioDlg() = default;

// ---- Start

BOOL CStudioDlg::OnInitDialog()
{
    // The browser over the client area, showing "about:blank"; window.external is the dispatch map. The
    // window has no system menu to carry an About item and no icon of its own: the desktop host shows it
    // undecorated, so no frame styling has to be switched off either.
    CDHtmlDialog::OnInitDialog();
    MarkStartPhase("view-made");

    int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    if (screenWidth < 1024 || screenHeight < 600)
        AfxMessageBox(kLowResolution);
    MoveWindow(0, 0, kWidth, screenHeight <= 600 ? kLowHeight : kHeight);
    GetWindowRect(&m_rcHome);

    RegisterHotKey(m_hWnd, HOTKEY_STOP_DEMO, 0, VK_F11);
    SetWindowText(g_productTitle + GetModuleTitle() + "模块");

    RECT desktop {};
    ::GetWindowRect(GetDesktopWindow(), &desktop);
    RECT window {};
    GetWindowRect(&window);
    int left = (RectWidth(desktop) - RectWidth(window)) / 2;
    int top = (RectHeight(desktop) - RectHeight(window) - kCentreRaise) / 2;
    SetWindowPos(HWND_TOP, left, top, 0, 0, SWP_NOSIZE);

    // Hidden while the learner's state loads; the modal loop shows the window once it is idle, off the
    // screen until its first page is drawn.
    ShowWindow(SW_HIDE);
    MainWindowHost* host = GetMainWindowHost();
    if (host)
        host->ShowSplashScreen();

    PlaceOffScreenForFirstPage();
    Refresh();
    MarkStartPhase("home-page-written");
    WriteLog("Refresh();!");
    // Stored once the home page is loading: the view loads it meanwhile.
    if (host)
        host->SaveRunningWindow();
    WriteLog("Globals::LoadKMFromXML();!");

    Globals::loadTMPos();
    Globals::loadRandomTests();
    Globals::loadVideoStatus();
    WriteLog("Globals::loadVideoStatus();!");
    Globals::loadTMStatus();
    WriteLog("Globals::loadTMStatus();!");
    Globals::loadTestStatus();
    WriteLog("Globals::loadTestStatus();!");
    Globals::loadFavorites();
    Globals::loadErrors();

    ChooseSubject();
    Globals::loadTestRecords();
    MarkStartPhase("state-loaded");
    HandInInterruptedExam();

    CreateVideoPanel();

    if (!DesktopLanguageIsChinese())
        AfxMessageBox(kNotChinese);

    StartUpdateCheck();

    WriteLog("Globals::loadTestStatus();!");
    MarkStartPhase("dialog-ready");
    return TRUE;
}

void CStudioDlg::ChooseSubject()
{
    m_pCurKM = nullptr;
    if (g_kmList.size() == 1) {
        m_pCurKM = g_kmList.front();
        return;
    }
    for (CKM* km : g_kmList) {
        if (km->m_nId == m_nWantedKmId) {
            m_pCurKM = km;
            return;
        }
    }
    AfxMessageBox(kNoSubject);
}

int CStudioDlg::OnCreate(LPCREATESTRUCT create)
{
    if (CDHtmlDialog::OnCreate(create) == -1)
        return -1;
    // The taskbar button offers minimising and the window menu.
    ModifyStyle(0, WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
    return 0;
}

// ---- Layout

void CStudioDlg::RestoreHome()
{
    Refresh();
    SetWindowPos(HWND_NOTOPMOST, m_rcHome.left, m_rcHome.top, RectWidth(m_rcHome), RectHeight(m_rcHome), 0);
    ShowWindow(SW_SHOW);
}

void CStudioDlg::FillScreen()
{
    GetWindowRect(&m_rcHome);
    SetWindowPos(HWND_TOPMOST, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), SWP_SHOWWINDOW);
}

// ---- Frame and moving

LRESULT CStudioDlg::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = CDHtmlDialog::DefWindowProc(message, wParam, lParam);
    switch (message) {
    case WM_MOVE:
    case WM_NOTIFY:
    case WM_NCPAINT:
    case WM_NCACTIVATE:
        if (::IsWindow(m_hWnd))
            DrawFrame();
        break;
    default:
        break;
    }
    return result;
}

void CStudioDlg::DrawFrame()
{
    CDC* dc = GetWindowDC();
    if (!dc)
        return;
    RECT window {};
    GetWindowRect(&window);
    int width = RectWidth(window);
    int height = RectHeight(window);
    dc->FillSolidRect(0, 0, width, 1, kFrameColour);
    dc->FillSolidRect(0, 0, 1, height, kFrameColour);
    dc->FillSolidRect(0, height - 1, width, 1, kFrameColour);
    dc->FillSolidRect(width - 1, 0, 1, height, kFrameColour);
    ReleaseDC(dc);
}

LRESULT CStudioDlg::OnNcHitTest(CPoint point)
{
    RECT client {};
    GetClientRect(&client);
    ClientToScreen(&client);
    if (PtInRect(client, point))
        return HTCAPTION;
    return CDHtmlDialog::OnNcHitTest(point);
}

void CStudioDlg::OnLButtonDown(UINT, CPoint point)
{
    SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKEPOINTLPARAM(point.x, point.y));
    Default();
}

void CStudioDlg::onmousedown()
{
    POINT cursor {};
    GetCursorPos(&cursor);
    if (!g_bDemoMode)
        SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKEPOINTLPARAM(cursor.x, cursor.y));
}

void CStudioDlg::OnMove(int x, int y)
{
    CDHtmlDialog::OnMove(x, y);
    if (g_pCurQuestion)
        g_pCurQuestion->LayoutCurrentStep();
}

void CStudioDlg::OnSysCommand(UINT id, LPARAM lParam)
{
    if ((id & 0xFFF0) == IDM_ABOUTBOX)
        return;
    // The end of the session closes without asking.
    if ((id & 0xFFF0) == SC_CLOSE && !m_bEndingSession) {
        CloseFromDesktop();
        return;
    }
    CDHtmlDialog::OnSysCommand(id, lParam);
}

void CStudioDlg::CloseFromDesktop()
{
    if (CloseDuringExam())
        return;
    CHtmlPopupDlg::OpenOneNotice(*this, &CHtmlPopupDlg::WriteExitPage, false);
}

// ---- Keyboard and mouse

BOOL CStudioDlg::PreTranslateMessage(MSG* msg)
{
    switch (msg->message) {
    case WM_KEYDOWN:
        CallKeyCallback(UINT(msg->wParam));
        if (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE) {
            if (g_bDemoMode) {
                g_bDemoMode = 0;
                if (!m_bExamRunning)
                    WritePracticePage(m_pCurTM);
            }
            // Never to the dialog's own keys: they neither close the window nor press a default button.
            return CWnd::PreTranslateMessage(msg);
        }
        break;
    case WM_SYSKEYDOWN:
        if (IsDesktopClose(*msg))
            break;
        CallKeyCallback(UINT(msg->wParam));
        return TRUE;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
        return TRUE;
    default:
        break;
    }
    return CDHtmlDialog::PreTranslateMessage(msg);
}

// ---- Timers

void CStudioDlg::OnTimer(UINT_PTR id)
{
    if (id == TIMER_NEXT_STEP) {
        if (g_pCurQuestion)
            g_pCurQuestion->NextStep();
    } else if (id == TIMER_EXAM_LOADING) {
        OnExamLoadingTick();
    } else if (id == TIMER_FIRST_PAGE) {
        ComeToPlace();
    } else if (id == TIMER_UNSTORED_RECORDS) {
        StoreWaitingRecords();
    } else if (id == TIMER_SHARED_PICTURES) {
        KillTimer(TIMER_SHARED_PICTURES);
        if (g_pCurKM)
            g_pCurKM->LoadPendingSharePacks();
    }
    CDHtmlDialog::OnTimer(id);
}

void CStudioDlg::OnDocumentComplete(const CString& url)
{
    CDHtmlDialog::OnDocumentComplete(url);
    if (m_bComingIn)
        MarkStartPhase("first-page-complete");
    // The page view reports a page complete once it has drawn it.
    ComeToPlace();
}

// Has the window stand where no screen reaches, so that the page view draws the first page in it while it
// loads, shown by the modal loop as soon as it is idle; it comes to its place once that page completed (or
// the wait for it, kFirstPageWait, ran out).
void CStudioDlg::PlaceOffScreenForFirstPage()
{
    constexpr int kOffScreen = -32000;
    RECT window {};
    GetWindowRect(&window);
    m_ptPlace = POINT { window.left, window.top };
    SetWindowPos(HWND_TOP, kOffScreen, kOffScreen, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_bComingIn = TRUE;
    SetTimer(TIMER_FIRST_PAGE, kFirstPageWait);
}

void CStudioDlg::ComeToPlace()
{
    if (!m_bComingIn)
        return;
    KillTimer(TIMER_FIRST_PAGE);
    m_bComingIn = FALSE;
    SetWindowPos(HWND_TOP, m_ptPlace.x, m_ptPlace.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    MarkStartPhase("in-place");
    if (MainWindowHost* host = GetMainWindowHost())
        host->FirstPageShown();
    // The questions' shared pictures are read while the learner looks at the home page, so that neither
    // the start nor the first question waits for them.
    SetTimer(TIMER_SHARED_PICTURES, kSharedPicturesDelay);
    SetTimer(TIMER_UNSTORED_RECORDS, kUnstoredRecordsPeriod);
}

void CStudioDlg::OnExamLoadingTick()
{
    if (++m_nLoadTicks < kExamLoadingTicks)
        return;
    KillTimer(TIMER_EXAM_LOADING);
    BeginExam();
    m_bExamRunning = 1;
    m_questionList.clear();
    if (SittingRealExam()) {
        PrepareRealExam(*m_pCurTest);
    } else if (m_pCurTest) {
        for (const auto& item : m_pCurTest->m_items) {
            if (CTM* record = item->m_pTM) {
                record->m_bExamAnswered = 0;
                m_questionList.push_back(record);
            }
        }
    }
    // The exam's clock starts with the exam, whatever its first item: the panel that keeps it waits hidden
    // beside an item the main window shows itself.
    OpenExamPanel();
    // From now on the attempt is stored as it changes, so that a killed session loses none of it.
    if (m_pCurTest)
        BeginExamAttempt(*m_pCurTest, [this]() -> std::int64_t {
            return m_pExamPanel ? m_pExamPanel->m_tDeadline - CHtmlPopupDlg::ClockNow() : 0;
        });
    ShowListQuestion(1);
}

// ---- Page exchange and window.external

void CStudioDlg::DoDataExchange(CDataExchange* dx)
{
    CDHtmlDialog::DoDataExchange(dx);
    DDX_DHtml_ElementValue(dx, "match", m_match);
    DDX_DHtml_ElementValue(dx, "edit_zuowei", m_seat);
    DDX_DHtml_ElementValue(dx, "edit_sfz", m_idNumber);
    DDX_DHtml_Radio(dx, "answer", m_answer);
    static const char* const kChoices[6] = { "ans1", "ans2", "ans3", "ans4", "ans5", "ans6" };
    for (int i = 0; i < 6; ++i)
        DDX_DHtml_CheckBox(dx, kChoices[i], m_ans[i]);
    static const char* const kKeys[6] = { "key1", "key2", "key3", "key4", "key5", "key6" };
    for (int i = 0; i < 6; ++i)
        DDX_DHtml_ElementValue(dx, kKeys[i], m_key[i]);
    DDX_DHtml_ElementValue(dx, "lefttime", m_leftTime);
    DDX_DHtml_CheckBox(dx, "cb_known1", m_bKnown1);
    DDX_DHtml_CheckBox(dx, "cb_autoshowkey", g_autoShowKey);
}

const std::vector<DHtmlEventEntry>& CStudioDlg::GetDHtmlEventMap() const
{
    // Tried in this order, the first entry whose id or class matches the clicked element wins. The
    // commands of the other pages take their places in it as they come: "problem" between btn_news and
    // btn_min, "btn_mnkc" after btn_dyxx, "btn_ana", "btn_update" and "btn_help" after btn_myerror, the
    // course, video and exam entries after btn_redo and around btn_ok, and the mock-exam entries around the
    // error book's.
    using Dlg = CStudioDlg;
    static const std::vector<DHtmlEventEntry> map {
        DHtmlId("btn_set", nullptr),
        DHtmlId("btn_seq", nullptr),
        DHtmlId("btn_finderror", nullptr),
        DHtmlId("btn_zhenti", nullptr),
        DHtmlId("btn_share", nullptr),
        DHtmlId("btn_news", &Dlg::OnBtnNews),
        DHtmlId("btn_min", &Dlg::OnBtnMin),
        DHtmlId("btn_close", &Dlg::OnBtnClose),
        DHtmlId<Dlg>("btn_dyxx", &Dlg::WriteUnitStudyPage),
        DHtmlId<Dlg>("btn_fav", &Dlg::WriteFavoritesPage),
        DHtmlId("btn_myerror", &Dlg::OnBtnMyError),
        DHtmlId("btn_return", &Dlg::OnBtnReturn),
        DHtmlId("rb_exer_all", &Dlg::OnChapterFilter),
        DHtmlId("rb_exer_notmaster", &Dlg::OnChapterFilter),
        DHtmlId("rb_exer_mastered", &Dlg::OnChapterFilter),
        DHtmlId("btn_exer_search", &Dlg::OnChapterFilter),
        DHtmlId("btn_exer_start", &Dlg::OnBtnExerStart),
        DHtmlId("chapter0", &Dlg::OnChapterFilter),
        DHtmlId("btn_prevpage", &Dlg::OnPracticeCommand),
        DHtmlId("btn_nextpage", &Dlg::OnPracticeCommand),
        DHtmlId("btn_prevtm", &Dlg::OnPracticeCommand),
        DHtmlId("btn_nexttm", &Dlg::OnPracticeCommand),
        DHtmlId("btn_sbs", &Dlg::OnPracticeCommand),
        DHtmlId("btn_slide", &Dlg::OnPracticeCommand),
        DHtmlId("btn_redo", &Dlg::OnPracticeCommand),
        DHtmlId("btn_ok", &Dlg::OnBtnOk),
        DHtmlId("btn_exerselect", &Dlg::OnBtnExerSelect),
        DHtmlId("btn_exerplay_fav", &Dlg::OnPracticeCommand),
        DHtmlId("btn_exerplay_back", &Dlg::OnPracticeCommand),
        DHtmlClass("curseltm", &Dlg::OnPracticeCommand),
        DHtmlClass("masteredtm", &Dlg::OnPracticeCommand),
        DHtmlClass("notmastertm", &Dlg::OnPracticeCommand),
        DHtmlClass("num_li", &Dlg::OnPracticeCommand),
        // Online update, answer files, static pages and video lessons.
        DHtmlId("btn_update", &Dlg::OnBtnUpdate),
        DHtmlId("btn_open", &Dlg::OnBtnOpen),
        DHtmlId("btn_showanswer", &Dlg::OnBtnShowAnswer),
        DHtmlId("btn_sample", &Dlg::OnBtnSample),
        DHtmlClass("dkbt", &Dlg::OnOpenMaterials),
        DHtmlClass("bzda", &Dlg::OnStandardAnswer),
        DHtmlClass("judge", &Dlg::OnJudge),
        DHtmlClass("czbz", &Dlg::OnStepGuide),
        DHtmlClass("exit", &Dlg::OnExit),
        DHtmlId("exit", &Dlg::OnExit),
        DHtmlId("btn_video", &Dlg::OnBtnVideo),
        DHtmlId("btn_videoplay", &Dlg::OnBtnVideoPlay),
        DHtmlId("btn_videopause", &Dlg::OnBtnVideoPause),
        DHtmlId("btn_videostop", &Dlg::OnBtnVideoStop),
        DHtmlId("rb_fav_all", &Dlg::OnFavoritesCommand),
        DHtmlId("rb_fav_notreview", &Dlg::OnFavoritesCommand),
        DHtmlId("rb_fav_reviewed", &Dlg::OnFavoritesCommand),
        DHtmlId("btn_clearfav", &Dlg::OnFavoritesCommand),
        DHtmlId("btn_startreview", &Dlg::OnFavoritesCommand),
        DHtmlId("rb_error_all", &Dlg::OnErrorBookCommand),
        DHtmlId("rb_error_notreview", &Dlg::OnErrorBookCommand),
        DHtmlId("rb_error_reviewed", &Dlg::OnErrorBookCommand),
        DHtmlId("btn_clearerror", &Dlg::OnErrorBookCommand),
        DHtmlClass("ExerChapter", &Dlg::OnChapterFilter),
        DHtmlClass("ExerChapterSelected", &Dlg::OnChapterFilter),
        // The exam road: the hall and its pages, the login, the score page, the exam's text items.
        DHtmlId("btn_mnkc", &Dlg::OnBtnMnkc),
        DHtmlId("problem", &Dlg::OnProblem),
        DHtmlId("left_mnkc", &Dlg::OnMockExamCommand),
        DHtmlId("left_random", &Dlg::OnMockExamCommand),
        DHtmlId("left_hist", &Dlg::OnMockExamCommand),
        DHtmlId("left_error", &Dlg::OnMockExamCommand),
        DHtmlId("btn_randomstart", &Dlg::OnMockExamCommand),
        DHtmlId("btn_login", &Dlg::OnMockExamCommand),
        DHtmlId("btn_loginexit", &Dlg::OnMockExamCommand),
        DHtmlId("btn_testerror_rv", &Dlg::OnMockExamCommand),
        DHtmlId("btn_testtm_rv", &Dlg::OnMockExamCommand),
        DHtmlId("btn_error_search", &Dlg::OnMockExamCommand),
        DHtmlId("btn_error_start", &Dlg::OnMockExamCommand),
        DHtmlClass("btn_starttest", &Dlg::OnMockExamCommand),
        DHtmlClass("reviewclick", &Dlg::OnMockExamCommand),
        DHtmlClass("del_test", &Dlg::OnDeleteRandomPaper),
        DHtmlId("btn_identify", &Dlg::OnBtnIdentify),
        DHtmlId("btn_select", &Dlg::OnBtnSelect),
        DHtmlId("btn_compute", &Dlg::OnBtnCompute),
        DHtmlId("btn_ksxx", &Dlg::OnBtnKsxx),
        DHtmlId("btn_jiaojuan", &Dlg::OnBtnJiaojuan),
        // The information pages, the learning analysis and its study reports.
        DHtmlId("btn_help", &Dlg::OnBtnHelp),
        DHtmlId("btn_rjjs", &Dlg::OnIntroPage),
        DHtmlId("btn_ksjs", &Dlg::OnIntroPage),
        DHtmlId("btn_ksdg", &Dlg::OnIntroPage),
        DHtmlId("btn_cjwt", &Dlg::OnIntroPage),
        DHtmlId("btn_ana", &Dlg::OnBtnAna),
        DHtmlClass("btnAna", &Dlg::OnBtnReport),
    };
    return map;
}

const std::vector<DispatchEntry>& CStudioDlg::GetDispatchMap() const
{
    // Dispatch ids by position: onmousedown 1, updatedata 2, JSMoveTo 3, showpart 4, opentm 5.
    static const std::vector<DispatchEntry> map {
        DispMethod("onmousedown", &CStudioDlg::onmousedown),
        DispMethod("updatedata", &CStudioDlg::updatedata),
        DispMethod("JSMoveTo", &CStudioDlg::JSMoveTo),
        DispMethod("showpart", &CStudioDlg::showpart),
        DispMethod("opentm", &CStudioDlg::opentm),
    };
    return map;
}

void CStudioDlg::updatedata() { UpdateData(TRUE); }

void CStudioDlg::opentm(const CString&) { }

// ---- Close

HRESULT CStudioDlg::OnBtnMin(const HtmlElement&)
{
    POINT cursor {};
    GetCursorPos(&cursor);
    SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, MAKEPOINTLPARAM(cursor.x, cursor.y));
    return S_OK;
}

HRESULT CStudioDlg::OnBtnClose(const HtmlElement&)
{
    if (CloseDuringExam())
        return S_OK;
    if (m_strCurrentUrl.Find(".index.htm") == -1) {
        // The practice band's close leaves the player as its back button does, so that no step window or
        // side panel stays over the home page, and the window takes back its home rectangle.
        if (g_pCurQuestion || m_pSidePanel) {
            if (g_bDemoMode) {
                OpenDemoRunningNotice();
                return S_OK;
            }
            ClosePlayer();
            RestoreHome();
            return S_OK;
        }
        Refresh();
        return S_OK;
    }
    CHtmlPopupDlg::OpenOneNotice(*this, &CHtmlPopupDlg::WriteExitPage, false);
    return S_OK;
}

void CStudioDlg::OnClose()
{
    // The desktop's close during an exam takes the exam's road; the end of the session has handed it in.
    if (!m_bEndingSession && CloseDuringExam())
        return;
    SaveSettings();
    UnregisterHotKey(m_hWnd, HOTKEY_STOP_DEMO);
    CDHtmlDialog::OnClose();
}

void CStudioDlg::EndSession()
{
    if (m_bEndingSession || !::IsWindow(m_hWnd))
        return;
    m_bEndingSession = TRUE;
    // A message box or a menu open now is left unanswered, and none is opened from now on; the hand-in and
    // the close run in the window's own loop, where no handler is half done.
    wnd::EndNestedLoops();
    PostMessage(WM_STUDIO_END_SESSION);
}

void CStudioDlg::FinishSession()
{
    if (m_bExamRunning && m_pCurTest)
        HandInPaper();
    SendMessage(WM_CLOSE);
}

void CStudioDlg::OnDestroy()
{
    CDHtmlDialog::OnDestroy();
    if (MainWindowHost* host = GetMainWindowHost())
        host->ClearRunningWindow();
}

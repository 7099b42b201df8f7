/*
 * Runs the life of the HTML panels used in exams and practice, from creation and placement to the
 * countdown and destruction. The static openers create a window, have a page written into it and
 * then place it; centred pop-ups first wait off screen until their page is drawn. Page events and
 * script calls come in through the two tables at the end. When its use ends, a panel the owner
 * holds under a role is merely hidden, while another one is destroyed through a posted message, so
 * the role must be cleared before OnOK if the panel is to go.
 */
#include "ui/dialogs/html_popup_dlg.h"

#include "data/course_records.h"
#include "engine/engine_types.h"
#include "engine/frame_mgr.h"
#include "platform/wnd/cwinapp.h"
#include "state/globals.h"
#include "state/settings.h"
#include "ui/main/page_file.h"

#include <cstdlib>

namespace {

constexpr int kDragZone = 100; // the top strip of a panel without a page that moves it
constexpr SIZE kMiniStrip { 54, 18 }; // the part of the mini icon that drags it; a press elsewhere restores
constexpr UINT kEndPanelMessage = WM_APP + 0x219; // posted to a panel whose use ended: it destroys itself

} // namespace

CHtmlPopupDlg::CHtmlPopupDlg(PanelOwner& owner)
    : CDHtmlDialog(IDD, nullptr)
    , m_owner(owner)
{
}

// ---- Creation and placement

bool CHtmlPopupDlg::CreatePanel(SIZE size)
{
    // On failure the caller still owns the object and deletes it; once a window exists, the panel
    // is freed by destroying that window instead.
    if (!Create(IDD, m_owner.OwnerWindow()))
        return false;
    SetWindowPos(HWND_TOP, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

void CHtmlPopupDlg::PlaceAt(int x, int y, bool topmost)
{
    SetWindowPos(topmost ? HWND_TOPMOST : HWND_TOP, x, y, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
}

// Centres by the window's present size, so the size must be set first: a 400 pixel wide panel on a
// 1920 pixel screen gets x = 760.
void CHtmlPopupDlg::PlaceCentred(bool topmost)
{
    RECT window {};
    GetWindowRect(&window);
    PlaceAt((GetSystemMetrics(SM_CXSCREEN) - RectWidth(window)) / 2,
        (GetSystemMetrics(SM_CYSCREEN) - RectHeight(window)) / 2, topmost);
}

// Shows the panel far outside the screen so that its page can be drawn without the user seeing it
// half built. The move to the centre follows in ComeIn, called by OnDocumentComplete or by the
// timer, whichever comes first.
void CHtmlPopupDlg::ComeInCentred(bool topmost)
{
    constexpr int kOffScreen = -32000;
    m_bComingIn = true;
    m_bComingInTopmost = topmost;
    PlaceAt(kOffScreen, kOffScreen, topmost);
    // The fallback for a page whose completion is not reported in time; without it the panel could
    // stay off screen.
    SetTimer(TIMER_COME_IN, kComeInWait);
}

void CHtmlPopupDlg::ComeIn()
{
    // The flag makes the second of the two triggers do nothing. It also keeps pages loaded later
    // from pulling a panel the user has dragged back to the centre.
    if (!m_bComingIn)
        return;
    KillTimer(TIMER_COME_IN);
    m_bComingIn = false;
    PlaceCentred(m_bComingInTopmost);
}

void CHtmlPopupDlg::OnDocumentComplete(const CString& url)
{
    CDHtmlDialog::OnDocumentComplete(url);
    // The page view reports a page complete once it has drawn it.
    ComeIn();
}

// Returns null when the window cannot be created or the writer fails; the panel is already freed
// then. The page is written before the panel is shown.
CHtmlPopupDlg* CHtmlPopupDlg::OpenCentred(PanelOwner& owner, SIZE size, const Writer& writer, bool topmost)
{
    auto* panel = new CHtmlPopupDlg(owner);
    if (!panel->CreatePanel(size)) {
        delete panel;
        return nullptr;
    }
    if (!writer(*panel)) {
        panel->DestroyWindow(); // frees the panel
        return nullptr;
    }
    panel->ComeInCentred(topmost);
    return panel;
}

// Keeps one notice of each kind: the writer method serves as the kind's identity. A visible panel
// with the same writer is raised and returned, and a new one is opened if there is none.
CHtmlPopupDlg* CHtmlPopupDlg::OpenOneNotice(PanelOwner& owner, NoticeWriter writer, bool topmost)
{
    for (HWND window = ::GetWindow(::GetDesktopWindow(), GW_CHILD); window; window = ::GetWindow(window, GW_HWNDNEXT)) {
        auto* open = dynamic_cast<CHtmlPopupDlg*>(CWnd::FromHandlePermanent(window));
        if (!open || !open->IsOpenNotice(writer))
            continue;
        // One still coming in takes its place once its page is drawn.
        if (!open->m_bComingIn)
            open->SetWindowPos(topmost ? HWND_TOPMOST : HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        return open;
    }
    auto write = [writer](CHtmlPopupDlg& notice) {
        // Recorded before the page is written, since IsOpenNotice compares this field when the
        // same notice is asked for again.
        notice.m_noticeWriter = writer;
        return (notice.*writer)();
    };
    return OpenCentred(owner, kNoticeSize, write, topmost);
}

bool CHtmlPopupDlg::IsOpenNotice(NoticeWriter writer) const
{
    return m_noticeWriter == writer && !m_bEnding && IsWindowVisible();
}

// A panel already held under the exam role is returned untouched, so its deadline, paper and
// current item carry on rather than start again.
CHtmlPopupDlg* CHtmlPopupDlg::OpenExamControlPanel(PanelOwner& owner)
{
    if (CHtmlPopupDlg* kept = owner.Panel(PanelRole::Exam))
        return kept;
    auto* panel = new CHtmlPopupDlg(owner);
    if (!panel->CreatePanel(kExamSize)) {
        delete panel;
        return nullptr;
    }
    // Registered before the page is written, because WriteExamControlPage shows a hidden panel
    // only if it holds the exam role.
    owner.SetPanel(PanelRole::Exam, panel);
    // Paper, item number and deadline must be set before WriteExamControlPage, which reads them
    // for the title, the navigation buttons and the minutes left.
    panel->m_pPaper = owner.CurTest();
    panel->m_nCurItem = 1;
    panel->m_tDeadline = ClockNow() + kExamSeconds;
    panel->SetTimer(TIMER_EXAM_CLOCK, kExamClockPeriod);
    panel->WriteExamControlPage();
    panel->PlaceAt(ExamPanelLeft(GetSystemMetrics(SM_CXSCREEN)), GetSystemMetrics(SM_CYSCREEN) / 2, true);
    return panel;
}

// The side panel is created once and then reused; each call rewrites its page for the owner's
// current record and moves it to the given position.
CHtmlPopupDlg* CHtmlPopupDlg::OpenPracticePanel(PanelOwner& owner, int x, int y)
{
    CHtmlPopupDlg* panel = owner.Panel(PanelRole::Side);
    if (!panel) {
        panel = new CHtmlPopupDlg(owner);
        if (!panel->CreatePanel(kSideSize)) {
            delete panel;
            return nullptr;
        }
        owner.SetPanel(PanelRole::Side, panel);
    }
    panel->WritePracticePanelPage(owner.CurRecord());
    panel->SetWindowPos(HWND_TOP, x, y, kSideSize.cx, kSideSize.cy, SWP_SHOWWINDOW);
    return panel;
}

BOOL CHtmlPopupDlg::OnInitDialog()
{
    CDHtmlDialog::OnInitDialog();
    m_strCurrentUrl = "about:blank";
    UpdateData(FALSE);
    // The message carries the new left edge in wParam and the top edge in lParam; the panel also
    // takes the list size before it is shown.
    MapMessage(WM_POPUP_PLACE, [this](WPARAM wParam, LPARAM lParam) {
        SetWindowPos(HWND_TOP, int(wParam), int(lParam), kListSize.cx, kListSize.cy, SWP_NOZORDER | SWP_NOACTIVATE);
        ShowWindow(SW_SHOW);
        SetForegroundWindow();
        return LRESULT(0);
    });
    // Runs from the message queue, after the page event that called EndPanel has returned.
    MapMessage(kEndPanelMessage, [this](WPARAM, LPARAM) {
        DestroyWindow();
        return LRESULT(0);
    });
    // FALSE tells the dialog code not to set the keyboard focus itself.
    return FALSE;
}

void CHtmlPopupDlg::ShowPage(PageFile& page)
{
    m_strPendingPage = page.Path();
    page.Show(*this);
}

// ---- The end of a panel's use

void CHtmlPopupDlg::OnOK()
{
    // Fetches the option values from the page while it still exists. The base OnOK is not called;
    // EndPanel decides between hiding and destroying.
    UpdateData(TRUE);
    EndPanel();
}

bool CHtmlPopupDlg::IsKept() const
{
    for (PanelRole role : { PanelRole::Side, PanelRole::Select, PanelRole::Exam }) {
        if (m_owner.Panel(role) == this)
            return true;
    }
    return false;
}

// A panel with a role stays alive, hidden, for its next use. For the others m_bEnding lets the
// destroying message be posted once, even if OnOK is called again before it arrives.
void CHtmlPopupDlg::EndPanel()
{
    ShowWindow(SW_HIDE);
    if (IsKept() || m_bEnding)
        return;
    // A panel whose use ended is freed, but not inside the page event that ended it: its browser is still
    // handing that event over.
    m_bEnding = true;
    // The window lives on until the posted message is handled, and no clock tick should reach it
    // in between.
    KillTimer(TIMER_EXAM_CLOCK);
    PostMessage(kEndPanelMessage);
}

void CHtmlPopupDlg::OnDestroy()
{
    // Clears the owner's pointers to this panel before it is freed; otherwise Panel(role) would
    // return a dangling pointer.
    for (PanelRole role : { PanelRole::Side, PanelRole::Select, PanelRole::Exam }) {
        if (m_owner.Panel(role) == this)
            m_owner.SetPanel(role, nullptr);
    }
    CDHtmlDialog::OnDestroy();
}

// ---- Keys, mouse and dragging

CHtmlPopupDlg* CHtmlPopupDlg::TopmostClosable()
{
    // GetWindow walks the top-level windows from front to back, so the first one that passes the
    // tests is the topmost. Windows that are not pop-ups of this class give null in the cast and
    // are skipped.
    for (HWND window = ::GetWindow(::GetDesktopWindow(), GW_CHILD); window; window = ::GetWindow(window, GW_HWNDNEXT)) {
        auto* popup = dynamic_cast<CHtmlPopupDlg*>(CWnd::FromHandlePermanent(window));
        if (!popup || !::IsWindowVisible(window) || popup->m_bEnding || popup->Shows(".min.htm"))
            continue;
        // The exam and side panels stay up during work and are not closed by key; one held under
        // the Select role still qualifies.
        if (popup->m_owner.Panel(PanelRole::Exam) == popup || popup->m_owner.Panel(PanelRole::Side) == popup)
            continue;
        return popup;
    }
    return nullptr;
}

void CHtmlPopupDlg::CloseFromKeyboard() { OnBtnClose(HtmlElement {}); }

BOOL CHtmlPopupDlg::PreTranslateMessage(MSG* msg)
{
    switch (msg->message) {
    case WM_KEYDOWN:
        // Enter never closes a panel; Esc closes a pop-up as its close mark does (the program's key filter
        // takes it wherever the keyboard is), and nothing else.
        if (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE)
            return TRUE;
        // The key is reported to the callback and then still goes on to the page, unlike the
        // system keys below, which stop here.
        CallKeyCallback(UINT(msg->wParam));
        break;
    case WM_SYSKEYDOWN:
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

// Answering HTCAPTION lets the system drag the window as if by a title bar. The point is in screen
// coordinates, so the strip is converted first: for a client area whose top is at y = 300 it
// covers y = 300 to 399.
LRESULT CHtmlPopupDlg::OnNcHitTest(CPoint point)
{
    RECT client {};
    GetClientRect(&client);
    client.bottom = client.top + kDragZone;
    ClientToScreen(&client);
    if (PtInRect(client, point))
        return HTCAPTION;
    return CDHtmlDialog::OnNcHitTest(point);
}

// Called by the page's script, as from the title bar's onmousedown. On the mini icon a press
// outside the drag strip restores the panel: x = 54 still drags, x = 55 restores.
void CHtmlPopupDlg::onmousedown()
{
    POINT cursor {};
    GetCursorPos(&cursor);
    if (Shows(".min.htm")) {
        POINT client = cursor;
        ScreenToClient(&client);
        if (client.x < 0 || client.x > kMiniStrip.cx || client.y < 0 || client.y > kMiniStrip.cy) {
            RestoreFromMini();
            return;
        }
    }
    // Hands the press to the system as one on a caption, which starts its own window move.
    SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKEPOINTLPARAM(cursor.x, cursor.y));
}

void CHtmlPopupDlg::ondblclick()
{
    if (Shows(".min.htm"))
        RestoreFromMini();
}

// ---- The mini exam icon

HRESULT CHtmlPopupDlg::OnBtnMin(const HtmlElement&)
{
    if (Shows(".control.htm")) {
        // Must be read before the window shrinks, as RestoreFromMini takes both position and size
        // from it.
        GetWindowRect(&m_rcRestore);
        SetWindowPos(HWND_TOP, 0, 0, kMiniSize.cx, kMiniSize.cy, SWP_NOMOVE | SWP_NOZORDER);
        WriteMinPage();
        RECT window {};
        GetWindowRect(&window);
        // Puts the icon at the bottom edge, left of the middle: an icon 120 wide on a 1920 screen
        // gets x = (1920 - 800 - 120) / 2 = 500.
        PlaceAt((GetSystemMetrics(SM_CXSCREEN) - 800 - RectWidth(window)) / 2,
            GetSystemMetrics(SM_CYSCREEN) - RectHeight(window), true);
    } else if (Shows(".exerplay_right.htm")) {
        GetWindowRect(&m_rcRestore);
        ShowWindow(SW_MINIMIZE);
        if (CWnd* main = m_owner.OwnerWindow())
            main->ShowWindow(SW_MINIMIZE);
    }
    return 0;
}

HRESULT CHtmlPopupDlg::OnBtnRestore(const HtmlElement&)
{
    RestoreFromMini();
    return 0;
}

// The mini page has replaced the control page, so this one is written anew, with the minutes left
// worked out at that moment.
void CHtmlPopupDlg::RestoreFromMini()
{
    SetWindowPos(HWND_TOP, m_rcRestore.left, m_rcRestore.top, RectWidth(m_rcRestore), RectHeight(m_rcRestore), 0);
    WriteExamControlPage();
}

// ---- The exam clock

std::int64_t CHtmlPopupDlg::ClockNow()
{
    // The layer's tick count wraps after 49 days; the clock adds up the ticks between its readings, so it
    // keeps counting across a wrap.
    static DWORD lastTick = GetTickCount();
    static std::int64_t elapsedMs = 0;
    DWORD tick = GetTickCount();
    // Unsigned subtraction gives the right step across a wrap: from 4294967290 to 10 it yields 16.
    // Two readings must lie less than one full wrap apart.
    elapsedMs += std::int64_t(DWORD(tick - lastTick));
    lastTick = tick;
    // The count is shared by all panels and its first reading is kExamSeconds; only differences
    // between readings matter, as in the deadline.
    return kExamSeconds + elapsedMs / 1000;
}

// Rounds up to whole minutes: 61 seconds left give 2, 60 give 1, 1 gives 1 and 0 gives 0.
std::int64_t MinutesLeft(std::int64_t deadline, std::int64_t now) { return (deadline - now + 59) / 60; }

CString LeftTimeText(std::int64_t minutes)
{
    CString text;
    text.Format("剩余%d分钟", int(minutes));
    return text;
}

// Pixels for the time used out of 50 minutes: 50 left give 0, 25 give 66, 0 give 132. The page's
// script adds 2.64 a minute, which is 132 / 50, between page writes.
int ClockBarWidth(std::int64_t minutes) { return int((50 - minutes) * 132 / 50); }

void CHtmlPopupDlg::OnTimer(UINT_PTR id)
{
    if (id == TIMER_COME_IN) {
        ComeIn();
        return;
    }
    if (id != TIMER_EXAM_CLOCK) {
        CDHtmlDialog::OnTimer(id);
        return;
    }
    // At the exact deadline the exam still runs with 0 minutes shown; the first tick after it ends
    // the exam.
    if (ClockNow() > m_tDeadline) {
        EndExamAtDeadline();
        return;
    }
    OnExamClockTick();
    CDHtmlDialog::OnTimer(id);
}

// Refreshes the text field through the data exchange instead of rewriting the page.
void CHtmlPopupDlg::OnExamClockTick()
{
    m_strLeftTime = LeftTimeText(MinutesLeft(m_tDeadline, ClockNow()));
    UpdateData(FALSE);
}

void CHtmlPopupDlg::EndExamAtDeadline()
{
    // Stopped first, so that no further tick can begin a second ending while the grading and
    // scoring below run.
    KillTimer(TIMER_EXAM_CLOCK);
    // The item on screen is graded and recorded before the paper is scored, so that its answer counts.
    if (CWnd* main = m_owner.OwnerWindow())
        main->SendMessage(WM_QUESTION_DONE, kRecordItemOnScreen, 0);
    m_owner.SetExamRunning(FALSE);
    // With the role cleared, the OnOK at the end destroys the panel; still registered, it would
    // only be hidden.
    m_owner.SetPanel(PanelRole::Exam, nullptr);
    EnterCriticalSection(&g_csExam);
    g_inExam = 0;
    LeaveCriticalSection(&g_csExam);
    m_owner.ScoreHandedInPaper();
    OnOK();
}

// ---- Practice options and opening a list item by id

void CHtmlPopupDlg::DoDataExchange(CDataExchange* dx)
{
    // Serves both directions: UpdateData(TRUE) reads the page and UpdateData(FALSE) fills it. The
    // options are bound directly to the global settings, so a read changes them at once.
    CDHtmlDialog::DoDataExchange(dx);
    DDX_DHtml_ElementValue(dx, "lefttime", m_strLeftTime);
    DDX_DHtml_CheckBox(dx, "cb_autoturn", g_autoTurnNext);
    DDX_DHtml_CheckBox(dx, "cb_autoshowkey", g_autoShowKey);
    DDX_DHtml_Radio(dx, "rb_startfromstart", g_demoFromCurrentStep);
    // No button of the group checked reads as "from the start": the settings file keeps 0 or 1.
    if (g_demoFromCurrentStep != 1)
        g_demoFromCurrentStep = 0;
}

// Takes over the options from the page, then applies the step-by-step choice to the open question
// without waiting for the next one.
void CHtmlPopupDlg::updatedata()
{
    UpdateData(TRUE);
    CTM* record = m_owner.CurRecord();
    if (!record || record->m_nLeix != 0)
        return;
    m_owner.SetStepByStep(g_autoShowKey);
    if (!g_autoShowKey || !g_pCurQuestion)
        return;
    // m_nCurStep counts from 0, so with 3 steps a value of 3 means that no step is left to hint
    // at.
    if (g_pCurQuestion->m_nCurStep >= int(g_pCurQuestion->m_steps.size()))
        return;
    g_pCurQuestion->m_bAutoHint = TRUE;
    g_pCurQuestion->ShowCurrentHint();
    m_owner.WritePracticePage();
}

// The text is a question's id, not its place in the list. An id that matches nothing leaves the
// panel open.
void CHtmlPopupDlg::opentm(const CString& text)
{
    int id = std::atoi(text);
    if (m_owner.ExamRunning() && m_pPaper) {
        for (size_t j = 0; j < m_pPaper->m_items.size(); ++j) {
            const CTestTM& item = *m_pPaper->m_items[j];
            if (item.m_nTmId != id)
                continue;
            // Questions with m_nLeix 0 are shown through the exam panel, which is opened if need
            // be; the others go to the main window's list. Both count from 1, so index 4 opens
            // item 5.
            if (item.m_pTM && item.m_pTM->m_nLeix == 0) {
                m_owner.WriteExamBannerPage();
                m_owner.OpenExamPanel();
                if (CHtmlPopupDlg* exam = m_owner.Panel(PanelRole::Exam))
                    exam->ShowExamItem(int(j) + 1);
            } else {
                m_owner.ShowListQuestion(int(j) + 1);
            }
            // Cleared before OnOK so that the selection panel is freed, not kept hidden. EndPanel
            // only posts the destruction, so this object still exists while the loop goes on.
            m_owner.SetPanel(PanelRole::Select, nullptr);
            OnOK();
        }
        return;
    }
    const std::vector<CTM*>& list = m_owner.QuestionList();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i]->m_nId != id)
            continue;
        m_owner.ShowListQuestion(int(i) + 1);
        m_owner.SetPanel(PanelRole::Select, nullptr);
        OnOK();
    }
}

// ---- Tables

const std::vector<DHtmlEventEntry>& CHtmlPopupDlg::GetDHtmlEventMap() const
{
    using D = CHtmlPopupDlg;
    // Links element ids and classes of the pages to handlers, so an id changed in a page writer
    // must be changed here too. The item buttons are matched by class, and OnItemButton takes the
    // number from the id: "tm12" opens item 12.
    static const std::vector<DHtmlEventEntry> map {
        DHtmlId("btn_prevtm", &D::OnBtnPrevTm),
        DHtmlId("btn_nexttm", &D::OnBtnNextTm),
        DHtmlId("btn_redo", &D::OnBtnRedo),
        DHtmlId("btn_fav", &D::OnBtnFav),
        DHtmlId("btn_finish", &D::OnBtnFinish),
        DHtmlId("btn_testsbs", &D::OnBtnTestSbs),
        DHtmlId("btn_testslide", &D::OnBtnTestSlide),
        DHtmlId("imesel", &D::OnImeSel),
        DHtmlClass("btn_white_bg", &D::OnItemButton),
        DHtmlClass("btn_green_bg", &D::OnItemButton),
        DHtmlClass("btn_red_bg", &D::OnItemButton),
        DHtmlId("btn_open", &D::OnBtnOpen),
        DHtmlId("btn_showanswer", &D::OnBtnShowAnswer),
        DHtmlId("btn_showsmp", &D::OnBtnShowSmp),
        DHtmlId("btn_video", &D::OnBtnVideo),
        DHtmlId("btn_exerprevtm", &D::OnPracticeCommand),
        DHtmlId("btn_exernexttm", &D::OnPracticeCommand),
        DHtmlId("btn_exerselecttm", &D::OnPracticeCommand),
        DHtmlId("btn_sbs", &D::OnPracticeCommand),
        DHtmlId("btn_slide", &D::OnPracticeCommand),
        DHtmlId("btn_exerredo", &D::OnPracticeCommand),
        DHtmlId("btn_exerplay_fav", &D::OnPracticeCommand),
        DHtmlId("btn_exerplay_back", &D::OnPracticeCommand),
        DHtmlId("btn_select", &D::OnBtnSelect),
        DHtmlId("btn_ksxx", &D::OnBtnKsxx),
        DHtmlId("btn_jsksxx", &D::OnBtnJsKsxx),
        DHtmlId("btn_jsksxz", &D::OnBtnJsKsxz),
        DHtmlClass("hbseltm", &D::OnHbSelTm),
        DHtmlId("btn_min", &D::OnBtnMin),
        DHtmlId("btn_restore", &D::OnBtnRestore),
        DHtmlId("btn_ok", &D::OnBtnOk),
        DHtmlId("btn_close", &D::OnBtnClose),
        DHtmlId("btn_return", &D::OnBtnReturn),
        DHtmlId("btn_submit", &D::OnBtnSubmit),
    };
    return map;
}

const std::vector<DispatchEntry>& CHtmlPopupDlg::GetDispatchMap() const
{
    using D = CHtmlPopupDlg;
    // The names a page's script can call on window.external; they must match the spelling used in
    // the pages.
    static const std::vector<DispatchEntry> map {
        DispMethod("onmousedown", &D::onmousedown),
        DispMethod("ondblclick", &D::ondblclick),
        DispMethod("showtip", &D::showtip),
        DispMethod("showpart", &D::showpart),
        DispMethod("opentm", &D::opentm),
        DispMethod("updatedata", &D::updatedata),
    };
    return map;
}

#include "engine/demo_replay.h"

#include "data/course_records.h"
#include "engine/demo_clock.h"
#include "engine/demo_relay.h"
#include "engine/frame.h"
#include "engine/frame_mgr.h"
#include "engine/rec_event.h"
#include "platform/base/threads.h"
#include "platform/wnd/cwnd.h"
#include "platform/wnd/host.h"
#include "state/globals.h"
#include "state/settings.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

std::atomic<int> g_demoSmoothPath { 1 };
std::atomic<int> g_demoRealCursor { 0 };

namespace {

// Enter and Esc key-downs the replays typed and the program has not yet taken from its queue.
std::atomic<int> g_replayedStopKeys { 0 };

bool IsStopKey(UINT key) { return key == VK_RETURN || key == VK_ESCAPE; }

constexpr DWORD kRingStage = 300;
constexpr DWORD kDoubleClickGap = 10;
constexpr DWORD kEndPause = 1000;
constexpr int kSmallRing = 5;
constexpr int kLargeRing = 10;
constexpr BYTE kReleaseScan = 1;

std::atomic<int> g_runningReplays { 0 };

// The demonstrations started so far; only the latest may go on, and only it ends the demonstration
// mode. Starting and ending take the lock, so that an old replay ending never stops a new one.
std::mutex g_startMutex;
std::atomic<unsigned> g_latestRun { 0 };

// One command of the script, as the thread keeps it.
struct Command {
    int type { 0 };
    int x { 0 };
    int value { 0 };
    CString text;
};

class CDemoReplay {
public:
    CDemoReplay(HWND mainWnd, HWND relay, std::shared_ptr<DemoLink> link, std::vector<Command> commands, size_t first,
        POINT origin, unsigned question, unsigned run, CDemoClock& clock)
        : m_hMain(mainWnd)
        , m_hRelay(relay)
        , m_link(std::move(link))
        , m_commands(std::move(commands))
        , m_first(first)
        , m_origin(origin)
        , m_nQuestion(question)
        , m_nRun(run)
        , m_clock(clock)
    {
    }

    CDemoClock& Clock() const { return m_clock; }
    void Run();

private:
    // The flow.
    bool QuestionGone();
    bool Running();
    void Sync();
    size_t Play(size_t j);
    void End();

    // Pointer, cursor and mouse.
    void Sleep(DWORD ms) { m_clock.Sleep(ms); }
    void SleepBeforeSync(DWORD ms);
    void SyncAfterSleep();
    void HidePointer();
    void Ring();
    POINT Script(int x, int y) const { return POINT { x + m_origin.x, y + m_origin.y }; }
    void PutCursor(POINT screen);
    void Relay(UINT message, UINT secondMessage, WPARAM keys, bool deepest);
    void RealInputAtCursor(DWORD flags, bool twice = false);
    void Button(DWORD realFlags, UINT message, UINT secondMessage, WPARAM keys, bool twice = false);
    size_t MoveTo(size_t j);
    void DeliverMove(bool deepRule);

    // Keys.
    void Key(const Command& command, bool up);

    HWND m_hMain { nullptr };
    HWND m_hRelay { nullptr };
    std::shared_ptr<DemoLink> m_link;
    const std::vector<Command> m_commands;
    const size_t m_first { 0 };
    const POINT m_origin {};
    const unsigned m_nQuestion { 0 };
    const unsigned m_nRun { 0 };
    CDemoClock& m_clock;
    unsigned m_nSync { 0 };
    bool m_settled { false }; // the last wait left the user-interface thread's queue handled, and nothing came since
    bool m_bPointerShown { false };
    bool m_bCtrlHeld { false };
    bool m_bShiftHeld { false };
    bool m_bAltHeld { false };
    POINT m_savedCursor {}; // the system cursor's place before BeginMouse
};

bool CDemoReplay::QuestionGone()
{
    std::lock_guard lock(m_link->mutex);
    return m_link->gone;
}

// Whether the demonstration goes on: still wanted, its question still there, and no newer one started.
bool CDemoReplay::Running() { return g_bDemoMode && g_latestRun == m_nRun && !QuestionGone(); }

// Waits until the user-interface thread has handled every message this replay posted before (device
// input aside, which the queue hands out after posted messages, as a desktop does), so that the next
// command meets the screen as the commands before it left it.
void CDemoReplay::Sync()
{
    unsigned number = ++m_nSync;
    std::unique_lock lock(m_link->mutex);
    if (m_link->gone)
        return;
    lock.unlock();
    if (!::PostMessage(m_hRelay, CDemoRelay::WM_RELAY_SYNC, number, 0)) {
        lock.lock();
        m_link->gone = true;
        return;
    }
    lock.lock();
    m_link->changed.wait(lock, [&] { return m_link->handled >= number || m_link->gone; });
}

// A wait after which the replay's next act is a sync: when the wait ended with the user-interface thread's
// queue handled, that sync has nothing to wait for and is not asked.
void CDemoReplay::SleepBeforeSync(DWORD ms)
{
    Sleep(ms);
    m_settled = m_clock.SettlesQueue();
}

void CDemoReplay::SyncAfterSleep()
{
    if (!std::exchange(m_settled, false))
        Sync();
}

void CDemoReplay::Run()
{
    for (size_t j = m_first;;) {
        SyncAfterSleep();
        if (!Running() || j >= m_commands.size())
            break;
        j = Play(j);
    }
    End();
}

void CDemoReplay::End()
{
    HidePointer();
    if (m_bCtrlHeld)
        ::keybd_event(BYTE(VK_CONTROL), kReleaseScan, KEYEVENTF_KEYUP, 0);
    if (m_bShiftHeld)
        ::keybd_event(BYTE(VK_SHIFT), kReleaseScan, KEYEVENTF_KEYUP, 0);
    if (m_bAltHeld)
        ::keybd_event(BYTE(VK_MENU), kReleaseScan, KEYEVENTF_KEYUP, 0);
    Sleep(kEndPause);
    {
        std::lock_guard lock(g_startMutex);
        if (g_latestRun == m_nRun)
            g_bDemoMode = 0;
    }
    if (!QuestionGone())
        ::PostMessage(m_hMain, WM_QUESTION_DONE, 0, LPARAM(m_nQuestion));
    ::PostMessage(m_hRelay, CDemoRelay::WM_RELAY_END, 0, 0);
}

void CDemoReplay::HidePointer()
{
    if (!m_bPointerShown)
        return;
    m_bPointerShown = false;
    ::SendMessage(m_hMain, WM_DEMO_POINTER_HIDE, 0, 0);
}

void CDemoReplay::Ring()
{
    if (QuestionGone())
        return;
    POINT at = g_ptDemoCursor;
    WPARAM packed = WPARAM(LONG_PTR(at.x) * 10000 + at.y);
    ::SendMessage(m_hMain, WM_DEMO_RING_SHOW, packed, kSmallRing);
    Sleep(kRingStage);
    ::SendMessage(m_hMain, WM_DEMO_RING_SHOW, packed, kLargeRing);
    Sleep(kRingStage);
    ::SendMessage(m_hMain, WM_DEMO_RING_HIDE, 0, 0);
}

void CDemoReplay::PutCursor(POINT screen)
{
    g_ptDemoCursor = screen;
    m_bPointerShown = true;
}

void CDemoReplay::Relay(UINT message, UINT secondMessage, WPARAM keys, bool deepest)
{
    RelayedMouse mouse { message, secondMessage, keys, deepest, g_ptDemoCursor };
    ::PostMessage(m_hRelay, CDemoRelay::WM_RELAY_MOUSE, CDemoRelay::PackWParam(mouse), CDemoRelay::PackLParam(mouse));
}

// Device input at the virtual cursor: the layer's system cursor goes there for the event and back.
void CDemoReplay::RealInputAtCursor(DWORD flags, bool twice)
{
    POINT saved {};
    ::GetCursorPos(&saved);
    POINT at = g_ptDemoCursor;
    ::SetCursorPos(at.x, at.y);
    ::mouse_event(flags, DWORD(at.x), DWORD(at.y), 0, 0);
    if (twice) {
        Sleep(kDoubleClickGap);
        ::mouse_event(flags, DWORD(at.x), DWORD(at.y), 0, 0);
    }
    ::SetCursorPos(saved.x, saved.y);
}

// A button command: device input in the real-cursor mode, a message to the deepest window when that
// rule is on, else device input at the virtual cursor.
void CDemoReplay::Button(DWORD realFlags, UINT message, UINT secondMessage, WPARAM keys, bool twice)
{
    POINT at = g_ptDemoCursor;
    if (g_demoRealCursor) {
        ::SetCursorPos(at.x, at.y);
        ::mouse_event(realFlags, DWORD(at.x), DWORD(at.y), 0, 0);
        if (twice) {
            Sleep(kDoubleClickGap);
            ::mouse_event(realFlags, DWORD(at.x), DWORD(at.y), 0, 0);
        }
    } else if (g_demoDeepTarget) {
        Relay(message, secondMessage, keys, true);
    } else {
        RealInputAtCursor(realFlags, twice);
    }
}

void CDemoReplay::DeliverMove(bool deepRule)
{
    POINT at = g_ptDemoCursor;
    if (g_demoRealCursor) {
        ::SetCursorPos(at.x, at.y);
        return;
    }
    Relay(WM_MOUSEMOVE, 0, WPARAM(g_demoMouseKeys.load()), deepRule ? g_demoDeepTarget != 0 : true);
    if (QuestionGone())
        return;
    ::SendMessage(m_hMain, WM_DEMO_POINTER_MOVE, WPARAM(at.x), LPARAM(at.y));
}

size_t CDemoReplay::MoveTo(size_t j)
{
    const Command& move = m_commands[j];
    PutCursor(Script(move.x, move.value));
    if (!g_demoSmoothPath) {
        DeliverMove(false);
        return j + 1;
    }
    // The run: this move and every move and delay right after it.
    size_t end = j;
    int count = 0;
    long long delays = 0;
    POINT first {};
    POINT last {};
    for (; end < m_commands.size(); ++end) {
        const Command& c = m_commands[end];
        if (c.type == CRecEvent::kMoveTo) {
            if (count++ == 0)
                first = POINT { c.x, c.value };
            last = POINT { c.x, c.value };
        } else if (c.type == CRecEvent::kDelay) {
            delays += c.value;
        } else {
            break;
        }
    }
    if (count == 1) {
        DeliverMove(true);
        return end;
    }
    float dx = float(last.x - first.x) / float(count);
    float dy = float(last.y - first.y) / float(count);
    DWORD pause = delays > 0 ? DWORD(delays / count) : 0;
    for (int m = 0; m <= count - 2; ++m) {
        if (m > 0)
            SyncAfterSleep();
        if (!Running())
            break;
        PutCursor(POINT { LONG(float(first.x) + float(m) * dx + float(m_origin.x)),
            LONG(float(first.y) + float(m) * dy + float(m_origin.y)) });
        DeliverMove(true);
        SleepBeforeSync(pause);
    }
    PutCursor(Script(last.x, last.y));
    DeliverMove(true);
    SleepBeforeSync(pause);
    return end;
}

void CDemoReplay::Key(const Command& command, bool up)
{
    HidePointer();
    BYTE key = BYTE(command.x);
    if (!up && IsStopKey(key))
        ++g_replayedStopKeys;
    ::keybd_event(key, BYTE(command.value), up ? KEYEVENTF_KEYUP : 0, 0);
    switch (key) {
    case VK_CONTROL:
        m_bCtrlHeld = !up;
        if (!up)
            g_demoMouseKeys |= int(MK_CONTROL);
        break;
    case VK_SHIFT:
        m_bShiftHeld = !up;
        if (!up)
            g_demoMouseKeys |= int(MK_SHIFT);
        break;
    case VK_MENU:
        m_bAltHeld = !up;
        break;
    default:
        break;
    }
}

size_t CDemoReplay::Play(size_t j)
{
    const Command& c = m_commands[j];
    switch (c.type) {
    case CRecEvent::kDelay:
        if (c.value > 0)
            SleepBeforeSync(DWORD(c.value));
        break;
    case CRecEvent::kMoveTo:
        return MoveTo(j);
    case CRecEvent::kLeftDown:
        HidePointer();
        Ring();
        Button(MOUSEEVENTF_LEFTDOWN, WM_LBUTTONDOWN, 0, MK_LBUTTON);
        break;
    case CRecEvent::kLeftUp:
        Button(MOUSEEVENTF_LEFTUP, WM_LBUTTONUP, 0, MK_LBUTTON);
        break;
    case CRecEvent::kRightDown:
        HidePointer();
        Ring();
        Button(MOUSEEVENTF_RIGHTDOWN | MOUSEEVENTF_ABSOLUTE, WM_RBUTTONDOWN, 0, MK_RBUTTON);
        break;
    case CRecEvent::kRightUp:
        Button(MOUSEEVENTF_RIGHTUP | MOUSEEVENTF_ABSOLUTE, WM_RBUTTONUP, 0, MK_RBUTTON);
        break;
    case CRecEvent::kLeftClick:
        HidePointer();
        Ring();
        Button(MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_LEFTUP, WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON);
        break;
    case CRecEvent::kLeftDoubleClick:
        HidePointer();
        Ring();
        Button(MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_LEFTUP, WM_LBUTTONDBLCLK, 0, MK_LBUTTON, true);
        break;
    case CRecEvent::kRightClick:
        HidePointer();
        Ring();
        Button(MOUSEEVENTF_RIGHTDOWN | MOUSEEVENTF_RIGHTUP | MOUSEEVENTF_ABSOLUTE, WM_RBUTTONDOWN, 0, MK_RBUTTON);
        break;
    case CRecEvent::kKeyDown:
        Key(c, false);
        break;
    case CRecEvent::kKeyUp:
        Key(c, true);
        break;
    case CRecEvent::kInputFocus: {
        HidePointer();
        // The message owns its copy of the text; the handler deletes it.
        auto* text = new CString(c.text);
        if (!::PostMessage(m_hMain, WM_DEMO_INPUT_TEXT, WPARAM(text), LPARAM(m_nQuestion)))
            delete text;
        break;
    }
    case CRecEvent::kGoto:
        HidePointer();
        ::PostMessage(m_hMain, WM_DEMO_GOTO_STEP, WPARAM(LONG_PTR(c.value)), LPARAM(m_nQuestion));
        break;
    case CRecEvent::kBeginMouse:
        // The replay keeps the saved position itself: a replay still ending while a new one runs must
        // not share it.
        ::GetCursorPos(&m_savedCursor);
        g_demoRealCursor = 1;
        HidePointer();
        break;
    case CRecEvent::kEndMouse:
        g_demoRealCursor = 0;
        ::SetCursorPos(m_savedCursor.x, m_savedCursor.y);
        break;
    case CRecEvent::kGoDirect:
        g_demoSmoothPath = c.value;
        break;
    case CRecEvent::kMoveMode:
        g_demoMouseKeys = c.value;
        break;
    case CRecEvent::kFocusMode:
        g_demoDeepTarget = c.value;
        break;
    default:
        break;
    }
    return j + 1;
}

// A script coordinate or a question's position offset, from course files, held within one screen's extent
// either way: every point and path the replay works out from them then stays far from the integer limits.
int WithinScreen(int value, int metric)
{
    int extent = std::max(1, GetSystemMetrics(metric));
    return std::clamp(value, -extent, extent);
}

// Where the replay starts: at the first command, or with the "start from the current step" setting at
// the Goto of the learner's step (the first command when there is none).
size_t FirstCommand(const std::vector<Command>& commands, int currentStep)
{
    if (g_demoFromCurrentStep != 1)
        return 0;
    for (size_t j = 0; j < commands.size(); ++j)
        if (commands[j].type == CRecEvent::kGoto && commands[j].value == currentStep)
            return j;
    return 0;
}

} // namespace

int RunningDemoReplays() { return g_runningReplays; }

bool EndDemoReplays(DWORD timeoutMs)
{
    {
        std::lock_guard lock(g_startMutex);
        ++g_latestRun; // no replay running now is the latest any more
        g_bDemoMode = 0;
    }
    CDemoClock& clock = DemoClock();
    clock.Interrupt();
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (RunningDemoReplays() > 0 && std::chrono::steady_clock::now() < until) {
        wnd::PumpPending();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    clock.Resume();
    return RunningDemoReplays() == 0;
}

BOOL BeginDemoReplay(CWnd* mainWnd)
{
    CFrameMgr* question = g_pCurQuestion;
    CFrame* frame = g_pCurFrame;
    if (!question || !frame || !mainWnd || !mainWnd->m_hWnd) {
        g_bDemoMode = 0;
        return FALSE;
    }
    if (question->m_demoEvents.empty())
        question->LoadDemoScript();
    std::vector<Command> commands;
    for (const std::unique_ptr<CRecEvent>& event : question->m_demoEvents) {
        Command command { event->m_type, event->m_x, event->m_value, event->m_text };
        if (command.type == CRecEvent::kMoveTo) {
            command.x = WithinScreen(command.x, SM_CXSCREEN);
            command.value = WithinScreen(command.value, SM_CYSCREEN);
        }
        commands.push_back(std::move(command));
    }

    POINT origin {};
    frame->ClientToScreen(&origin);
    // A question the catalogue does not list has no offset.
    if (const CTM* record = question->m_pRecord) {
        origin.x += WithinScreen(record->m_posX, SM_CXSCREEN);
        origin.y += WithinScreen(record->m_posY, SM_CYSCREEN);
    }
    size_t first = FirstCommand(commands, question->m_nCurStep);

    g_demoRealCursor = 0;
    g_demoSmoothPath = 1;
    g_demoDeepTarget = g_moduleType == 1 || g_moduleType == 2 ? 1 : 0;

    auto link = std::make_shared<DemoLink>();
    auto* relay = new CDemoRelay(link);
    relay->Create();
    unsigned run = 0;
    {
        std::lock_guard lock(g_startMutex);
        run = ++g_latestRun;
        g_bDemoMode = 1;
    }
    CDemoClock& clock = DemoClock();
    auto replay = std::make_unique<CDemoReplay>(
        mainWnd->m_hWnd, relay->m_hWnd, link, std::move(commands), first, origin, question->m_nSerial, run, clock);
    ++g_runningReplays;
    clock.ReplayStarted();
    if (!AfxBeginThread(DemoThreadProc, replay.get())) {
        clock.ReplayEnded();
        --g_runningReplays;
        g_bDemoMode = 0;
        EndSelfDeletingWindow(relay, question);
        return FALSE;
    }
    (void)replay.release();
    return TRUE;
}

BOOL DemonstrateFromHere(CWnd* mainWnd, bool toLearnersStep, const std::function<void()>& rebuild)
{
    if (!g_pCurQuestion)
        return FALSE;
    g_bDemoMode = 1;
    int step = g_pCurQuestion->m_nCurStep;
    rebuild();
    if (!g_pCurQuestion) {
        g_bDemoMode = 0;
        return FALSE;
    }
    if (toLearnersStep && step > 1)
        g_pCurQuestion->GotoStep(step);
    return BeginDemoReplay(mainWnd);
}

bool StopDemonstration()
{
    if (!g_bDemoMode)
        return false;
    g_bDemoMode = 0;
    return true;
}

UINT DemoThreadProc(void* param)
{
    CDemoClock* clock = nullptr;
    {
        std::unique_ptr<CDemoReplay> replay(static_cast<CDemoReplay*>(param));
        clock = &replay->Clock();
        replay->Run();
    }
    clock->ReplayEnded();
    // The very last thing: once no replay counts as running, none touches anything any more.
    --g_runningReplays;
    return 0;
}

bool IsReplayedStopKey(UINT key)
{
    if (!IsStopKey(key))
        return false;
    int pending = g_replayedStopKeys.load();
    while (pending > 0 && !g_replayedStopKeys.compare_exchange_weak(pending, pending - 1)) { }
    return pending > 0;
}

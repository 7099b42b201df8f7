// The message queue of the user-interface thread: messages sent from other threads are handled first,
// then posted messages, WM_QUIT, input, WM_PAINT and, when nothing else is waiting, WM_TIMER.

#include "platform/wnd/window_system.h"

#include <algorithm>
#include <utility>

namespace wnd {

namespace {

    bool IsCurrentUiThread(const System& s) { return s.uiThread == std::this_thread::get_id(); }

    // The lock covers only taking the message, and the window lookup runs after it is released. A
    // message without a window is kept.
    bool PopPosted(MSG& msg)
    {
        System& s = Sys();
        for (;;) {
            {
                std::lock_guard lock(s.queueMutex);
                if (s.posted.empty())
                    return false;
                msg = s.posted.front();
                s.posted.pop_front();
            }
            // Messages for windows destroyed meanwhile are dropped.
            if (!msg.hwnd || Find(msg.hwnd))
                return true;
        }
    }

    // Some raw input yields no message, so the loop goes on until an entry converts or the queue
    // is empty.
    bool PopInput(MSG& msg)
    {
        System& s = Sys();
        for (;;) {
            RawInput in;
            {
                std::lock_guard lock(s.queueMutex);
                if (s.input.empty())
                    return false;
                in = s.input.front();
                s.input.pop_front();
            }
            if (ConvertInput(in, msg))
                return true;
        }
    }

    // Signed distance from now to a clock time, so that the clock may wrap.
    std::int32_t Until(DWORD due, DWORD now) { return std::int32_t(due - now); }

    // Timers are never queued: a tick is made up here when one is due, so a timer that missed
    // several ticks gives a single message. The timer's procedure travels in lParam, where
    // DispatchMessage looks for it.
    bool PopTimer(MSG& msg)
    {
        System& s = Sys();
        DWORD now = s.host->Now();
        Timer* due = nullptr;
        // The most overdue timer goes first: with now at 1000 and timers due at 980 and 995, the
        // distances are -20 and -5, so the one due at 980 is chosen.
        for (Timer& t : s.timers)
            if (Until(t.due, now) <= 0 && (!due || Until(t.due, now) < Until(due->due, now)))
                due = &t;
        if (!due)
            return false;
        // The next tick counts from now: ticks missed while the thread was busy are not made up.
        due->due = now + due->period;
        msg = MSG { due->hwnd, WM_TIMER, due->id, reinterpret_cast<LPARAM>(due->proc), now, s.cursor };
        return true;
    }

} // namespace

// Runs work on the user-interface thread and blocks the caller until its result is there. The
// answer is 0 when there is no system or it has closed.
LRESULT RunOnUiThread(std::function<LRESULT()> work)
{
    std::shared_ptr<System> s = Shared();
    if (!s)
        return 0;
    // Queued from the user-interface thread itself, the task would wait for a thread that is
    // blocked here.
    if (IsCurrentUiThread(*s))
        return work();
    auto task = std::make_shared<SentTask>();
    task->work = std::move(work);
    {
        std::unique_lock lock(s->queueMutex);
        if (s->closed)
            return 0;
        s->tasks.push_back(task);
    }
    s->host->Wake();
    std::unique_lock lock(s->queueMutex);
    // RunTasks sets done under this same mutex, so a task finished before the wait begins is
    // noticed at once and its notification is not missed.
    s->taskDone.wait(lock, [&] { return task->done; });
    return task->result;
}

// Handles the calls other threads have queued, in order of arrival, until none is left, including
// those that arrive meanwhile.
void RunTasks()
{
    System& s = Sys();
    for (;;) {
        std::shared_ptr<SentTask> task;
        {
            std::lock_guard lock(s.queueMutex);
            if (s.tasks.empty())
                return;
            task = s.tasks.front();
            s.tasks.pop_front();
        }
        // The mutex is not held here, because the work may itself post messages, and PostMessage
        // takes the same mutex.
        LRESULT result = task->work();
        {
            std::lock_guard lock(s.queueMutex);
            task->result = result;
            task->done = true;
        }
        // Told once the lock is let go, so that the sender woken does not wait for it again.
        s.taskDone.notify_all();
    }
}

namespace {

    bool IsKeyMessage(UINT message)
    {
        return message == WM_KEYDOWN || message == WM_KEYUP || message == WM_SYSKEYDOWN || message == WM_SYSKEYUP;
    }

    // Takes the next message by priority, before hooks see it. A later source is looked at only
    // when the earlier ones are empty, so a steady flow of posted messages holds back input,
    // painting and timers.
    bool PeekUnhooked(MSG& msg)
    {
        System& s = Sys();
        if (PopPosted(msg))
            return true;
        // Quitting is a flag and not a queue entry, so messages already posted come out before
        // WM_QUIT. Taking it clears the flag; a loop that must pass it on has to post it again.
        if (s.quit) {
            s.quit = false;
            msg = MSG { nullptr, WM_QUIT, WPARAM(s.quitCode), 0, s.host->Now(), s.cursor };
            return true;
        }
        if (PopInput(msg))
            return true;
        if (Window* w = FindWindowToPaint()) {
            msg = MSG { w->handle, WM_PAINT, 0, 0, s.host->Now(), s.cursor };
            return true;
        }
        return PopTimer(msg);
    }

} // namespace

// Takes one message without waiting; false when there is none. Calls from other threads run here
// even then, so state may have changed although nothing was returned.
bool PeekOne(MSG& msg)
{
    // A held message went through the hooks and the hot keys when PeekMessage first took it, so it
    // is handed out as it is, ahead of everything else.
    if (System& s = Sys(); s.held) {
        msg = *std::exchange(s.held, std::nullopt);
        return true;
    }
    RunTasks();
    CheckTracking();
    for (;;) {
        if (!PeekUnhooked(msg))
            return false;
        // Keyboard and mouse hooks see each of their messages as it is taken from the queue, and may
        // discard it; the key-down of a hot key comes out as the hot key's message.
        if (HooksTake(msg))
            continue;
        if (IsKeyMessage(msg.message))
            TakeHotKey(msg);
        // The hook gets the address of msg, so what it changes there is what the caller receives.
        CallHooks(WH_GETMESSAGE, HC_ACTION, PM_REMOVE, LPARAM(&msg));
        return true;
    }
}

// The clock time at which the next timer or hover falls due, or nothing when neither is waiting.
// Overdue ones count as due now: at 1000, timers due at 990 and 1050 give distances 0 and 50, and
// so the answer 1000.
std::optional<DWORD> NextDeadline()
{
    System& s = Sys();
    DWORD now = s.host->Now();
    std::optional<std::int32_t> soonest;
    auto consider = [&](DWORD due) {
        std::int32_t until = std::max<std::int32_t>(Until(due, now), 0);
        if (!soonest || until < *soonest)
            soonest = until;
    };
    for (const Timer& t : s.timers)
        consider(t.due);
    if (s.tracking.hwnd && (s.tracking.flags & TME_HOVER))
        consider(s.tracking.hoverStart + s.tracking.hoverTime);
    if (!soonest)
        return std::nullopt;
    return now + DWORD(*soonest);
}

std::optional<DWORD> NextDueTime() { return SysIfAny() ? NextDeadline() : std::nullopt; }

// Sleeps until work arrives or the next deadline passes. It returns at once if something is
// already queued, since the wake-up for it may have come earlier.
void WaitForMessages()
{
    System& s = Sys();
    {
        std::lock_guard lock(s.queueMutex);
        if (s.held || !s.tasks.empty() || !s.posted.empty() || !s.input.empty())
            return;
    }
    s.host->WaitForWork(NextDeadline());
}

namespace {
    PreTranslateHook g_preTranslate = nullptr;
}

void SetPreTranslateHook(PreTranslateHook hook) { g_preTranslate = hook; }

// A hook that returns true has used the message, which is then neither translated nor dispatched.
void ProcessMessage(MSG& msg, bool preTranslate)
{
    if (preTranslate && g_preTranslate && g_preTranslate(&msg))
        return;
    TranslateMessage(&msg);
    DispatchMessage(&msg);
}

namespace {

    // How the loops running now handle what they take from the queue, innermost last.
    struct LoopRules {
        bool preTranslate { true };
        const std::function<bool(MSG&)>* filter { nullptr };
        const std::function<bool()>* done { nullptr };
    };

    std::vector<LoopRules>& RunningLoops()
    {
        thread_local std::vector<LoopRules> loops;
        return loops;
    }

    // Asks whether the innermost loop must stop because of EndNestedLoops. The outermost loop is
    // exempt: with one loop running the size is 1 and the answer is false.
    bool EndedAsNested()
    {
        System* s = SysIfAny();
        return s && s->nestedLoopsEnded && RunningLoops().size() > 1;
    }

    // A loop that has finished takes nothing more: what is left waits for the loop around it, as it would
    // once the finished loop returned.
    bool InnermostLoopDone()
    {
        const auto& loops = RunningLoops();
        return !loops.empty() && loops.back().done && (*loops.back().done)();
    }

    void HandleAsInnermostLoop(MSG& msg)
    {
        bool mouse = msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST;
        // Messages for the window tracking the mouse skip the loop's filter and the
        // pre-translation, so neither can swallow them.
        if (mouse && msg.hwnd && msg.hwnd == Sys().mouseTracker) {
            DispatchMessage(&msg);
            return;
        }
        // A copy, because handling the message may start another loop, whose push_back can move
        // the vector's elements.
        LoopRules rules = RunningLoops().empty() ? LoopRules {} : RunningLoops().back();
        if (rules.filter && *rules.filter && (*rules.filter)(msg))
            return;
        ProcessMessage(msg, rules.preTranslate);
    }

} // namespace

// Looks at each source without taking from it. It also answers false when the innermost loop is
// done or told to end, as that loop has yet to return.
bool NothingPending()
{
    System& s = Sys();
    if (s.held || s.quit || InnermostLoopDone() || EndedAsNested())
        return false;
    {
        std::lock_guard lock(s.queueMutex);
        if (!s.posted.empty() || !s.input.empty() || !s.tasks.empty())
            return false;
    }
    DWORD now = s.host->Now();
    for (const Timer& t : s.timers)
        if (Until(t.due, now) <= 0)
            return false;
    return !FindWindowToPaint();
}

// Handles messages until done returns true, and then returns true. WM_QUIT or EndNestedLoops ends
// it early with false. onIdle runs each time the queue is found empty, just before waiting.
bool RunModalLoop(const std::function<bool()>& done, bool preTranslate, const std::function<void()>& onIdle,
    const std::function<bool(MSG&)>& filter)
{
    // Only the addresses of done and filter are kept. They stay valid because the entry is removed
    // by Leave before this call returns, whichever way it is left.
    RunningLoops().push_back(LoopRules { preTranslate, &filter, &done });
    struct Leave {
        ~Leave()
        {
            RunningLoops().pop_back();
            // The outermost loop is over: so is the end of the loops inside it.
            if (System* s = SysIfAny(); s && RunningLoops().empty())
                s->nestedLoopsEnded = false;
        }
    } leave;
    while (!done()) {
        if (EndedAsNested())
            return false;
        MSG msg;
        if (!PeekOne(msg)) {
            // Messages from other threads handled while looking may have ended the loop.
            if (done())
                break;
            if (onIdle) {
                onIdle();
                if (done())
                    break;
            }
            WaitForMessages();
            continue;
        }
        if (msg.message == WM_QUIT) {
            // Taking WM_QUIT cleared the flag, so it is set again for the loop around this one to
            // end as well.
            PostQuitMessage(int(msg.wParam));
            return false;
        }
        HandleAsInnermostLoop(msg);
    }
    return true;
}

void EndNestedLoops()
{
    RequireUiThread(__func__);
    if (System* s = SysIfAny())
        s->nestedLoopsEnded = true;
}

// Handles what is waiting now and returns without sleeping, under the rules of the loop that is
// running. The system is checked before each message because handling the last one may have shut
// it down.
void PumpPending()
{
    MSG msg;
    while (SysIfAny() && !InnermostLoopDone() && !EndedAsNested() && PeekOne(msg)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(int(msg.wParam));
            return;
        }
        HandleAsInnermostLoop(msg);
    }
}

} // namespace wnd

using namespace wnd;

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    std::shared_ptr<System> s = Shared();
    // Another thread's send is handled by the windows' thread while the sender waits.
    if (s && !IsCurrentUiThread(*s))
        return RunOnUiThread([=] { return SendMessage(hwnd, message, wParam, lParam); });
    RequireUiThread(__func__);
    Window* w = Find(hwnd);
    if (!w || w == &s->desktop)
        return 0;
    CWPSTRUCT sent { lParam, wParam, message, hwnd };
    CallHooks(WH_CALLWNDPROC, HC_ACTION, 1, LPARAM(&sent));
    // Looked up again, since the hook may have destroyed the window.
    w = Find(hwnd);
    return w ? CallProc(*w, message, wParam, lParam) : 0;
}

// May be called from another thread and does not wait for handling. The message carries the time
// and cursor position of the moment it was posted.
BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    std::shared_ptr<System> s = Shared();
    if (!s || (hwnd && !Find(hwnd)))
        return FALSE;
    {
        std::lock_guard lock(s->queueMutex);
        POINT pt = s->cursor;
        s->posted.push_back(MSG { hwnd, message, wParam, lParam, s->host->Now(), pt });
    }
    s->host->Wake();
    return TRUE;
}

// A second call before the first is taken leaves one WM_QUIT, with the later exit code.
void PostQuitMessage(int exitCode)
{
    RequireUiThread(__func__);
    if (System* s = SysIfAny()) {
        s->quit = true;
        s->quitCode = exitCode;
    }
}

BOOL GetMessage(MSG* msg, HWND, UINT, UINT)
{
    RequireUiThread(__func__);
    if (!msg || !SysIfAny())
        return FALSE;
    while (!PeekOne(*msg))
        WaitForMessages();
    return msg->message != WM_QUIT;
}

namespace {

// A null hwnd accepts every message, and a given one accepts its own and its children's. The range
// includes both ends, and 0 for both means no limit.
bool Matches(const MSG& msg, HWND hwnd, UINT filterMin, UINT filterMax)
{
    bool window = !hwnd || msg.hwnd == hwnd || IsChild(hwnd, msg.hwnd);
    bool range = (!filterMin && !filterMax) || (msg.message >= filterMin && msg.message <= filterMax);
    return window && range;
}

// A posted message that matches, wherever it waits in the queue.
bool FindPosted(MSG& msg, HWND hwnd, UINT filterMin, UINT filterMax, bool remove)
{
    System& s = Sys();
    std::lock_guard lock(s.queueMutex);
    auto it = std::find_if(
        s.posted.begin(), s.posted.end(), [&](const MSG& m) { return Matches(m, hwnd, filterMin, filterMax); });
    if (it == s.posted.end())
        return false;
    msg = *it;
    if (remove)
        s.posted.erase(it);
    return true;
}

} // namespace

BOOL PeekMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT remove)
{
    RequireUiThread(__func__);
    System* s = SysIfAny();
    if (!msg || !s)
        return FALSE;
    bool removing = (remove & PM_REMOVE) != 0;
    bool filtered = hwnd || filterMin || filterMax;
    // A held message was taken earlier than what is still queued, so if it matches it goes before
    // any posted one.
    bool heldMatches = s->held && Matches(*s->held, hwnd, filterMin, filterMax);
    if (filtered && !heldMatches && FindPosted(*msg, hwnd, filterMin, filterMax, removing))
        return TRUE;
    MSG next;
    if (!PeekOne(next))
        return FALSE;
    bool matches = Matches(next, hwnd, filterMin, filterMax);
    // What is only looked at, or does not match, stays first in the queue.
    if (!removing || !matches)
        s->held = next;
    if (!matches)
        return FALSE;
    *msg = next;
    return TRUE;
}

BOOL WaitMessage()
{
    RequireUiThread(__func__);
    if (!SysIfAny())
        return FALSE;
    WaitForMessages();
    return TRUE;
}

LRESULT DispatchMessage(const MSG* msg)
{
    RequireUiThread(__func__);
    System* s = SysIfAny();
    if (!s || !msg)
        return 0;
    // Dispatching can nest, so the outer message is put back afterwards and GetMessageTime and
    // GetMessagePos again describe it.
    MSG saved = std::exchange(s->current, *msg);
    LRESULT result = 0;
    if (msg->message == WM_TIMER && msg->lParam) {
        reinterpret_cast<TIMERPROC>(msg->lParam)(msg->hwnd, WM_TIMER, msg->wParam, msg->time);
    } else if (Window* w = Find(msg->hwnd)) {
        // The procedure may destroy its window, which is why the handle is looked up again before
        // validating.
        result = CallProc(*w, msg->message, msg->wParam, msg->lParam);
        // A window that leaves its update region alone is not asked to paint again and again.
        if (msg->message == WM_PAINT)
            if (Window* again = Find(msg->hwnd))
                ValidateAll(*again);
    }
    s->current = saved;
    return result;
}

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    RequireUiThread(__func__);
    if (!proc)
        return DefWindowProc(hwnd, message, wParam, lParam);
    System* s = SysIfAny();
    if (s)
        ++s->callDepth;
    LRESULT result = proc(hwnd, message, wParam, lParam);
    if (s) {
        // The depth drops before FreeDestroyedWindows runs, so that this finished call no longer
        // counts.
        --s->callDepth;
        FreeDestroyedWindows();
    }
    return result;
}

DWORD GetMessageTime()
{
    RequireUiThread(__func__);
    System* s = SysIfAny();
    return s ? s->current.time : 0;
}

// Packs x into the low word and y into the high one: (300, 200) gives 200 * 65536 + 300 =
// 13107500.
DWORD GetMessagePos()
{
    RequireUiThread(__func__);
    System* s = SysIfAny();
    return s ? DWORD(MAKELONG(WORD(s->current.pt.x), WORD(s->current.pt.y))) : 0;
}

DWORD GetTickCount()
{
    System* s = SysIfAny();
    return s ? s->host->Now() : 0;
}

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc)
{
    RequireUiThread(__func__);
    System* s = SysIfAny();
    if (!s || (hwnd && !Find(hwnd)))
        return 0;
    // Periods under 10 are raised to 10, so a request for 0 or 1 cannot keep a timer permanently
    // due.
    UINT period = std::max<UINT>(elapse, 10);
    DWORD due = s->host->Now() + period;
    // Without a window the caller's id is ignored and a new one is given, which KillTimer needs
    // together with a null hwnd.
    if (!hwnd)
        id = s->nextTimerId++;
    auto it = std::find_if(
        s->timers.begin(), s->timers.end(), [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
    // Setting the same timer again restarts its period instead of adding a second one.
    if (it != s->timers.end()) {
        it->period = period;
        it->due = due;
        it->proc = proc;
    } else {
        s->timers.push_back(Timer { hwnd, id, period, due, proc });
    }
    return hwnd ? (id ? id : 1) : id;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id)
{
    RequireUiThread(__func__);
    System* s = SysIfAny();
    if (!s)
        return FALSE;
    return std::erase_if(s->timers, [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; }) ? TRUE : FALSE;
}

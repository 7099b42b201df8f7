#include "tests/engine/demo_driver.h"

#include "engine/demo_replay.h"
#include "platform/wnd/host.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace enginetest {

namespace {
    thread_local bool t_lastWaitSettled = false; // what SettlesQueue answers on this thread
}

VirtualDemoClock::VirtualDemoClock(HeadlessHost& host)
    : m_host(host)
{
    SetDemoClock(this);
}

VirtualDemoClock::~VirtualDemoClock()
{
    // A test that stopped early leaves its replay waiting: it is let go to its end first, so that no
    // thread is left waiting on this clock.
    for (;;) {
        {
            std::lock_guard lock(m_mutex);
            if (m_live == 0)
                break;
        }
        ReleaseEarliest();
        m_host.Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    *m_alive = false;
    SetDemoClock(nullptr);
    // The thread counts itself out just after its last call on the clock.
    while (RunningDemoReplays() > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void VirtualDemoClock::ReplayStarted()
{
    std::lock_guard lock(m_mutex);
    ++m_live;
}

void VirtualDemoClock::Sleep(DWORD ms)
{
    std::uint64_t wait = 0;
    {
        std::lock_guard lock(m_mutex);
        wait = ++m_nextWait;
        m_waits.push_back(ms);
        m_sleeping[wait] = m_host.Now() + ms;
        if (m_releaseWhenIdle)
            QueueRelease();
    }
    // Woken once the lock is let go: the user-interface thread asks at once whether every replay waits.
    m_host.Wake();
    std::unique_lock lock(m_mutex);
    m_released.wait(lock, [&] { return !m_sleeping.contains(wait); });
    t_lastWaitSettled = m_settled.erase(wait) > 0;
}

bool VirtualDemoClock::SettlesQueue() const { return t_lastWaitSettled; }

void VirtualDemoClock::ReplayEnded()
{
    std::lock_guard lock(m_mutex);
    --m_live;
    m_host.Wake();
}

std::vector<DWORD> VirtualDemoClock::Waits() const
{
    std::lock_guard lock(m_mutex);
    return m_waits;
}

bool VirtualDemoClock::AllWaitOrEnded() const { return m_live == 0 || int(m_sleeping.size()) == m_live; }

bool VirtualDemoClock::RunToNextWait()
{
    wnd::RunModalLoop([&] {
        std::lock_guard lock(m_mutex);
        return AllWaitOrEnded();
    });
    // What the replays posted before they began to wait, and what an end posted.
    m_host.Pump();
    {
        std::lock_guard lock(m_mutex);
        if (m_live > 0)
            return true;
    }
    // An ended thread counts itself out just after its last call on the clock: a moment, not a wait.
    while (RunningDemoReplays() > 0)
        std::this_thread::yield();
    return false;
}

void VirtualDemoClock::ReleaseEarliest()
{
    std::uint64_t wait = 0;
    DWORD wakeAt = 0;
    {
        std::lock_guard lock(m_mutex);
        auto earliest = std::min_element(m_sleeping.begin(), m_sleeping.end(),
            [&](const auto& a, const auto& b) { return std::int32_t(a.second - b.second) < 0; });
        if (earliest == m_sleeping.end())
            return;
        wait = earliest->first;
        wakeAt = earliest->second;
    }
    DWORD now = m_host.Now();
    m_host.Advance(std::int32_t(wakeAt - now) > 0 ? wakeAt - now : 0);
    {
        std::lock_guard lock(m_mutex);
        m_sleeping.erase(wait);
    }
    // Asked once the wait is no longer counted: a loop waiting for every replay to wait is not finished.
    if (m_host.NothingPending()) {
        std::lock_guard lock(m_mutex);
        m_settled.insert(wait);
    }
    m_released.notify_all();
}

bool VirtualDemoClock::Step()
{
    ReleaseEarliest();
    return RunToNextWait();
}

bool VirtualDemoClock::RunUntil(const std::function<bool()>& done)
{
    bool running = RunToNextWait();
    while (!done()) {
        if (!running)
            return false;
        running = Step();
    }
    return true;
}

void VirtualDemoClock::ReleaseWhenIdle()
{
    std::lock_guard lock(m_mutex);
    m_releaseWhenIdle = true;
    if (!m_sleeping.empty())
        QueueRelease();
}

// Asked only while a replay waits, so that a user-interface thread with nothing to do sleeps until a
// replay begins to wait (asked at every idle turn, it would spin while the replays run).
void VirtualDemoClock::QueueRelease()
{
    if (m_releaseQueued)
        return;
    m_releaseQueued = true;
    m_host.WhenIdle([this, alive = m_alive] {
        if (!*alive)
            return;
        {
            std::lock_guard lock(m_mutex);
            m_releaseQueued = false;
        }
        ReleaseEarliest();
        std::lock_guard lock(m_mutex);
        if (!m_sleeping.empty())
            QueueRelease();
    });
}

void VirtualDemoClock::RunToEnd()
{
    while (Step()) { }
}

} // namespace enginetest

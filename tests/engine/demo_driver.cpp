#include "tests/engine/demo_driver.h"

#include "engine/demo_replay.h"
#include "platform/wnd/host.h"

#include <chrono>
#include <thread>

namespace enginetest {

VirtualDemoClock::VirtualDemoClock(HeadlessHost& host)
    : m_host(host)
{
    SetDemoClock(this);
}

VirtualDemoClock::~VirtualDemoClock()
{
    // A test that stopped early leaves its replay waiting: it is let go to its end first, so that no
    // thread is left waiting on this clock.
    while (RunningDemoReplays() > 0) {
        if (std::optional<DWORD> wakeAt = WakeAt())
            Release(*wakeAt);
        m_host.Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    SetDemoClock(nullptr);
}

std::optional<DWORD> VirtualDemoClock::WakeAt() const
{
    std::lock_guard lock(m_mutex);
    return m_wakeAt;
}

void VirtualDemoClock::Release(DWORD wakeAt)
{
    DWORD now = m_host.Now();
    m_host.Advance(std::int32_t(wakeAt - now) > 0 ? wakeAt - now : 0);
    {
        std::lock_guard lock(m_mutex);
        m_wakeAt.reset();
        m_released = m_wait;
    }
    m_resumed.notify_all();
}

void VirtualDemoClock::Sleep(DWORD ms)
{
    std::unique_lock lock(m_mutex);
    std::uint64_t wait = ++m_wait;
    m_waits.push_back(ms);
    m_wakeAt = m_host.Now() + ms;
    m_host.Wake();
    m_resumed.wait(lock, [&] { return m_released >= wait; });
}

void VirtualDemoClock::ReplayEnded()
{
    std::lock_guard lock(m_mutex);
    ++m_ended;
    m_host.Wake();
}


std::vector<DWORD> VirtualDemoClock::Waits() const
{
    std::lock_guard lock(m_mutex);
    return m_waits;
}

bool VirtualDemoClock::RunToNextWait()
{
    wnd::RunModalLoop([&] {
        std::lock_guard lock(m_mutex);
        return m_wakeAt.has_value() || m_ended > m_endsSeen;
    });
    // What the replay posted before it began to wait, and what its end posted.
    m_host.Pump();
    std::lock_guard lock(m_mutex);
    if (m_wakeAt)
        return true;
    m_endsSeen = m_ended;
    return false;
}

bool VirtualDemoClock::Step()
{
    if (std::optional<DWORD> wakeAt = WakeAt())
        Release(*wakeAt);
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

void VirtualDemoClock::RunToEnd()
{
    while (Step()) {
    }
}

} // namespace enginetest

/*
 * Supplies the replay's waits from a condition variable instead of a plain sleep, so that another
 * thread can cut them short, and lets a substitute clock take its place.
 */
#include "engine/demo_clock.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

class RealClock : public CDemoClock {
public:
    void Sleep(DWORD ms) override
    {
        std::unique_lock lock(m_mutex);
        // The flag is tested before waiting and after each wake-up, so an earlier Interrupt ends
        // the wait at once and a spurious wake-up does not.
        m_interrupted.wait_for(lock, std::chrono::milliseconds(ms), [&] { return m_interrupt; });
    }
    void Interrupt() override
    {
        {
            std::lock_guard lock(m_mutex);
            m_interrupt = true;
        }
        m_interrupted.notify_all();
    }
    void Resume() override
    {
        std::lock_guard lock(m_mutex);
        m_interrupt = false;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_interrupted;
    bool m_interrupt { false };
};

// Never destroyed: a replay thread may still be waiting on it while the program ends.
RealClock* const g_realClock = new RealClock;
std::atomic<CDemoClock*> g_clock { nullptr };

} // namespace

void SetDemoClock(CDemoClock* clock) { g_clock = clock; }

CDemoClock& DemoClock()
{
    // A single load serves both the test and the use, so a SetDemoClock call in between cannot
    // make the tested pointer null.
    CDemoClock* clock = g_clock;
    return clock ? *clock : *g_realClock;
}

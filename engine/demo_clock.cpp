#include "engine/demo_clock.h"

#include "platform/base/threads.h"

#include <atomic>

namespace {

class RealClock : public CDemoClock {
public:
    void Sleep(DWORD ms) override { ::Sleep(ms); }
};

// Never destroyed: a replay thread may still be waiting on it while the program ends.
RealClock* const g_realClock = new RealClock;
std::atomic<CDemoClock*> g_clock { nullptr };

} // namespace

void SetDemoClock(CDemoClock* clock) { g_clock = clock; }

CDemoClock& DemoClock()
{
    CDemoClock* clock = g_clock;
    return clock ? *clock : *g_realClock;
}

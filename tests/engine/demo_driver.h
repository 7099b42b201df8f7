#pragma once
// A clock for the demonstration replay that the test moves: each wait of the replay thread stops the
// thread until the test, on the user-interface thread, has handled everything the replay sent and
// posted so far and has moved the headless host's clock to the end of the wait (ticking the timers due on
// the way). So a replay takes the same course on every run, however the threads are scheduled.
//
//     VirtualDemoClock clock(host);            // the replays started from now on wait on it
//     BeginDemoReplay(&owner);
//     clock.RunUntil([&] { return Step() == 3; });   // stops at a wait of the replay
//     ...
//     clock.RunToEnd();

#include "engine/demo_clock.h"
#include "platform/host/headless/headless_host.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace enginetest {

class VirtualDemoClock : public CDemoClock {
public:
    explicit VirtualDemoClock(HeadlessHost& host);
    // Puts the real clock back; the replays started on this clock must have ended.
    ~VirtualDemoClock() override;

    // The replay thread's side.
    void Sleep(DWORD ms) override;
    void ReplayEnded() override;

    // The test's side, on the user-interface thread. Each returns with the replay waiting in a sleep, or
    // ended; every message it sent or posted before has been handled.
    //
    // Runs the replay until it waits or ends; false when it ended.
    bool RunToNextWait();
    // Ends the replay's current wait (the clock moves to its end) and runs to the next.
    bool Step();
    // Runs until done answers true at one of the replay's waits, or the replay ended; done's last answer.
    bool RunUntil(const std::function<bool()>& done);
    // Runs the replay to its end.
    void RunToEnd();

    // The waits the replay made so far, in milliseconds, in order.
    std::vector<DWORD> Waits() const;

private:
    std::optional<DWORD> WakeAt() const;
    // Moves the clock to wakeAt, handling what falls due on the way, and ends the replay's wait.
    void Release(DWORD wakeAt);

    HeadlessHost& m_host;
    mutable std::mutex m_mutex;
    std::condition_variable m_resumed;
    std::optional<DWORD> m_wakeAt; // the clock time the waiting replay wakes at
    std::uint64_t m_wait { 0 }; // the number of the current wait
    std::uint64_t m_released { 0 }; // the last wait the test ended
    int m_ended { 0 }; // replays that ended
    int m_endsSeen { 0 }; // of those, the ones the test has seen end
    std::vector<DWORD> m_waits;
};

} // namespace enginetest

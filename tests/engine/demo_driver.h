#pragma once
// A clock for the demonstration replay that the test moves: each wait of a replay thread stops the thread
// until the test, on the user-interface thread, has handled everything the replays sent and posted so far
// and has moved the headless host's clock to the end of the wait (ticking the timers due on the way). So
// a replay takes the same course on every run, however the threads are scheduled. While several replays
// run (a new one started while an old one ends), the test goes on only when every one of them waits, and
// ends the earliest wait first.
//
//     VirtualDemoClock clock(host);            // the replays started from now on wait on it
//     BeginDemoReplay(&owner);
//     clock.RunUntil([&] { return Step() == 3; });   // stops at a wait
//     ...
//     clock.RunToEnd();

#include "engine/demo_clock.h"
#include "platform/host/headless/headless_host.h"

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

namespace enginetest {

class VirtualDemoClock : public CDemoClock {
public:
    explicit VirtualDemoClock(HeadlessHost& host);
    // Lets any replay still waiting go to its end, then puts the real clock back.
    ~VirtualDemoClock() override;

    void ReplayStarted() override;
    void Sleep(DWORD ms) override;
    // Whether the wait that just ended on the calling thread left nothing to handle: a wait ends once the
    // test has handled what the replays sent and posted, moved the clock and handled what that brought,
    // unless a finished loop of the user-interface thread (a menu's, ReleaseWhenIdle) left some of it to
    // the loops outside it.
    bool SettlesQueue() const override;
    void ReplayEnded() override;

    // The test's side, on the user-interface thread. Each returns when every replay of this clock waits
    // or has ended, with every message they sent or posted before handled.
    //
    // Runs the replays until they wait; false when none is left (their threads have then ended).
    bool RunToNextWait();
    // Ends the earliest wait (the clock moves to its end) and runs to the next; false when none is left.
    bool Step();
    // Runs until done answers true at a wait, or no replay is left; done's last answer.
    bool RunUntil(const std::function<bool()>& done);
    void RunToEnd();

    // For scripts that answer a pop-up menu: the user-interface thread is then held in the menu's own loop,
    // where the calls above cannot be made. From now on, each time a loop of the user-interface thread finds
    // nothing to do while a replay waits, the earliest wait ends, until no replay is left.
    void ReleaseWhenIdle();

    // The waits the replays made so far, in milliseconds, in order.
    std::vector<DWORD> Waits() const;

private:
    bool AllWaitOrEnded() const; // with m_mutex held
    void ReleaseEarliest();
    void QueueRelease(); // with m_mutex held

    HeadlessHost& m_host;
    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    std::map<std::uint64_t, DWORD> m_sleeping; // wait number -> the clock time it ends at
    std::set<std::uint64_t> m_settled; // waits ended with nothing left to handle, until their thread wakes
    std::uint64_t m_nextWait { 0 };
    int m_live { 0 }; // replays started and not ended
    std::vector<DWORD> m_waits;
    bool m_releaseWhenIdle { false };
    bool m_releaseQueued { false }; // a release waits for the user-interface thread's next idle turn
    std::shared_ptr<bool> m_alive { std::make_shared<bool>(true) }; // false once the clock is gone
};

} // namespace enginetest

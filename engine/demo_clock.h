#pragma once
// CDemoClock: the waits of the demonstration replay (its Delay commands, the click ring's stages, the
// pause before it ends). The program waits on the real clock; a test puts in a clock it moves itself, so
// that a replay takes the same course every time it runs.

#include "platform/base/win_types.h"

class CDemoClock {
public:
    virtual ~CDemoClock() = default;

    // A replay is about to start its thread on this clock; called on the user-interface thread.
    virtual void ReplayStarted() { }
    // Waits ms milliseconds; called on the replay thread.
    virtual void Sleep(DWORD ms) = 0;
    // Asked on the replay thread as a wait has ended: whether it ended only once the user-interface thread
    // had handled every message in its queue (a test's clock, moved by that thread). The replay then need
    // not ask whether what it posted before has been handled.
    virtual bool SettlesQueue() const { return false; }
    // The last call of a replay thread, after it let go of everything it held.
    virtual void ReplayEnded() { }
    // The program ends: waits in progress end now, and later ones do not wait, until Resume.
    virtual void Interrupt() { }
    virtual void Resume() { }
};

// The clock the replays started from now on wait on; nullptr puts the real clock back.
void SetDemoClock(CDemoClock* clock);
CDemoClock& DemoClock();

#pragma once
// Locks and worker threads in the shape the trainer's code uses them.

#include "platform/base/win_types.h"

#include <mutex>

// A critical section: a lock that the thread holding it may take again.
struct CRITICAL_SECTION {
    std::recursive_mutex mutex;
};

inline void InitializeCriticalSection(CRITICAL_SECTION*) { }
inline void DeleteCriticalSection(CRITICAL_SECTION*) { }
inline void EnterCriticalSection(CRITICAL_SECTION* cs) { cs->mutex.lock(); }
inline void LeaveCriticalSection(CRITICAL_SECTION* cs) { cs->mutex.unlock(); }

// Holds a critical section for the life of a scope.
class CriticalSectionLock {
public:
    explicit CriticalSectionLock(CRITICAL_SECTION& cs)
        : m_cs(cs)
    {
        EnterCriticalSection(&m_cs);
    }
    ~CriticalSectionLock() { LeaveCriticalSection(&m_cs); }
    CriticalSectionLock(const CriticalSectionLock&) = delete;
    CriticalSectionLock& operator=(const CriticalSectionLock&) = delete;

private:
    CRITICAL_SECTION& m_cs;
};

using AFX_THREADPROC = UINT (*)(void* param);

// Starts a worker thread running proc(param); nobody waits for it. Returns false when no thread could be
// started.
bool AfxBeginThread(AFX_THREADPROC proc, void* param);

void Sleep(DWORD milliseconds);

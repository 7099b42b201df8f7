/*
 * Starts detached workers and sleeps through the standard thread library.
 */
#include "platform/base/threads.h"

#include <chrono>
#include <system_error>
#include <thread>

bool AfxBeginThread(AFX_THREADPROC proc, void* param)
{
    try {
        // Detached at once: destroying a joinable std::thread ends the program.
        std::thread(proc, param).detach();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

void Sleep(DWORD milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

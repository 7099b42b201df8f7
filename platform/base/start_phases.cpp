/*
 * Appends one timed line per phase name to the file the environment names, or does nothing when it
 * names none.
 */
#include "platform/base/start_phases.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <set>
#include <string>

void MarkStartPhase(const char* name)
{
    static const char* const path = std::getenv("STUDIO_START_PHASES");
    if (!path || !*path)
        return;
    timespec now {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    static std::mutex mutex;
    static std::set<std::string> reached;
    std::lock_guard lock(mutex);
    // A name already in the set, noted by whichever thread, adds no second line.
    if (!reached.insert(name).second)
        return;
    if (FILE* file = std::fopen(path, "a")) {
        // 2 s and 5000 ns give 2000005.
        std::fprintf(file, "%s %lld\n", name, static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000);
        std::fclose(file);
    }
}

#pragma once
// A folder of its own for a fuzz target that works on files, made once per process. It lies in memory
// where there is such a folder: every save syncs its file and folder, which a disk makes slow.

#include <string>
#include <unistd.h>

inline const std::string& FuzzWorkFolder()
{
    static const std::string folder = [] {
        std::string pattern
            = std::string(::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + "/studio-fuzz-XXXXXX";
        return std::string(::mkdtemp(pattern.data()) ? pattern : "/tmp");
    }();
    return folder;
}

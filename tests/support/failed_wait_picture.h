#pragma once
// Where a desktop test keeps the pictures of the screen it takes when a wait of it times out: the build
// folder's Testing/failed-waits, named after the test, the time and the process, so that a run of the tests
// again and again keeps every run's pictures. The build folder is the one above the test program that holds
// CMakeCache.txt.

#include "platform/gfx/bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace testsupport {

inline std::filesystem::path FailedWaitFolder()
{
    std::error_code error;
    std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    while (!error && !folder.empty() && folder != folder.root_path()
        && !std::filesystem::exists(folder / "CMakeCache.txt"))
        folder = folder.parent_path();
    if (error || !std::filesystem::exists(folder / "CMakeCache.txt"))
        folder = std::filesystem::temp_directory_path();
    folder /= "Testing/failed-waits";
    std::filesystem::create_directories(folder, error);
    return folder;
}

// Writes the pictures of a timed-out wait (each with its kind: "shown", "drawn") and names them in the
// test's output.
inline void KeepFailedWaitPicture(const HBITMAP& picture, const char* kind)
{
    static std::atomic<int> count { 0 };
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "outside-a-test";
    // A parameterised test's names hold slashes ("InputMethods/Typing.…/simple").
    std::replace(name.begin(), name.end(), '/', '-');
    std::time_t now = std::time(nullptr);
    char stamp[32] = "";
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    std::string file = FailedWaitFolder()
        / (name + "-" + stamp + "-" + std::to_string(::getpid()) + "-" + std::to_string(++count) + "-" + kind + ".png");
    if (picture && picture->WritePng(file))
        std::printf("a wait timed out; the screen %s then: %s\n", kind, file.c_str());
    else
        std::printf("a wait timed out; the screen %s then could not be kept\n", kind);
    std::fflush(stdout);
}

} // namespace testsupport

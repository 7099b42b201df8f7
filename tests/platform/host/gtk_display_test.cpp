// The desktop host's display at start: an X server that answers a moment late (starting, or resetting
// itself because its last program has just gone, as a virtual server does when the trainer is started again
// at once after it was killed) is asked again, so the start goes on instead of failing.

#include "platform/host/gtk/gtk_host.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using namespace std::chrono_literals;

// A display number no X server uses now.
int FreeDisplayNumber()
{
    for (int number = 300 + int(::getpid() % 200);; ++number) {
        std::string name = std::to_string(number);
        if (!std::filesystem::exists("/tmp/.X" + name + "-lock") && !std::filesystem::exists("/tmp/.X11-unix/X" + name))
            return number;
    }
}

// The exit code of a child, waited for at most limit; -1 when it did not end in time (it is then killed).
int ExitCodeWithin(pid_t child, std::chrono::milliseconds limit)
{
    auto until = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(20ms);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(GtkHostDisplay, ADisplayThatAnswersAMomentLateIsOpened)
{
    const std::string display = ":" + std::to_string(FreeDisplayNumber());
    pid_t program = ::fork();
    if (program == 0) {
        ::setenv("DISPLAY", display.c_str(), 1);
        ::setenv("NO_AT_BRIDGE", "1", 1);
        try {
            GtkHost host;
            ::_exit(0);
        } catch (...) {
            ::_exit(1);
        }
    }
    // The server comes up a second after the program asked for it.
    std::this_thread::sleep_for(1s);
    const char* argv[] = { "Xvfb", display.c_str(), "-screen", "0", "640x480x24", "-nolisten", "tcp", nullptr };
    pid_t server = 0;
    ASSERT_EQ(::posix_spawnp(&server, "Xvfb", nullptr, nullptr, const_cast<char**>(argv), environ), 0);
    int code = ExitCodeWithin(program, 20s);
    ::kill(server, SIGTERM);
    ::waitpid(server, nullptr, 0);
    EXPECT_EQ(code, 0) << "the program gave up on " << display;
}

} // namespace

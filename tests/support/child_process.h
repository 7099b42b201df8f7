#pragma once
// Runs a part of a test in a child process, as an unprivileged user when the test runs as root (whom file
// permissions do not stop), so that a read-only folder is read-only to it.

#include <functional>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

// What body answered, or "(failed)" when the child could not run it or did not end normally.
inline std::string InChildProcess(const std::function<std::string()>& body)
{
    int out[2];
    if (::pipe(out) != 0)
        return "(failed)";
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(out[0]);
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(3);
        std::string report = body();
        (void)!::write(out[1], report.data(), report.size());
        ::_exit(0);
    }
    ::close(out[1]);
    std::string report;
    char buffer[256];
    ssize_t got;
    while ((got = ::read(out[0], buffer, sizeof buffer)) > 0)
        report.append(buffer, size_t(got));
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? report : "(failed)";
}

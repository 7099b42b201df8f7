#include "ui/dialogs/desktop_open.h"

#include "platform/base/path.h"

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

std::function<void(const std::string&)>& Opener()
{
    static std::function<void(const std::string&)> opener;
    return opener;
}

// xdg-open in a child of its own, whose end the program does not wait for: a double fork leaves it to
// the system, so no finished child is left behind.
void OpenWithXdg(const std::string& path)
{
    const char* argv[] = { "/bin/sh", "-c", "xdg-open \"$0\" >/dev/null 2>&1 &", path.c_str(), nullptr };
    pid_t child = 0;
    if (posix_spawn(&child, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ) == 0)
        waitpid(child, nullptr, 0);
}

} // namespace

void OpenInDesktop(const CString& path)
{
    std::string resolved = ResolvePath(path.view());
    if (Opener())
        Opener()(resolved);
    else
        OpenWithXdg(resolved);
}

void SetDesktopOpener(std::function<void(const std::string&)> opener) { Opener() = std::move(opener); }

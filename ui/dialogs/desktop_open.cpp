#include "ui/dialogs/desktop_open.h"

#include "platform/base/files.h"
#include "platform/base/path.h"
#include "platform/wnd/cwinapp.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <spawn.h>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

// How long the opener has to say that it cannot open the path. One that is still busy then has found a
// program and is waiting for it.
constexpr auto kVerdictWait = std::chrono::milliseconds(2000);
constexpr auto kPoll = std::chrono::milliseconds(50);

std::function<void(const std::string&)>& Opener()
{
    static std::function<void(const std::string&)> opener;
    return opener;
}

// xdg-open answers 0 when it handed the path to a program and an error when it found none (or is not
// installed at all: the shell's 127). A child still running at the end of the wait is left to a thread
// that collects it, so no finished child stays behind.
bool OpenWithXdg(const std::string& path)
{
    const char* argv[] = { "/bin/sh", "-c", "exec xdg-open \"$0\" >/dev/null 2>&1", path.c_str(), nullptr };
    pid_t child = 0;
    if (posix_spawn(&child, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
        return false;
    for (auto waited = std::chrono::milliseconds(0); waited < kVerdictWait; waited += kPoll) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        std::this_thread::sleep_for(kPoll);
    }
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

} // namespace

bool OpenInDesktop(const CString& path)
{
    std::string resolved = ResolvePath(path.view());
    if (Opener()) {
        Opener()(resolved);
        return true;
    }
    return OpenWithXdg(resolved);
}

void OpenInDesktopOrTell(const CString& path)
{
    if (OpenInDesktop(path))
        return;
    std::string resolved = ResolvePath(path.view());
    CString text;
    if (FolderExists(path.view()))
        text.Format("本机没有能打开文件夹的程序（文件管理器）。请到这个文件夹中操作：\n%s", resolved.c_str());
    else
        text.Format("本机没有能打开这个文件的程序。文件在：\n%s", resolved.c_str());
    AfxMessageBox(text.GetString(), MB_OK | MB_ICONINFORMATION);
}

bool ProgramOnPath(const char* name)
{
    const char* path = std::getenv("PATH");
    std::string_view folders = path ? path : "";
    while (!folders.empty()) {
        std::string_view folder = folders.substr(0, folders.find(':'));
        folders.remove_prefix(std::min(folders.size(), folder.size() + 1));
        if (!folder.empty() && ::access((std::string(folder) + "/" + name).c_str(), X_OK) == 0)
            return true;
    }
    return false;
}

void SetDesktopOpener(std::function<void(const std::string&)> opener) { Opener() = std::move(opener); }

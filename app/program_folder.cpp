#include "app/program_folder.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* kCatalogue = "db/main.dll";
constexpr const char* kSettings = "cfg.ini";

bool HoldsCourse(const fs::path& folder)
{
    std::error_code ec;
    return fs::is_regular_file(folder / kCatalogue, ec);
}

// Whether the course's copy of a file should replace the folder's.
bool Wanted(const fs::path& from, const fs::path& to, const fs::path& relative)
{
    std::error_code ec;
    if (!fs::exists(to, ec))
        return true;
    if (relative == kSettings)
        return false;
    return fs::last_write_time(from, ec) > fs::last_write_time(to, ec);
}

// Why a folder (or a file) of the program folder could not be made, as the learner is told it: a file that stands
// where a folder of its path should be is named, else the system's reason.
std::string Problem(const fs::path& at, bool folder, const std::error_code& error)
{
    std::error_code ec;
    for (fs::path part = at; part.has_relative_path(); part = part.parent_path()) {
        if (!fs::exists(part, ec))
            continue;
        if (!fs::is_directory(part, ec) && (folder || part != at))
            return "“" + part.string() + "”是文件，不是文件夹";
        break;
    }
    return "“" + at.string() + "”：" + error.message();
}

bool CopyWhole(const fs::path& from, const fs::path& to, std::error_code& ec)
{
    fs::path part = to;
    part += ".part";
    fs::create_directories(to.parent_path(), ec);
    if (ec || !fs::copy_file(from, part, fs::copy_options::overwrite_existing, ec))
        return false;
    // The copy keeps the course's time, so that only a newer course replaces it.
    fs::last_write_time(part, fs::last_write_time(from, ec), ec);
    if (!ec)
        fs::rename(part, to, ec);
    if (ec)
        fs::remove(part);
    return !ec;
}

} // namespace

std::vector<std::string> MissingProgramParts(const std::string& folder)
{
    std::vector<std::string> missing;
    std::error_code ec;
    if (!fs::is_directory(fs::path(folder) / "resource", ec))
        missing.emplace_back("“resource”文件夹");
    if (!HoldsCourse(folder))
        missing.emplace_back("课程目录“db\\main.dll”");
    return missing;
}

std::string CourseFolder(const std::string& executableFolder)
{
    fs::path beside = executableFolder;
    if (HoldsCourse(beside))
        return beside.string();
    fs::path installed = (beside / ".." / "share" / "studio").lexically_normal();
    if (HoldsCourse(installed))
        return installed.string();
    return {};
}

std::string HomeFolder()
{
    const char* home = std::getenv("HOME");
    if (home && *home == '/')
        return home;
    // Without HOME (a service, a command run with an emptied environment) the home is the one the user's
    // entry in the password database names, as a login would set HOME: the user's own folder, where a
    // shared one such as /tmp would let any other user read and change the learner's files.
    struct passwd entry { };
    struct passwd* found = nullptr;
    std::vector<char> buffer(16 * 1024);
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir
        && found->pw_dir[0] == '/')
        return found->pw_dir;
    return {};
}

std::string UserProgramFolder()
{
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data == '/')
        return (fs::path(data) / "studio").string();
    std::string home = HomeFolder();
    return home.empty() ? std::string() : (fs::path(home) / ".local" / "share" / "studio").string();
}

bool RefreshFromCourse(
    const std::string& course, const std::string& folder, const std::string& executableName, std::string& error)
{
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        error = Problem(folder, true, ec);
        return false;
    }
    for (fs::recursive_directory_iterator it(course, ec), end; !ec && it != end; it.increment(ec)) {
        // A folder is made even when it holds no file: an empty folder can be a question's material or
        // its answer.
        bool isFolder = it->is_directory(ec);
        if (!isFolder && !it->is_regular_file(ec))
            continue;
        fs::path relative = fs::relative(it->path(), course, ec);
        if (ec || relative == executableName)
            continue;
        fs::path to = fs::path(folder) / relative;
        if (isFolder) {
            if (!fs::create_directories(to, ec) && ec) {
                error = Problem(to, true, ec);
                return false;
            }
            continue;
        }
        if (Wanted(it->path(), to, relative) && !CopyWhole(it->path(), to, ec)) {
            error = Problem(to, false, ec);
            return false;
        }
    }
    if (ec) {
        error = Problem(course, true, ec);
        return false;
    }
    return true;
}

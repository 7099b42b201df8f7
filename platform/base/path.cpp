/*
 * Turns Windows-style paths into ones POSIX calls can open, and joins and splits paths as plain
 * text. ResolvePath first tries the path as written, and only when that fails walks it component
 * by component, listing a folder for each spelling that is not there. Joining and splitting accept
 * either separator and do not touch the file system.
 */
#include "platform/base/path.h"

#include "platform/base/cstring.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {

bool PathExists(const std::string& path)
{
    struct stat st;
    // lstat does not follow links, so a dangling link still counts as existing.
    return ::lstat(path.c_str(), &st) == 0;
}

// The entry of folder whose name equals name without regard to ASCII case, or "" when none does.
std::string FindEntryNoCase(const std::string& folder, const std::string& name)
{
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return {};
    std::string found;
    while (dirent* entry = ::readdir(dir)) {
        // Where several entries differ only in case, the first one readdir returns wins.
        if (EqualsNoCase(entry->d_name, name)) {
            found = entry->d_name;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

std::vector<std::string> SplitComponents(const std::string& path)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        // Empty components are dropped, so "/a//b/" gives "a" and "b"; ResolvePath puts the
        // leading slash back itself.
        if (end > start)
            parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

size_t LastSeparator(std::string_view path) { return path.find_last_of("\\/"); }

} // namespace

std::string ToPosixPath(std::string_view windowsPath)
{
    std::string out;
    out.reserve(windowsPath.size());
    for (char ch : windowsPath) {
        if (ch == '\\')
            ch = '/';
        if (ch == '/' && !out.empty() && out.back() == '/')
            continue;
        out += ch;
    }
    return out;
}

std::string ResolvePath(std::string_view windowsPath)
{
    std::string posix = ToPosixPath(windowsPath);
    if (posix.empty() || PathExists(posix))
        return posix;

    bool absolute = posix.front() == '/';
    std::string resolved = absolute ? "/" : "";
    // Cleared at the first component without a match; the rest is then appended without lookups.
    // With only "db" on disk, "DB\New\a.txt" becomes "db/New/a.txt".
    bool matching = true;
    for (const std::string& part : SplitComponents(posix)) {
        std::string candidate = resolved + part;
        if (matching && !PathExists(candidate) && part != "." && part != "..") {
            std::string match = FindEntryNoCase(resolved.empty() ? "." : resolved, part);
            if (!match.empty())
                candidate = resolved + match;
            else
                matching = false;
        }
        resolved = candidate + "/";
    }
    // The loop leaves a slash after each component; the last one stays only if the input ended in
    // one.
    if (posix.back() != '/' && !resolved.empty())
        resolved.pop_back();
    return resolved;
}

std::string JoinPath(std::string_view folder, std::string_view name)
{
    std::string out(folder);
    if (!out.empty() && out.back() != '\\' && out.back() != '/')
        out += '\\';
    out += name;
    return out;
}

std::string ParentFolder(std::string_view path)
{
    size_t pos = LastSeparator(path);
    return pos == std::string_view::npos ? std::string() : std::string(path.substr(0, pos));
}

std::string FileNameOf(std::string_view path)
{
    size_t pos = LastSeparator(path);
    return std::string(pos == std::string_view::npos ? path : path.substr(pos + 1));
}

std::string ExecutableFolder()
{
    std::string buffer(4096, '\0');
    ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (length <= 0)
        return ".";
    // readlink adds no terminator, so its return value sets the length.
    buffer.resize(size_t(length));
    std::string folder = ParentFolder(buffer);
    // For "/app" ParentFolder returns "", which here means the root.
    return folder.empty() ? "/" : folder;
}

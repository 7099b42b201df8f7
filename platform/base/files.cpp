#include "platform/base/files.h"

#include "platform/base/cstring.h"
#include "platform/base/path.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

fs::path Resolved(std::string_view path) { return fs::path(ResolvePath(path)); }

} // namespace

bool FileExists(std::string_view path)
{
    std::error_code ec;
    return !path.empty() && fs::exists(Resolved(path), ec);
}

bool FolderExists(std::string_view path)
{
    std::error_code ec;
    return !path.empty() && fs::is_directory(Resolved(path), ec);
}

bool CreateFolder(std::string_view path)
{
    std::error_code ec;
    return fs::create_directory(Resolved(path), ec);
}

bool CreateFolders(std::string_view path)
{
    std::error_code ec;
    fs::path target = Resolved(path);
    fs::create_directories(target, ec);
    return fs::is_directory(target, ec);
}

bool CopyFileTo(std::string_view from, std::string_view to, bool failIfExists)
{
    std::error_code ec;
    fs::path source = Resolved(from);
    if (!fs::is_regular_file(source, ec))
        return false;
    auto options = failIfExists ? fs::copy_options::none : fs::copy_options::overwrite_existing;
    return fs::copy_file(source, Resolved(to), options, ec) && !ec;
}

bool DeleteFileAt(std::string_view path)
{
    std::error_code ec;
    fs::path target = Resolved(path);
    return !fs::is_directory(target, ec) && fs::remove(target, ec);
}

bool RemoveFolder(std::string_view path)
{
    std::error_code ec;
    fs::path target = Resolved(path);
    return fs::is_directory(target, ec) && fs::remove(target, ec);
}

bool RemoveFolderTree(std::string_view path)
{
    std::error_code ec;
    fs::path target = Resolved(path);
    if (!fs::is_directory(target, ec))
        return false;
    fs::remove_all(target, ec);
    return !ec;
}

bool MatchesWildcard(std::string_view name, std::string_view pattern)
{
    // Iterative matcher with one back-tracking point for the last '*'.
    size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || AsciiToLower(pattern[p]) == AsciiToLower(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

std::vector<FolderEntry> FindEntries(std::string_view pattern)
{
    std::vector<FolderEntry> entries;
    std::string folder = ParentFolder(pattern);
    std::string mask = FileNameOf(pattern);
    std::error_code ec;
    fs::directory_iterator it(folder.empty() ? fs::path(".") : Resolved(folder), ec);
    if (ec)
        return entries;
    for (const fs::directory_entry& entry : it) {
        std::string name = entry.path().filename().string();
        if (MatchesWildcard(name, mask))
            entries.push_back({ name, entry.is_directory(ec) });
    }
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return entries;
}

std::optional<std::string> ReadWholeFile(std::string_view path)
{
    FILE* file = std::fopen(ResolvePath(path).c_str(), "rb");
    if (!file)
        return std::nullopt;
    std::string content;
    char buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        content.append(buffer, got);
    // A read error (a folder in the file's place, a failing disk) is no content at all.
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed)
        return std::nullopt;
    return content;
}

bool WriteWholeFile(std::string_view path, std::string_view content)
{
    std::string target = ResolvePath(path);
    std::string temporary = target + ".tmp" + std::to_string(::getpid());
    FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file)
        return false;
    bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size();
    written = std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0 && written;
    written = std::fclose(file) == 0 && written;
    if (!written || std::rename(temporary.c_str(), target.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

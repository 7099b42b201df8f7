#include "platform/base/files.h"

#include "platform/base/cstring.h"
#include "platform/base/path.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace {

fs::path Resolved(std::string_view path) { return fs::path(ResolvePath(path)); }

constexpr std::string_view kTemporaryMark = ".tmp";

// The pid in a temporary file's name ("cfg.ini.tmp4242"), or 0 for any other name.
long WriterOf(const std::string& name)
{
    size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string::npos || mark == 0)
        return 0;
    std::string digits = name.substr(mark + kTemporaryMark.size());
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    return std::stol(digits);
}

// Makes a rename in folder durable: without it, a power cut soon after may bring the old file back.
void SyncFolder(const std::string& folder)
{
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

namespace {

// The name a file kept aside takes: "name.unreadable", or "name.unreadable.<number>" from 2 on.
std::string KeptAsideName(const std::string& file, int number)
{
    std::string name = file + ".unreadable";
    return number == 1 ? name : name + "." + std::to_string(number);
}

// Gives file the name aside, which must be free. A link, unlike a rename, fails when the name is taken, so
// two starts at once cannot take the same one; a folder that takes no links gets a rename.
enum class Aside { Moved, Taken, Failed };
Aside MoveAside(const std::string& file, const std::string& aside)
{
    if (::link(file.c_str(), aside.c_str()) == 0) {
        ::unlink(file.c_str());
        return Aside::Moved;
    }
    std::error_code ec;
    if (errno == EEXIST || fs::exists(aside, ec))
        return Aside::Taken;
    return std::rename(file.c_str(), aside.c_str()) == 0 ? Aside::Moved : Aside::Failed;
}

} // namespace

std::optional<std::string> KeepFileAside(const std::string& file)
{
    for (int number = 1; number < 10000; ++number) {
        std::string aside = KeptAsideName(file, number);
        Aside result = MoveAside(file, aside);
        if (result == Aside::Moved)
            return aside;
        if (result == Aside::Failed)
            break;
    }
    return std::nullopt;
}

std::string TemporaryFileFor(const std::string& target)
{
    return target + std::string(kTemporaryMark) + std::to_string(::getpid());
}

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
    // The copy is made whole beside the target first, so that no one ever finds half of it there.
    std::string target = Resolved(to).string();
    std::string temporary = TemporaryFileFor(target);
    bool copied = fs::copy_file(source, temporary, fs::copy_options::overwrite_existing, ec) && !ec;
    if (copied) {
        int fd = ::open(temporary.c_str(), O_RDONLY);
        copied = fd >= 0 && ::fsync(fd) == 0;
        if (fd >= 0)
            ::close(fd);
    }
    // A link, unlike a rename, fails when the target exists.
    if (copied)
        copied = failIfExists ? ::link(temporary.c_str(), target.c_str()) == 0
                              : std::rename(temporary.c_str(), target.c_str()) == 0;
    std::remove(temporary.c_str());
    if (copied)
        SyncFolder(fs::path(target).parent_path().string());
    return copied;
}

bool DeleteFileAt(std::string_view path)
{
    std::error_code ec;
    fs::path target = Resolved(path);
    return !fs::is_directory(target, ec) && fs::remove(target, ec);
}

bool DeleteFileDurably(std::string_view path)
{
    if (!DeleteFileAt(path))
        return false;
    SyncFolder(Resolved(path).parent_path().string());
    return true;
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
    // Read straight into a string of the file's size, and one byte more to meet the end: a string that
    // grows piece by piece is copied again each time it grows. A file that has grown since is read on.
    struct stat info { };
    bool sized = fstat(fileno(file), &info) == 0 && S_ISREG(info.st_mode);
    std::string content(sized ? size_t(info.st_size) + 1 : 4096, '\0');
    size_t have = 0;
    for (;;) {
        have += std::fread(content.data() + have, 1, content.size() - have, file);
        if (have < content.size())
            break;
        content.resize(content.size() * 2);
    }
    content.resize(have);
    // A read error (a folder in the file's place, a failing disk) is no content at all.
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed)
        return std::nullopt;
    return content;
}

namespace {

bool WriteThroughTemporary(const std::string& target, std::string_view content, bool durable)
{
    std::string temporary = TemporaryFileFor(target);
    FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file)
        return false;
    bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size();
    written = std::fflush(file) == 0 && (!durable || ::fsync(::fileno(file)) == 0) && written;
    written = std::fclose(file) == 0 && written;
    if (!written || std::rename(temporary.c_str(), target.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    if (durable)
        SyncFolder(fs::path(target).parent_path().string());
    return true;
}

// Whether the regular file target holds exactly content. A page shown again is mostly the page written
// before: comparing costs two reads of the page cache, while a rename over the old file makes the file
// system write the new one out at once.
bool HoldsExactly(const std::string& target, std::string_view content)
{
    int fd = ::open(target.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info { };
    bool same = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && std::uint64_t(info.st_size) == content.size();
    // One byte more than expected is read, so that a file that grew since the stat does not pass.
    std::string existing(same ? content.size() + 1 : 0, '\0');
    size_t got = 0;
    while (same && got < existing.size()) {
        ssize_t n = ::read(fd, existing.data() + got, existing.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += size_t(n);
    }
    ::close(fd);
    return same && got == content.size() && std::string_view(existing).substr(0, got) == content;
}

} // namespace

bool WriteWholeFile(std::string_view path, std::string_view content)
{
    return WriteThroughTemporary(ResolvePath(path), content, true);
}

bool WriteRegeneratedFile(std::string_view path, std::string_view content)
{
    std::string target = ResolvePath(path);
    return HoldsExactly(target, content) || WriteThroughTemporary(target, content, false);
}

namespace {

// Where the whole lines of a file open for reading end: its size, or just after the last line end when a
// cut line follows it; -1 when the file cannot be read.
off_t EndOfWholeLines(int fd, off_t size)
{
    off_t end = size;
    char block[512];
    while (end > 0) {
        off_t from = std::max<off_t>(0, end - off_t(sizeof block));
        ssize_t got = ::pread(fd, block, size_t(end - from), from);
        if (got != end - from)
            return -1;
        for (ssize_t at = got; at > 0; --at) {
            if (block[at - 1] == '\n')
                return from + at;
        }
        end = from;
    }
    return 0;
}

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(size_t(n));
    }
    return true;
}

void SyncData(const std::string& file)
{
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fdatasync(fd);
    ::close(fd);
}

void NoteOnce(std::vector<std::string>& list, const std::string& entry)
{
    if (std::find(list.begin(), list.end(), entry) == list.end())
        list.push_back(entry);
}

} // namespace

LineAppender::~LineAppender() { Close(); }

bool LineAppender::StillOpen(std::string_view path) const
{
    // The file may have been removed, replaced or written by another since: it must still have its name
    // and be as it was left. Asked of the open file, not its path, which costs a lookup of every folder.
    struct stat info { };
    return m_fd >= 0 && path == m_path && ::fstat(m_fd, &info) == 0 && info.st_nlink > 0
        && (long long)info.st_size == m_size;
}

bool LineAppender::Open(std::string_view path)
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_path = path;
    m_file = ResolvePath(path);
    m_made = false;
    int fd = ::open(m_file.c_str(), O_RDWR | O_APPEND | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        fd = ::open(m_file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        m_made = fd >= 0;
    }
    if (fd < 0)
        return false;
    struct stat info { };
    off_t whole = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) ? EndOfWholeLines(fd, info.st_size) : -1;
    if (whole < 0 || (whole != info.st_size && ::ftruncate(fd, whole) != 0)) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_size = whole;
    if (m_made)
        NoteOnce(m_newFolders, fs::path(m_file).parent_path().string());
    return true;
}

bool LineAppender::Append(std::string_view path, std::string_view lines)
{
    if (!StillOpen(path) && !Open(path))
        return false;
    if (WriteAll(m_fd, lines)) {
        m_size += (long long)lines.size();
        m_made = false;
        NoteOnce(m_unsynced, m_file);
        return true;
    }
    // The file keeps its whole lines; one made for these lines goes again.
    (void)!::ftruncate(m_fd, off_t(m_size));
    if (m_made) {
        ::close(m_fd);
        m_fd = -1;
        ::unlink(m_file.c_str());
    }
    return false;
}

void LineAppender::Sync()
{
    for (const std::string& file : std::exchange(m_unsynced, {}))
        SyncData(file);
    for (const std::string& folder : std::exchange(m_newFolders, {}))
        SyncFolder(folder);
}

void LineAppender::Close()
{
    Sync();
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_path.clear();
}

int RemoveStaleTemporaryFiles(std::string_view folder)
{
    using namespace std::chrono_literals;
    int removed = 0;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(Resolved(folder), ec)) {
        long writer = WriterOf(entry.path().filename().string());
        if (writer == 0 || !entry.is_regular_file(ec))
            continue;
        // A writer still running may be in the middle of its save, unless that save is long over.
        bool writerGone = writer == ::getpid() || (::kill(pid_t(writer), 0) != 0 && errno == ESRCH);
        auto age = fs::file_time_type::clock::now() - entry.last_write_time(ec);
        if ((writerGone || age > 10min) && fs::remove(entry.path(), ec))
            ++removed;
    }
    return removed;
}

#include "state/session_log.h"

#include "platform/base/gbk.h"
#include "platform/base/local_time.h"
#include "platform/base/path.h"
#include "state/globals.h"

#include <cerrno>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct LogState {
    std::mutex mutex;
    CString sessionId;
    std::vector<std::string> waiting; // lines written before the session was bound
};

LogState& State()
{
    static LogState state;
    return state;
}

// Whether the log ends at the end of a line, where the next line must start: a line a full disk cut (or a
// process killed while writing it) may have left a part behind.
bool EndsWithLineEnd(int fd, off_t size)
{
    char last = '\n';
    return size == 0 || (::pread(fd, &last, 1, size - 1) == 1 && last == '\n');
}

// Writes the whole of bytes at the file's end in one write where it can; false when the disk took only a part.
bool AppendWhole(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(size_t(written));
    }
    return true;
}

void AppendLine(const CString& sessionId, bool emptyFirst, const char* text)
{
    std::string path
        = ResolvePath(JoinPath(JoinPath(g_appPath.view(), g_resourceDir.view()), (sessionId + ".txt").view()));
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC | (emptyFirst ? O_TRUNC : 0), 0666);
    if (fd < 0)
        return;
    struct stat before { };
    if (text && ::fstat(fd, &before) == 0) {
        std::string line = Utf8ToGbkLossy(text) + "\r\n";
        if (!EndsWithLineEnd(fd, before.st_size))
            line.insert(0, "\r\n");
        // A part the disk took is cut off again. Where that fails too, it stays, and the next line begins on
        // a line of its own.
        bool whole = AppendWhole(fd, line) || ::ftruncate(fd, before.st_size) == 0;
        (void)whole;
    }
    ::close(fd);
}

void Write(bool emptyFirst, const char* text)
{
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.sessionId.IsEmpty()) {
        if (text)
            state.waiting.emplace_back(text);
        return;
    }
    AppendLine(state.sessionId, emptyFirst, text);
}

} // namespace

CString MakeSessionId(std::int64_t startTime)
{
    LocalTime t = ToLocalTime(startTime);
    CString id;
    id.Format("mv%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    return id;
}

void BindSessionLog(const CString& sessionId)
{
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.sessionId = sessionId;
    for (const std::string& line : state.waiting)
        AppendLine(sessionId, false, line.c_str());
    state.waiting.clear();
}

void UnbindSessionLog()
{
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.sessionId.Empty();
    state.waiting.clear();
}

CString SessionLogPath()
{
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.sessionId.IsEmpty())
        return {};
    return ResourcePath((state.sessionId + ".txt").GetString());
}

void WriteLog(const char* text) { Write(false, text); }
void StartLog(const char* text) { Write(true, text); }

#include "state/session_log.h"

#include "platform/base/gbk.h"
#include "platform/base/local_time.h"
#include "platform/base/path.h"
#include "state/globals.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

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

void AppendLine(const CString& sessionId, const char* mode, const char* text)
{
    std::string path
        = ResolvePath(JoinPath(JoinPath(g_appPath.view(), g_resourceDir.view()), (sessionId + ".txt").view()));
    FILE* file = std::fopen(path.c_str(), mode);
    if (!file)
        return;
    if (text) {
        std::string line = Utf8ToGbkLossy(text) + "\r\n";
        std::fwrite(line.data(), 1, line.size(), file);
    }
    std::fclose(file);
}

void Write(const char* mode, const char* text)
{
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.sessionId.IsEmpty()) {
        if (text)
            state.waiting.emplace_back(text);
        return;
    }
    AppendLine(state.sessionId, mode, text);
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
        AppendLine(sessionId, "ab", line.c_str());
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

void WriteLog(const char* text) { Write("ab", text); }
void StartLog(const char* text) { Write("wb", text); }

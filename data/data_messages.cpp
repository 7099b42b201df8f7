/*
 * Turns data-file failures into session-log lines and, through two installable handlers, into
 * messages or questions for the learner. g_told remembers what was told under keys joining a kind
 * ("read:", "write:", "busy:", "refused:") and the path, so the kinds of one file are silenced
 * separately. Write failures wait in g_pending until no WriteFailureBatch is open, then appear as
 * one message; a successful write must be reported through NoteFileWritten for later failures to
 * be shown again.
 */
#include "data/data_messages.h"

#include "platform/base/cstring.h"
#include "platform/base/path.h"
#include "state/session_log.h"

#include <algorithm>
#include <set>
#include <vector>

namespace {

DataMessageHandler g_handler = nullptr;
DataQuestionHandler g_question = nullptr;

// The files whose failure the learner was told of and that were not written since.
std::set<std::string> g_told;

// The files whose failure the open batch has gathered, in the order they failed.
std::vector<std::string> g_pending;
int g_batchDepth = 0;

CString Filled(const char* format, const std::string& paths)
{
    CString text;
    text.Format(format, paths.c_str());
    return text;
}

// Two pending paths a and b give one message naming "a、b". Both count as told even without a
// handler, until SetDataMessageHandler forgets them.
void ShowPendingFailures()
{
    if (g_pending.empty())
        return;
    std::string paths;
    for (const std::string& path : g_pending) {
        paths += (paths.empty() ? "" : "、") + path;
        g_told.insert("write:" + path);
    }
    // Emptied before the handler runs, so a failure reported from inside it starts a new list
    // instead of repeating these paths.
    g_pending.clear();
    // Without a handler the lines are in the log already.
    if (g_handler)
        g_handler(Filled(kUnwritableFilesMessage, paths));
}

} // namespace

std::string CourseFileMessage(const char* format, const std::string& path)
{
    return Filled(format, ResolvePath(path)).str();
}

std::string PageCreateFailedMessage(const char* failureText, const char* what, const std::string& path)
{
    return std::string(failureText) + "\r\n" + what + " " + ResolvePath(path)
        + " 无法创建（文件夹不可写，或磁盘已满）。";
}

void SetDataMessageHandler(DataMessageHandler handler)
{
    g_handler = handler;
    ForgetToldFailures();
}

void ShowDataMessage(const char* text)
{
    if (g_handler)
        g_handler(text);
    else
        WriteLog(text);
}

void SetDataQuestionHandler(DataQuestionHandler handler) { g_question = handler; }

bool AskToRetryBusyFile(const std::string& path)
{
    CString text = Filled(kFileBusyMessage, path);
    WriteLog(text);
    // With no question handler the path is not marked, so a handler installed later can still ask.
    if (!g_question || g_told.contains("busy:" + path))
        return false;
    if (g_question(text))
        return true;
    // Only a refusal is remembered; after a yes, the next busy failure asks again.
    g_told.insert("busy:" + path);
    return false;
}

void TellCourseFileDamage(const char* text)
{
    WriteLog(text);
    if (g_handler)
        g_handler(text);
}

void TellUnreadableFile(const std::string& path)
{
    CString text = Filled(kUnreadableFileMessage, path);
    WriteLog(text);
    if (g_told.insert("read:" + path).second && g_handler)
        g_handler(text);
}

void TellUnwritableFile(const std::string& path)
{
    WriteLog(Filled(kUnwritableFilesMessage, path));
    // A path failing twice in one batch is listed once; one already told reaches only the log.
    if (!g_told.contains("write:" + path) && std::find(g_pending.begin(), g_pending.end(), path) == g_pending.end())
        g_pending.push_back(path);
    if (g_batchDepth == 0)
        ShowPendingFailures();
}

void TellRefusedStatement(const std::string& path, const char* reason, const char* statement)
{
    CString text;
    text.Format(kStatementRefusedMessage, path.c_str(), reason);
    WriteLog(text + "\r\n" + statement);
    if (g_told.insert("refused:" + path).second && g_handler)
        g_handler(text);
}

void NoteFileWritten(const std::string& path)
{
    // Called at every write of a log line: nothing to look up while nothing was told.
    if (g_told.empty())
        return;
    // Read and refused keys stay until ForgetToldFailures.
    g_told.erase("write:" + path);
    g_told.erase("busy:" + path);
}

// Shares its key with TellUnwritableFile, so a failure told through either silences the other.
bool FirstWriteFailureOf(const std::string& path) { return g_told.insert("write:" + path).second; }

void ForgetToldFailures()
{
    g_told.clear();
    g_pending.clear();
}

WriteFailureBatch::WriteFailureBatch() { ++g_batchDepth; }

WriteFailureBatch::~WriteFailureBatch()
{
    if (--g_batchDepth == 0)
        ShowPendingFailures();
}

void TellSettingsFileCheck(const SettingsFileCheck& check)
{
    if (check.damage == SettingsFileCheck::Damage::None)
        return;
    CString text;
    // An empty keptAs decides before the kind of damage does, since that message takes the path
    // alone.
    if (check.keptAs.empty())
        text.Format(kSettingsNotKeptMessage, check.file.c_str());
    else
        text.Format(check.damage == SettingsFileCheck::Damage::Unreadable ? kSettingsUnreadableMessage
                : check.damage == SettingsFileCheck::Damage::Incomplete   ? kSettingsIncompleteMessage
                                                                          : kSettingsDamagedMessage,
            check.file.c_str(), check.keptAs.c_str());
    WriteLog(text);
    ShowDataMessage(text);
}

#include "data/method_records.h"

#include "data/data_messages.h"
#include "data/record_database.h"
#include "data/record_statements.h"
#include "data/step_hint_view.h"
#include "platform/base/files.h"
#include "platform/base/local_time.h"
#include "platform/base/path.h"
#include "state/globals.h"
#include "state/session_log.h"

#include <map>
#include <string>
#include <utility>

namespace {

// The lines of each method log that are not in its file yet (GBK, each with its line end), by the log's
// path as the program names it. A log takes its lines in one write, whole or not at all, so a full disk
// leaves the file as it was, never cut short; its lines wait here and go with the next write.
std::map<std::string, std::string> g_unwrittenLogLines;

// The method logs, the one written last kept open: a method's line costs one write on the learner's click.
LineAppender& MethodLogs()
{
    static LineAppender logs;
    return logs;
}

// True when the log's waiting lines are in its file.
bool WriteMethodLog(const std::string& path, const std::string& lines)
{
    if (!MethodLogs().Append(path, lines)) {
        TellUnwritableFile(ResolvePath(path));
        return false;
    }
    NoteFileWritten(MethodLogs().File());
    return true;
}

void AddMethodLogLine(const std::string& path, const PerformedMethod& done)
{
    CString line;
    line.Format("<kmid:%d><tmid:%d><fmindex:%d><method:%d>\r\n", done.kmId, done.questionId, done.step, done.method);
    std::string& lines = g_unwrittenLogLines[path];
    lines += line.str();
    if (WriteMethodLog(path, lines))
        g_unwrittenLogLines.erase(path);
}

} // namespace

void WriteUnwrittenMethodLogs()
{
    // A message box is shown after the walk, and a timer its loop runs may not start another walk.
    static bool walking = false;
    if (walking)
        return;
    walking = true;
    WriteFailureBatch failures;
    for (auto log = g_unwrittenLogLines.begin(); log != g_unwrittenLogLines.end();) {
        if (WriteMethodLog(log->first, log->second))
            log = g_unwrittenLogLines.erase(log);
        else
            ++log;
    }
    MethodLogs().Sync();
    walking = false;
}

bool HasUnwrittenMethodLogs() { return !g_unwrittenLogLines.empty(); }

void ForgetUnwrittenMethodLogs()
{
    for (const auto& [path, lines] : g_unwrittenLogLines)
        WriteLog(CString("未能写入 ") + ResolvePath(path).c_str() + "，丢失的记录：" + lines.c_str());
    g_unwrittenLogLines.clear();
    MethodLogs().Close();
}

void StorePerformedMethod(const PerformedMethod& done, StepHintView& steps)
{
    CString logName;
    logName.Format("tm%dmethod.dat", done.questionId);
    std::string logPath = ResourcePath(logName).str();
    // A full disk refuses the rows and the log together: one message names both.
    WriteFailureBatch failures;
    // The rows of one click are stored in one transaction: the disk is waited for once.
    RecordTransaction transaction;

    CString attempt = CString("op") + FormatLocalTime(done.attemptStart);
    StoreRecordRow(
        kSqlInsertMethodDone, { kLearnerUserId, done.sessionId, attempt, done.questionId, done.step, done.method });

    if (done.step < 1 || done.step > steps.StepCount() || done.method < 1
        || done.method > steps.HintLineCount(done.step))
        return;
    steps.SetHintLineDone(done.step, done.method);
    if (steps.IsHintLineRecorded(done.step, done.method))
        return;
    StoreRecordRow(kSqlInsertMethodKnown, { kLearnerUserId, done.kmId, done.questionId, done.step, done.method });
    steps.SetHintLineRecorded(done.step, done.method);
    AddMethodLogLine(logPath, done);
}

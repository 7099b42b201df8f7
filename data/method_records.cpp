#include "data/method_records.h"

#include "data/record_database.h"
#include "data/record_statements.h"
#include "data/step_hint_view.h"
#include "platform/base/local_time.h"
#include "platform/base/path.h"
#include "state/globals.h"

#include <cstdio>
#include <memory>

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

void StorePerformedMethod(const PerformedMethod& done, StepHintView& steps)
{
    CString logName;
    logName.Format("tm%dmethod.dat", done.questionId);
    std::unique_ptr<std::FILE, FileCloser> log(std::fopen(ResolvePath(ResourcePath(logName).view()).c_str(), "ab"));

    CString attempt = CString("op") + FormatLocalTime(done.attemptStart);
    ExecuteSQL(SqlStatement(
        kSqlInsertMethodDone, kLearnerUserId, done.sessionId, attempt, done.questionId, done.step, done.method));

    if (done.step < 1 || done.step > steps.StepCount() || done.method < 1
        || done.method > steps.HintLineCount(done.step))
        return;
    steps.SetHintLineDone(done.step, done.method);
    if (steps.IsHintLineRecorded(done.step, done.method))
        return;
    ExecuteSQL(SqlStatement(kSqlInsertMethodKnown, kLearnerUserId, done.kmId, done.questionId, done.step, done.method));
    steps.SetHintLineRecorded(done.step, done.method);
    if (log)
        std::fprintf(log.get(), "<kmid:%d><tmid:%d><fmindex:%d><method:%d>\r\n", done.kmId, done.questionId, done.step,
            done.method);
}

/*
 * Saves the exam being sat as a short text and turns that text back into an ExamAttempt at a later
 * start. BeginExamAttempt sets the paper and clock that StoreExamAttempt reads, so a store does
 * nothing before it or after EndExamAttempt. Data goes out through AttemptOf and FormatExamAttempt
 * and comes back through ParseExamAttempt, whose tag tables must match the format strings in text
 * and order. InDatabaseMode picks between a table row and a file on each store, load and removal.
 */
#include "data/exam_attempt.h"

#include "data/course_records.h"
#include "data/data_messages.h"
#include "data/record_database.h"
#include "data/tagged_line.h"
#include "platform/base/files.h"
#include "platform/base/local_time.h"
#include "platform/base/path.h"
#include "state/globals.h"
#include "state/session_log.h"

#include <charconv>
#include <utility>

namespace {

constexpr const char kAttemptFile[] = ".exam.st";
constexpr const char kSqlSelectAttempt[] = "select f_data from tb_st_examattempt where f_userid = '%s'";
constexpr const char kSqlDeleteAttempt[] = "delete from tb_st_examattempt where f_userid = ?";
constexpr const char kSqlInsertAttempt[] = "insert into tb_st_examattempt(f_userid,f_data) values(?,?)";

// The paper being sat and how to read its clock; none outside an exam.
CTest* g_runningPaper = nullptr;
// May be empty even while a paper is set; StoreExamAttempt then records 0 seconds left.
std::function<std::int64_t()> g_secondsLeft;

std::string AttemptPath() { return ResolvePath(ResourcePath(kAttemptFile).view()); }

// The tags of a line, in their order, each holding a whole decimal number and nothing else between them.
template <size_t N> bool ReadTags(std::string_view line, const char* const (&tags)[N], std::int64_t (&values)[N])
{
    size_t at = 0;
    for (size_t i = 0; i < N; ++i) {
        std::string_view tag = tags[i];
        // The position is at most the line's length, being one past a '>' that was found, so
        // substr cannot throw. At the end of the line it gives an empty view, which matches no
        // tag.
        if (line.substr(at, tag.size()) != tag)
            return false;
        at += tag.size();
        size_t end = line.find('>', at);
        if (end == std::string_view::npos || end == at)
            return false;
        auto [stop, error] = std::from_chars(line.data() + at, line.data() + end, values[i]);
        // For "<item:3><tmid:1001>" the first number spans positions 6 to 7 and the next tag is
        // looked for at 8. A value such as "3x" stops before the '>' and fails, as does one too
        // large for 64 bits; a minus sign is accepted, a plus sign or a space is not.
        if (error != std::errc() || stop != line.data() + end)
            return false;
        at = end + 1;
    }
    return at == line.size();
}

// Guards the int() casts in ParseExamAttempt: 2147483648 reads well as 64 bits but would change
// its value when narrowed.
bool FitsInt(std::int64_t value) { return value >= INT32_MIN && value <= INT32_MAX; }

void DropDamaged(const std::string& where)
{
    WriteLog(CString("考试记录已损坏，无法交卷，已删除：") + where.c_str());
    RemoveStoredExamAttempt();
}

} // namespace

ExamAttempt AttemptOf(const CTest& paper, std::int64_t now, std::int64_t secondsLeft)
{
    ExamAttempt attempt;
    attempt.paperId = paper.m_nId;
    attempt.kmId = paper.m_nKmId;
    attempt.kind = paper.m_nKind;
    attempt.start = paper.m_tStart;
    attempt.saved = now;
    attempt.secondsLeft = secondsLeft;
    attempt.answerViewed = paper.m_bAnswerViewed ? 1 : 0;
    // An item without a question record counts as not done.
    for (const auto& item : paper.m_items)
        attempt.items.push_back(
            { item->m_nIndex, item->m_nTmId, item->m_pTM && item->m_pTM->m_bExamAnswered > 0 ? 1 : 0, item->m_nMark });
    return attempt;
}

std::string FormatExamAttempt(const ExamAttempt& attempt)
{
    CString text;
    // The casts make the 64-bit arguments match %lld on platforms where std::int64_t is long.
    text.Format("<paper:%d><kmid:%d><kind:%d><start:%lld><saved:%lld><left:%lld><viewed:%d>\r\n", attempt.paperId,
        attempt.kmId, attempt.kind, static_cast<long long>(attempt.start), static_cast<long long>(attempt.saved),
        static_cast<long long>(attempt.secondsLeft), attempt.answerViewed);
    std::string out = text.str();
    for (const ExamAttempt::Item& item : attempt.items) {
        text.Format("<item:%d><tmid:%d><done:%d><mark:%d>\r\n", item.index, item.tmId, item.done, item.mark);
        out += text.str();
    }
    return out;
}

std::optional<ExamAttempt> ParseExamAttempt(std::string_view text)
{
    static const char* const kPaperTags[]
        = { "<paper:", "<kmid:", "<kind:", "<start:", "<saved:", "<left:", "<viewed:" };
    static const char* const kItemTags[] = { "<item:", "<tmid:", "<done:", "<mark:" };
    // A whole form ends with its last line's end: one cut short is damaged.
    if (text.size() < 2 || !text.ends_with("\r\n"))
        return std::nullopt;
    ExamAttempt attempt;
    bool first = true;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find("\r\n", start);
        if (end == std::string_view::npos)
            return std::nullopt;
        std::string_view line = text.substr(start, end - start);
        start = end + 2;
        // An item line in first place fails on the paper tags, and a second paper line fails on
        // the item tags. A paper line with no items after it is accepted.
        if (first) {
            std::int64_t v[7] {};
            if (!ReadTags(line, kPaperTags, v) || !FitsInt(v[0]) || !FitsInt(v[1]) || !FitsInt(v[2]) || !FitsInt(v[6]))
                return std::nullopt;
            attempt.paperId = int(v[0]);
            attempt.kmId = int(v[1]);
            attempt.kind = int(v[2]);
            attempt.start = v[3];
            attempt.saved = v[4];
            attempt.secondsLeft = v[5];
            attempt.answerViewed = int(v[6]);
            first = false;
            continue;
        }
        std::int64_t v[4] {};
        if (!ReadTags(line, kItemTags, v) || !FitsInt(v[0]) || !FitsInt(v[1]) || !FitsInt(v[2]) || !FitsInt(v[3]))
            return std::nullopt;
        attempt.items.push_back({ int(v[0]), int(v[1]), int(v[2]), int(v[3]) });
    }
    return attempt;
}

void BeginExamAttempt(CTest& paper, std::function<std::int64_t()> secondsLeft)
{
    // Only the address is kept, so the paper must outlive the exam or EndExamAttempt must come
    // first. Both globals are set before the store, which reads them.
    g_runningPaper = &paper;
    g_secondsLeft = std::move(secondsLeft);
    StoreExamAttempt();
}

void EndExamAttempt()
{
    g_runningPaper = nullptr;
    g_secondsLeft = nullptr;
}

bool StoreExamAttempt()
{
    // Having no exam to store counts as success, so a save outside an exam does not fail on this
    // account.
    if (!g_runningPaper)
        return true;
    std::string form
        = FormatExamAttempt(AttemptOf(*g_runningPaper, CurrentTime(), g_secondsLeft ? g_secondsLeft() : 0));
    if (InDatabaseMode()) {
        RecordTransaction transaction;
        // Deleting first keeps one row for the learner; if the delete fails, the insert is not
        // tried.
        return ExecuteSQL(kSqlDeleteAttempt, { kLearnerUserId })
            && ExecuteSQL(kSqlInsertAttempt, { kLearnerUserId, CString(form) });
    }
    std::string path = AttemptPath();
    if (!WriteWholeFile(path, form)) {
        TellUnwritableFile(path);
        return false;
    }
    NoteFileWritten(path);
    return true;
}

std::optional<ExamAttempt> LoadStoredExamAttempt()
{
    if (InDatabaseMode()) {
        std::optional<std::string> form;
        bool read = WalkRecords(
            *g_pConnection, SqlStatement(kSqlSelectAttempt, kLearnerUserId), [&form](const DbRecordset& row) {
                // Only the first row counts, should there be more.
                if (!form)
                    form = row.GetCollect("f_data").AsText().str();
            });
        // Unread rows stay for a start that can read them.
        if (!read || !form)
            return std::nullopt;
        std::optional<ExamAttempt> attempt = ParseExamAttempt(*form);
        if (!attempt)
            DropDamaged(g_pConnection->Path() + " (tb_st_examattempt)");
        return attempt;
    }
    std::string path = AttemptPath();
    std::optional<std::string> form = ReadWholeFile(path);
    if (!form)
        return std::nullopt;
    std::optional<ExamAttempt> attempt = ParseExamAttempt(*form);
    // Removing the damaged form keeps later starts from meeting it again.
    if (!attempt)
        DropDamaged(path);
    return attempt;
}

void RemoveStoredExamAttempt()
{
    // The running paper is left set, so a later save would write the attempt again unless
    // EndExamAttempt has been called.
    if (InDatabaseMode())
        StoreRecordRow(kSqlDeleteAttempt, { kLearnerUserId });
    else
        // A power cut soon after must not bring the attempt back to be handed in again.
        DeleteFileDurably(AttemptPath());
}

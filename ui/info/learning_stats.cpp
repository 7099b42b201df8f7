/*
 * Turns the learner's records into the figures that the analysis page and the reports show. Scores
 * and mastery are counted from the question and paper objects in memory, while times, dates and
 * session totals are queried from the record database. The time readers store their days in the
 * subject's chapters and papers, and the summing functions merely add up what is stored there, so
 * a reader has to run before its sum. ReadLearningStats keeps that order for practice and exam
 * times; it does not read the video times, which callers fetch with ReadVideoTimes.
 */
#include "ui/info/learning_stats.h"

#include "data/km.h"
#include "data/record_database.h"
#include "data/record_statements.h"
#include "platform/db/db_recordset.h"
#include "ui/info/time_span.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace {

// A date or span column as days; nothing when it is NULL.
std::optional<double> DaysField(const DbRecordset& row, const char* column)
{
    DbValue value = row.GetCollect(column);
    if (value.IsNull())
        return std::nullopt;
    return value.AsDouble();
}

// Hands each row's key (column keyColumn, as an integer) and its "diff" days to apply; rows whose key is
// NULL are left out, a NULL diff counts 0.
template <typename Apply> void WalkDaysByKey(DbConnection& db, const char* query, const char* keyColumn, Apply apply)
{
    WalkRecords(db, query, [&](const DbRecordset& row) {
        std::optional<int> key = IntField(row, keyColumn);
        if (key)
            apply(*key, DaysField(row, "diff").value_or(0.0));
    });
}

// Chapter number n is the n-th chapter of the subject.
CZhangjie* ChapterAt(CKM& subject, int number)
{
    // The range is checked while the number is still signed, so a zero or negative one never
    // reaches the cast. With 12 chapters, 1 gives index 0, 12 gives index 11, and 0 or 13 gives
    // null, which makes the callers skip the row.
    if (number < 1 || number > int(subject.m_chapters.size()))
        return nullptr;
    return subject.m_chapters[size_t(number - 1)].get();
}

// Matches by paper id, not by position as ChapterAt does. If two papers shared an id, the earlier
// one would get the time.
CTest* FirstPaper(CKM& subject, int id)
{
    for (auto& paper : subject.m_tests) {
        if (paper->m_nId == id)
            return paper.get();
    }
    return nullptr;
}

// A negative score marks a paper that was not sat; a score of 0 is a real result and counts.
bool WasSat(const CTest& paper) { return paper.m_nScore >= 0; }

} // namespace

PracticeState StateOf(const CTM& question)
{
    // The stored status is tested first, so a mastered question stays mastered whatever this run's
    // practice did with it.
    if (question.m_status != 0)
        return PracticeState::Mastered;
    int result = PracticeResult(question);
    if (result == 1 || result == 2)
        return PracticeState::Finished;
    if (result == -1)
        return PracticeState::NotFinished;
    return PracticeState::NotTried;
}

MasteryCounts CountMastery(const std::vector<CTM*>& questions)
{
    MasteryCounts counts;
    counts.total = int(questions.size());
    counts.mastered = int(std::count_if(
        questions.begin(), questions.end(), [](const CTM* tm) { return StateOf(*tm) == PracticeState::Mastered; }));
    // Taken as the remainder, so the two parts add up to the total even for an empty list.
    counts.notMastered = counts.total - counts.mastered;
    return counts;
}

ScoreFigures ReadScoreFigures(const CKM& subject)
{
    ScoreFigures figures;
    int sum = 0;
    // The two latest results: (time, score), latest first.
    std::pair<std::int64_t, int> latest { 0, 0 };
    std::pair<std::int64_t, int> second { 0, 0 };
    int results = 0;
    for (const auto& paper : subject.m_tests) {
        if (!WasSat(*paper))
            continue;
        int score = paper->m_nScore;
        // The first sat paper sets both extremes, otherwise the initial 0 would remain as the
        // lowest score. The test relies on points being empty until then, so the paper is appended
        // after these two lines.
        figures.highest = figures.points.empty() ? score : std::max(figures.highest, score);
        figures.lowest = figures.points.empty() ? score : std::min(figures.lowest, score);
        sum += score;
        figures.points.emplace_back(paper->m_nId, score);
        for (const auto& record : paper->m_records) {
            std::int64_t time = record->m_tLastChange;
            // A record without a positive time cannot be placed in order and is left out of the
            // recent average.
            if (time <= 0)
                continue;
            ++results;
            // Keeps the two latest without sorting. Times 5, 9, 7 leave 9 as latest and 7 as
            // second: 9 pushes 5 down, then 7 replaces it. A time equal to the latest goes to
            // second place.
            if (time > latest.first) {
                second = latest;
                latest = { time, record->m_nScore };
            } else if (time > second.first) {
                second = { time, record->m_nScore };
            }
        }
    }
    if (!figures.points.empty())
        figures.average = double(sum) / double(figures.points.size());
    // The mean of the results there are: one result is its own average.
    if (results == 1)
        figures.recentAverage = latest.second;
    else if (results > 1)
        figures.recentAverage = (latest.second + second.second) / 2.0;
    return figures;
}

void ReadPracticeTimes(DbConnection& db, CKM& subject)
{
    // The days are assigned, not added, so reading again refreshes the chapter's time instead of
    // doubling it.
    WalkDaysByKey(db, kSqlPracticeDaysByChapter, "f_zjid", [&](int number, double days) {
        if (CZhangjie* chapter = ChapterAt(subject, number))
            chapter->m_timeA = days;
    });
}

void ReadVideoTimes(DbConnection& db, CKM& subject)
{
    WalkDaysByKey(db, kSqlVideoDaysByChapter, "f_zjid", [&](int number, double days) {
        if (CZhangjie* chapter = ChapterAt(subject, number))
            chapter->m_timeB = days;
    });
}

void ReadExamTimes(DbConnection& db, CKM& subject)
{
    WalkDaysByKey(db, kSqlExamDaysByPaper, "f_id", [&](int id, double days) {
        if (CTest* paper = FirstPaper(subject, id))
            paper->m_studyTime = days;
    });
}

double PracticeDays(const CKM& subject)
{
    double days = 0;
    for (const auto& chapter : subject.m_chapters)
        days += chapter->m_timeA;
    return days;
}

double VideoDays(const CKM& subject)
{
    double days = 0;
    for (const auto& chapter : subject.m_chapters)
        days += chapter->m_timeB;
    return days;
}

double ExamDays(const CKM& subject)
{
    double days = 0;
    for (const auto& paper : subject.m_tests)
        days += paper->m_studyTime;
    return days;
}

StudyDates ReadStudyDates(DbConnection& db)
{
    StudyDates dates;
    WalkRecords(db, kSqlSessionSpan, [&](const DbRecordset& row) {
        // Kept outside the first block because the span below is measured from it.
        double first = 0;
        if (std::optional<double> value = DaysField(row, "firsttime")) {
            first = *value;
            dates.first = DayText(first);
        }
        if (std::optional<double> last = DaysField(row, "lasttime")) {
            dates.last = DayText(*last);
            // Adding 1 counts the starting day too: equal first and last times give 1, and 2.5
            // days apart gives 3.
            dates.spanDays.Format("%ld", SplitSpan(*last - first).days + 1);
        }
    });
    return dates;
}

SessionTotals ReadSessionTotals(DbConnection& db)
{
    SessionTotals totals;
    WalkRecords(db, kSqlSessionDays, [&](const DbRecordset& row) {
        if (std::optional<int> count = IntField(row, "total"))
            totals.starts.Format("%d", *count);
        if (std::optional<double> days = DaysField(row, "diff"))
            totals.runTime = DurationText(*days, kRunTimeForm);
    });
    return totals;
}

LearningStats ReadLearningStats(const std::vector<CTM*>& questions, CKM& subject, DbConnection& db)
{
    LearningStats stats;
    stats.mastery = CountMastery(questions);
    // Both readers fill the subject's records before the sums below are taken from them.
    ReadPracticeTimes(db, subject);
    ReadExamTimes(db, subject);
    stats.practiceTime = DurationText(PracticeDays(subject), kPracticeForm);
    stats.examTime = DurationText(ExamDays(subject), kExamForm);
    stats.scores = ReadScoreFigures(subject);
    stats.dates = ReadStudyDates(db);
    // Without a first date there is no recorded session, so the totals keep their empty texts.
    if (!stats.dates.first.IsEmpty())
        stats.sessions = ReadSessionTotals(db);
    return stats;
}

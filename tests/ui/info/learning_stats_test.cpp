/*
 * Checks the learner's figures against a small fixed course and a record database that the tests
 * fill row by row. Rows go in through the open connection, the learner's state is loaded where
 * scores or mastery matter, and then the reading functions run on the global subject. Practice and
 * exam times are also written back into the chapter and paper records, so a test looks at both the
 * returned structure and those globals. Tests that loop over cases close and delete the database
 * before each one, because rows left behind would add to the next sums.
 */
#include "ui/info/learning_stats.h"

#include "tests/ui/info/stats_fixture.h"
#include "ui/info/time_span.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

namespace {

using Points = std::vector<std::pair<int, int>>;

TEST_F(StatsTest, AnEmptyHistoryGivesBlankTimesNoDatesAndNoScores)
{
    // An open database without rows is a valid state, unlike a missing table: each query succeeds
    // and finds nothing, which is why no message is expected at the end.
    OpenDatabase();
    LoadLearnerState();
    LearningStats stats = ReadLearningStats(g_tmList, *g_pCurKM, *g_pConnection);
    // The four questions are those of the fixture's catalogue. With no stored status, all of them
    // count as not mastered.
    EXPECT_EQ(stats.mastery.total, 4);
    EXPECT_EQ(stats.mastery.mastered, 0);
    EXPECT_EQ(stats.mastery.notMastered, 4);
    // Blank durations are a non-breaking space so that they can stand in an HTML cell, while
    // missing dates and session totals are plain empty strings.
    EXPECT_EQ(stats.practiceTime, "&nbsp;");
    EXPECT_EQ(stats.examTime, "&nbsp;");
    EXPECT_TRUE(stats.scores.points.empty()); // no paper was sat
    EXPECT_EQ(stats.scores.highest, 0);
    EXPECT_EQ(stats.scores.lowest, 0);
    EXPECT_EQ(stats.scores.average, 0.0);
    EXPECT_EQ(stats.scores.recentAverage, 0.0);
    EXPECT_EQ(stats.dates.first, "");
    EXPECT_EQ(stats.dates.last, "");
    EXPECT_EQ(stats.dates.spanDays, "");
    // With no session the session totals are not asked for.
    EXPECT_EQ(stats.sessions.starts, "");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(StatsTest, NoPaperToPlotGivesZeroFiguresWithoutDividingByZero)
{
    // Removing the papers from the subject leaves the averages with a count of zero, which must
    // give 0.0 and not a NaN.
    g_pCurKM->m_tests.clear();
    ScoreFigures figures = ReadScoreFigures(*g_pCurKM);
    EXPECT_TRUE(figures.points.empty());
    EXPECT_EQ(figures.average, 0.0);
    EXPECT_EQ(figures.recentAverage, 0.0);
}

// A row's chapter number is one-based and picks the chapter by position, so number 1 lands in
// Chapter(0). Rows whose number fits no chapter or paper, or is NULL, are dropped without a
// message and stay out of the totals.
TEST_F(StatsTest, PracticeTimesGoToTheChapterAtTheRowsPositionAndExamTimesToTheFirstPaperOfTheId)
{
    OpenDatabase();
    Operation("s1", "op1", 1, 0.0, 1800);
    Operation("s1", "op2", 1, 0.1, 1800.4); // chapter 1: 3600.4 s, shown as 1小时
    Operation("s1", "OP3", 2, 0.2, 59.6); // the pattern is matched without regard to case
    Operation("s1", "test1", 2, 0.3, 7200); // not a practice row
    Operation("s1", "op4", 0, 0.4, 600); // no chapter 0 ...
    Operation("s1", "op5", 3, 0.5, 600); // ... nor 3
    Operation("s1", "op6", DbValue(), 0.6, 600); // NULL chapter: skipped
    Exam("s1", 1, 0.0, 1500);
    Exam("s1", 1, 0.1, 1500); // paper 1: 50 minutes
    Exam("s1", 3, 0.2, 89.6);
    Exam("s1", 9, 0.3, 600); // no such paper
    Exam("s1", DbValue(), 0.4, 600);
    Chapter(1).m_timeA = 0.5; // an earlier analysis's value, replaced by the row of chapter 2

    LearningStats stats = ReadLearningStats(g_tmList, *g_pCurKM, *g_pConnection);
    // Times are stored as fractions of a day, hence the factor 86400. The tolerance absorbs what
    // is lost when a few seconds are added to a day count above 42000.
    EXPECT_NEAR(Chapter(0).m_timeA * 86400, 3600.4, 1e-3);
    EXPECT_NEAR(Chapter(1).m_timeA * 86400, 59.6, 1e-3);
    EXPECT_NEAR(Paper(0)->m_studyTime * 86400, 3000, 1e-3);
    // Paper 2 has no row, and paper 3's time must not slip into its place.
    EXPECT_EQ(Paper(1)->m_studyTime, 0.0);
    EXPECT_NEAR(Paper(2)->m_studyTime * 86400, 89.6, 1e-3);
    // 3600.4 s and 59.6 s make 3660 s. Had one of the skipped 600 s rows been counted, the text
    // would show ten minutes more.
    EXPECT_EQ(stats.practiceTime, "1小时1分钟");
    // 3000 s and 89.6 s make 3089.6 s, rounded to 3090 s, which is 51 minutes 30 seconds.
    EXPECT_EQ(stats.examTime, "51分30秒");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(StatsTest, SessionsGiveTheFirstAndLatestDayTheSpanTheStartsAndTheRunTime)
{
    const struct {
        const char* name;
        std::vector<std::pair<double, double>> sessions; // (start in days after day 0, seconds)
        const char* first;
        const char* last;
        const char* span;
        const char* starts;
        const char* runTime;
    } cases[] = {
        { "one session", { { 0.375, 3600 } }, "2015-04-28", "2015-04-28", "1", "1", "1小时" },
        { "30 hours apart", { { 0.25, 600 }, { 1.5, 600 } }, "2015-04-28", "2015-04-29", "2", "2", "20分" },
        { "across midnight", { { 0.9, 60 }, { 1.1, 60 } }, "2015-04-28", "2015-04-29", "1", "2", "2分" },
        { "2.9 days", { { 0.0, 30 }, { 2.9, 30 } }, "2015-04-28", "2015-04-30", "3", "2", "1分" },
        { "59 seconds in all", { { 0.5, 29 }, { 0.6, 30 } }, "2015-04-28", "2015-04-28", "1", "2", "" },
        { "a day and five minutes", { { 0.0, 86700 } }, "2015-04-28", "2015-04-28", "1", "1", "1天5分" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The connection is closed before its file is deleted, since an open database file may be
        // locked. The new database then holds this case's sessions alone.
        g_pConnection.reset();
        std::filesystem::remove(LearnerPath("../data.mdb"));
        OpenDatabase();
        int n = 0;
        // Each session gets its own id, s1, s2 and so on, counted afresh for every case.
        for (const auto& [at, seconds] : c.sessions)
            Login(("s" + std::to_string(++n)).c_str(), at, seconds);
        LearningStats stats = ReadLearningStats(g_tmList, *g_pCurKM, *g_pConnection);
        EXPECT_EQ(stats.dates.first, c.first);
        EXPECT_EQ(stats.dates.last, c.last);
        EXPECT_EQ(stats.dates.spanDays, c.span);
        EXPECT_EQ(stats.sessions.starts, c.starts);
        EXPECT_EQ(stats.sessions.runTime, c.runTime);
    }
}

TEST_F(StatsTest, MasteryAndScoresComeFromTheLearnersStatusFiles)
{
    // Statuses 1 and 2 both count as mastered. Status 0 does not, nor does question 1004, which
    // has no line at all, so the split is two and two.
    WriteLearnerFile(".tm.st", "<tmid:1001><status:1>\r\n<tmid:1002><status:0>\r\n<tmid:1003><status:2>\r\n");
    WriteLearnerFile(".test.st",
        "<id:1><lastchange:1430000000><timeused:600><score:60>\r\n"
        "<id:3><lastchange:1430000100><timeused:700><score:80>\r\n");
    LoadLearnerState();
    MasteryCounts mastery = CountMastery(g_tmList);
    EXPECT_EQ(mastery.total, 4);
    EXPECT_EQ(mastery.mastered, 2);
    EXPECT_EQ(mastery.notMastered, 2);
    ScoreFigures scores = ReadScoreFigures(*g_pCurKM);
    // Paper 2 was never sat: it has no score to count.
    EXPECT_EQ(scores.points, (Points { { 1, 60 }, { 3, 80 } }));
    EXPECT_EQ(scores.highest, 80);
    EXPECT_EQ(scores.lowest, 60);
    EXPECT_EQ(scores.average, 70.0);
    EXPECT_EQ(scores.recentAverage, 0.0); // the status files keep no exam history
}

// Two different rules meet here. The recent average picks results by their time, whatever order
// they were stored in, while a paper's own score is that of the row stored last. "Latest first"
// shows both: 90 and 70 average to 80, yet the highest score is 70.
TEST_F(StatsTest, TheRecentAverageIsOfTheTwoLatestResultsOfThePlottedPapers)
{
    const struct {
        const char* name;
        std::vector<std::array<int, 3>> results; // paper, time, score, in the order they are stored
        double recent;
        int highest;
    } cases[] = {
        { "in time order", { { 1, 100, 60 }, { 1, 200, 70 }, { 1, 300, 90 } }, 80.0, 90 },
        { "latest first", { { 3, 300, 90 }, { 3, 100, 60 }, { 3, 200, 70 } }, 80.0, 70 },
        { "over two papers", { { 1, 300, 100 }, { 2, 200, 50 }, { 2, 100, 0 } }, 75.0, 100 },
        { "one result is its own average", { { 1, 500, 80 } }, 80.0, 80 },
        { "times of 0 or less never count", { { 1, 0, 100 }, { 1, -5, 100 } }, 0.0, 100 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Scores live in the course records as well as in the database, so both are rebuilt.
        // Without the fresh catalogue a paper would keep its score from the case before.
        g_pConnection.reset();
        std::filesystem::remove(LearnerPath("../data.mdb"));
        FreeCourseRecords();
        ForgetLearnerState();
        LoadCatalogue(kStatsCatalogue);
        OpenDatabase();
        for (const auto& [paper, time, score] : c.results)
            ExamResult(paper, time, score);
        // The state is loaded after the rows are in, because ReadScoreFigures sees only the
        // subject and not the connection.
        LoadLearnerState();
        ScoreFigures scores = ReadScoreFigures(*g_pCurKM);
        EXPECT_EQ(scores.recentAverage, c.recent);
        EXPECT_EQ(scores.highest, c.highest);
    }
}

TEST_F(StatsTest, AFailingQueryShowsItsErrorAndLeavesTheTimesItWouldHaveSet)
{
    OpenDatabase();
    Operation("s1", "op1", 1, 0.0, 600);
    Chapter(1).m_timeA = 0.25;
    Paper(0)->m_studyTime = 0.125;
    // The practice table stays, so one query still works while the exam and session queries fail.
    // This shows that one failure does not stop the others.
    g_pConnection->Execute("drop table tb_op_test");
    g_pConnection->Execute("drop table tb_op_login");
    LearningStats stats = ReadLearningStats(g_tmList, *g_pCurKM, *g_pConnection);
    EXPECT_NEAR(Chapter(0).m_timeA * 86400, 600, 1e-3);
    // The practice query succeeded but has no row for chapter 2, so the value set beforehand
    // stays.
    EXPECT_EQ(Chapter(1).m_timeA, 0.25);
    EXPECT_EQ(Paper(0)->m_studyTime, 0.125);
    // The total is added up from the papers' records, not from the failed query: the 0.125 day
    // kept in the first paper is 3 hours.
    EXPECT_EQ(stats.examTime, "3小时");
    EXPECT_EQ(stats.dates.first, "");
    // One message for the papers' query and one for the dates, each in Chinese without the database
    // engine's own text (which goes to the session log); the session totals are not asked for.
    ASSERT_EQ(Messages().size(), 2u);
    for (const std::string& message : Messages()) {
        EXPECT_NE(message.find("读取失败"), std::string::npos) << message;
        EXPECT_EQ(message.find("no such table"), std::string::npos) << message;
    }
}

} // namespace

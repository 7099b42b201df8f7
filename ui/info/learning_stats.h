#pragma once
// The figures of the learning analysis and the study reports: how many questions are mastered, how long
// the learner practised each chapter and sat each paper, how the paper scores went, when the learner first
// and last studied, and how often and how long the program ran.
//
// The mastery and score figures come from the catalogue records, whose learner state the learner store
// loaded from the status files or the record database. The times come from the record database's
// operation tables (tb_op_tm, tb_op_video, tb_op_test, tb_op_login), whose dates are day counts; each
// query that fails shows its error and leaves the figures it would have set as they were.

#include "platform/base/cstring.h"

#include <utility>
#include <vector>

class CKM;
class CTM;
class DbConnection;

// Where the learner stands with a question, the one reading the analysis, its pie and every report share:
// mastered once finished in the unit study (the status the learner store keeps, which the unit list shows
// as 已掌握); otherwise by what this run's practice did with it: finished (in a review), tried without
// finishing, or not tried. What an exam did with it is told by the exam's paper, not here.
enum class PracticeState { NotTried, NotFinished, Finished, Mastered };
PracticeState StateOf(const CTM& question);

// The mastered questions of the catalogue.
struct MasteryCounts {
    int total { 0 };
    int mastered { 0 };
    int notMastered { 0 };
};
MasteryCounts CountMastery(const std::vector<CTM*>& questions);

// The scores of the subject's papers the learner sat, of every kind, in the subject's order: each paper's
// last score, out of 100. A paper never sat has no score and counts nowhere.
struct ScoreFigures {
    std::vector<std::pair<int, int>> points; // (paper id, last score)
    int highest { 0 };
    int lowest { 0 };
    double average { 0 }; // 0 when no paper was sat
    double recentAverage { 0 }; // of the (at most) two latest results of those papers; 0 when there is none
};
ScoreFigures ReadScoreFigures(const CKM& subject);

// Each chapter's practice time (the practice rows' f_zjid is the chapter's 1-based position), video time
// and each paper's exam time, written into the subject's records. Chapters and papers without a row keep
// the time they had.
void ReadPracticeTimes(DbConnection& db, CKM& subject);
void ReadVideoTimes(DbConnection& db, CKM& subject);
void ReadExamTimes(DbConnection& db, CKM& subject);
double PracticeDays(const CKM& subject);
double VideoDays(const CKM& subject);
double ExamDays(const CKM& subject);

// The first and the latest session start and the calendar span between them ("%ld" days, a single session
// giving 1); all empty when no session was recorded.
struct StudyDates {
    CString first;
    CString last;
    CString spanDays;
};
StudyDates ReadStudyDates(DbConnection& db);

// The number of recorded sessions and their summed length in days, hours and minutes ("" under a minute).
struct SessionTotals {
    CString starts;
    CString runTime;
};
SessionTotals ReadSessionTotals(DbConnection& db);

// Every figure the learning-analysis page shows.
struct LearningStats {
    MasteryCounts mastery;
    CString practiceTime; // "&nbsp;" when none
    CString examTime;
    ScoreFigures scores;
    StudyDates dates;
    SessionTotals sessions; // read only when some session was recorded
};
// Reads them all: the times into the subject's records first, then the figures.
LearningStats ReadLearningStats(const std::vector<CTM*>& questions, CKM& subject, DbConnection& db);

#pragma once
// The exam being sat, kept in the learner store while it runs, so that a program killed in the middle of it
// (a kill, a power cut, the display gone) loses no more than the answer being typed: the next start hands
// the stored attempt in. It is stored each time the learner's state is saved (SaveLearnerState), in the
// same way and, in database mode, in the same transaction as the rest of it; the hand-in removes it.
//
// The stored form, in the file ".exam.st" of the learner folder (ASCII, "\r\n" after each line), or as the
// one row of tb_st_examattempt (f_userid, f_data: the same text) in database mode:
//   <paper:%d><kmid:%d><kind:%d><start:%lld><saved:%lld><left:%lld><viewed:%d>
//   <item:%d><tmid:%d><done:%d><mark:%d>        one line for each item of the paper, in paper order
// start is when the exam began and saved when it was stored last (seconds since 1970); left the seconds
// its clock had left then; viewed whether an answer was looked at (the paper is then not scored). An
// item's done is 1 once its question was brought to its end or answered right, mark the panel's mark.

#include "platform/base/cstring.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CTest;

struct ExamAttempt {
    struct Item {
        int index { 0 };
        int tmId { 0 };
        int done { 0 };
        int mark { 0 };
        bool operator==(const Item&) const = default;
    };
    int paperId { 0 };
    int kmId { 0 };
    int kind { 0 };
    std::int64_t start { 0 };
    std::int64_t saved { 0 };
    std::int64_t secondsLeft { 0 };
    int answerViewed { 0 };
    std::vector<Item> items;
    bool operator==(const ExamAttempt&) const = default;
};

// The attempt as the paper stands now: its items with the done flags of their questions.
ExamAttempt AttemptOf(const CTest& paper, std::int64_t now, std::int64_t secondsLeft);
std::string FormatExamAttempt(const ExamAttempt& attempt);
// Nothing when the text is not a whole attempt: every line must be of its form, every number whole, the
// paper line first and once.
std::optional<ExamAttempt> ParseExamAttempt(std::string_view text);

// The running exam's paper is stored from now on at every save, secondsLeft telling its clock; the stored
// form is written at once.
void BeginExamAttempt(CTest& paper, std::function<std::int64_t()> secondsLeft);
// The paper is no longer stored by the saves; what is stored stays until RemoveStoredExamAttempt.
void EndExamAttempt();
// Writes the running attempt, if any (SaveLearnerState calls it). False when it could not be written.
bool StoreExamAttempt();

// The attempt a killed session left, read from the learner folder or the record database. A stored form
// that is damaged is logged and removed, and reads as none.
std::optional<ExamAttempt> LoadStoredExamAttempt();
// Removes the stored attempt. In database mode the removal joins the open transaction.
void RemoveStoredExamAttempt();

// What the learner is told at the start after an attempt was handed in for a killed session: the paper's
// name, then its score ("%d" points) or, for a paper not scored, kInterruptedExamNotScored.
inline constexpr const char* kInterruptedExamScored
    = "上次考试意外中断。试卷“%s”已按中断时保存的答题情况交卷，得分：%d 分。";
inline constexpr const char* kInterruptedExamNotScored
    = "上次考试意外中断。试卷“%s”已按中断时保存的答题情况交卷；本次考试查看过答案，不计分。";

#pragma once
// The result-check dispatcher: real-file questions (ids 1001-1009, 2001-2024, 3001-3005, 4001-4028,
// 5001-5006, 6001-6006, numbered apart from the simulated question classes) each have one checker.

#include "platform/base/cstring.h"

// Calls the checker of questionId with answerRoot and returns its result; an id without a checker adds no
// item, shows nothing and gives 0. Neither empties nor reads g_checkPoints.
int CheckAnswer(CString answerRoot, int questionId);

// Whether questionId has a checker.
bool HasChecker(int questionId);

// While a round of checks is alive (the hand-in of a paper, which checks its items one after the other and
// shows them on its score page), what a checker has to tell (an answer file that cannot be opened, a
// slide or worksheet the answer lacks) goes with the item being checked, whose row on the score page says
// it: no message box stands between the hand-in and the score. Outside a round a checker tells it in a
// message box, as the single check of a question does.
class CheckRound {
public:
    CheckRound();
    ~CheckRound();
    CheckRound(const CheckRound&) = delete;
    CheckRound& operator=(const CheckRound&) = delete;
};

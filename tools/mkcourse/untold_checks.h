#pragma once
// What a generated question's screens and texts fail to tell the learner (GeneratedQuestion::untold): a thing a row
// acts on that nothing names, or a name line over something else drawn there; a frame without a title; a label or
// a control out of its frame; a live menu bar standing off the folder's drawn one; a hint line or a task text that
// names nothing to act on, or a task text that says 提示的 or 红框 instead of naming the thing.

#include "tools/mkcourse/question_reading.h"

#include <string>
#include <vector>

namespace mkcourse {

// Every thing step's rows act on must be named on its screen, and every frame titled: the faults, onto untold.
void CheckTold(const QuestionReading& q, int step, std::vector<std::string>& untold);
// A hint line that names nothing to act on (no “…”, no key, no 任意位置), onto untold.
void CheckHint(
    const QuestionReading& q, int step, int method, const std::string& hint, std::vector<std::string>& untold);
// A task text missing, naming nothing to act on, or leaving the learner guessing, onto untold.
void CheckTask(const QuestionReading& q, std::vector<std::string>& untold);

} // namespace mkcourse

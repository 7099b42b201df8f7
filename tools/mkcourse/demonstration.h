#pragma once
// The demonstration of a generated question: the path from step 1, the first row of each step that leads on, up
// to the last step, performed at a learner's pace (demo_script_writer.h): a look at each new step, the pointer
// gliding to its target and resting there before the press, a pop-up menu answered an entry at a time, typed text
// a character at a time.

#include "tools/mkcourse/question_reading.h"

#include <string>

namespace mkcourse {

// The demonstration script's text; where a step on the way has no row that leads on, the script up to it, and
// error says so ("question 1001, step 2: no rule leads on").
std::string DemonstrationOf(const QuestionReading& q, std::string& error);

} // namespace mkcourse

#pragma once
// A question's rows in words: every row of a step on a line of its own, with all it holds (the action and
// where it comes, the key and the modifiers, the gates with the controls they read, the menu with its
// commands, flags and edits, the drag, the result). The bank keeps each class's rows, as they were read
// against its table, in a file of its own; a change of the class's rows shows there as a changed line.

#include "engine/question_rules.h"

#include <string>

namespace enginetest {

// A row's action in a word or two: "press", "right click", "key".
const char* ActionName(On on);

// The rows question has built for step, a line each, after a line that names the step and how it takes its
// rows; "" when the step has built none.
std::string StepRowsInWords(const CFrameMgr* question, int step);

} // namespace enginetest

#pragma once
// Select every item of a folder window (Edit > Select All, method 1, or Ctrl+A, method 2), change the
// selection with a click on one item, then invert it (Edit > Invert Selection). Steps 1 and 3 each have
// their own menu bar at (109,68).

#include "questions/kit/folder_question.h"

#include <vector>

// The rows of step 1 or step 3 on a new bar held for the step, built on frame.
std::vector<Rule> SelectAllOrInvert(CFrame* frame, int step);

#pragma once
// Where a step's hint window stands: the screen's corner that leaves the hint's frame clear and covers least of
// what the step's rows act on (their boxes, a drag's start as well as its end, the pop-up menu or panel a row
// opens), then of where the pointer arrives from the step before, of the panels the rows' ways open and of what
// the screen shows the learner to work with.

#include "tools/mkcourse/question_reading.h"

#include <optional>
#include <string>
#include <vector>

namespace mkcourse {

// The hint window's place on step as the step file writes it ("20,420,0,0"), for its hint lines and its frame.
std::string HintWindowPlace(
    const QuestionReading& q, int step, const std::vector<std::string>& lines, const std::optional<ScreenRect>& frame);

} // namespace mkcourse

#pragma once
// A watched question: a class that puts no rows on any step, a question of screenshots and hints alone. Nothing the
// learner does moves it on; only the demonstration does. Its steps are those its screen sheet draws, the last the
// finish; every step before it has the sheet's hint line, its frame on what the hint names, and the demonstration
// points at that thing on each step, then shows the next.

#include "tools/mkcourse/question_reading.h"

#include <optional>
#include <string>
#include <vector>

namespace mkcourse {

// The steps question id is watched through while its class has put no row on a step: the last step its sheet
// draws.
int WatchedSteps(const CourseTexts& texts, int id);
// Whether q is a watched question: no row on any of its steps.
bool IsWatched(const QuestionReading& q);
// What the hint of a watched step names on its screen, where its frame stands and the demonstration points; nullopt
// where the step has no hint line or the hint names nothing the screen draws.
std::optional<ScreenRect> WatchedTarget(const QuestionReading& q, int step);
// The demonstration script: on each step before the last, a look, the pointer gliding to what the hint names and
// resting there, then the next step shown.
std::string WatchedDemonstration(const QuestionReading& q);
// What a watched question's sheet leaves untold: a step before the last without a hint line, or whose hint names
// nothing the screen draws.
void CheckWatched(const QuestionReading& q, std::vector<std::string>& untold);

} // namespace mkcourse

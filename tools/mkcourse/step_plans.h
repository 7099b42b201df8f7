#pragma once
// What each step of a generated question shows: the screen plan its sheet's lines give it, the hot-spots no line
// draws (push buttons with their captions), a dialog around the controls the sheet puts in no frame, and the
// dialogs left open on the step it is reached from, drawn behind its own; with the names of what is on it.

#include "tools/mkcourse/question_reading.h"

namespace mkcourse {

// Plans every step's screen and names what is on it; a hot-spot whose row gives no size takes the size of
// the sheet's line that draws it (an icon's cell, a list's entry), of the frame's button it stands on (a
// close, "?" or toolbar button), or of the line that starts exactly at its corner (a wide push button, a
// named caption button).
void PlanScreens(QuestionReading& q);

} // namespace mkcourse

#pragma once
// Where a step's hint frame goes: around what the learner clicks first on the step's first way on (a menu bar's
// title, not its entry hidden in the closed menu; the box to tick before the button; a drag's start), grown to the
// label the screen draws for it (a box's text, a field's caption, an icon's name, a list row's text), so that the
// frame marks what the hint names.

#include "tools/mkcourse/question_reading.h"

#include <optional>

namespace mkcourse {

// The hint frame of step: that of its first row that leads on and acts on something the screen shows; nullopt
// where none does (a key alone). A watched question's (watched_question.h): around what its hint names.
std::optional<ScreenRect> HintFrameOf(const QuestionReading& q, int step);

// What the hint names in a box that holds several things (a row of icons, of radio buttons, of a list's files that
// the class takes as one; a watched step's whole screen): a name line the hint names (“…”窗口的标题栏), else the
// thing the hint quotes first, else one it quotes later; the smallest of them. nullptr when the hint names none
// there.
const Spot* SpotTheHintNames(const StepLabels& labels, const ScreenRect& box, const std::string& hint);

} // namespace mkcourse

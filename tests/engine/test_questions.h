#pragma once
// Three questions written with the kit, as the question classes are, with the containers they run on:
//
//   1001  Start button or Ctrl+Esc; a context menu or a double click (double-click mode), the close box
//         going back; a typed name confirmed with Enter; finished.
//   1002  a list choice or a ticked box; a scroll bar moved to 4 or more; a slider let go at 10; finished.
//   1003  a drag with an image from one box to another; finished.

#include "tools/mkcourse/question_source.h"

namespace enginetest {

mkcourse::QuestionSource TestQuestionSource(int id);

} // namespace enginetest

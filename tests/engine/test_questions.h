#pragma once
// Questions written with the kit, as the question classes are, with the containers they run on (1001 and
// 1002 as rule tables, 1003 and 1020 with hand-written callbacks):
//
//   1001  Start button or Ctrl+Esc; a context menu or a double click (double-click mode), the close box
//         going back; a typed name confirmed with Enter, Cancel going back; finished.
//   1002  a list choice or a ticked box; a scroll bar moved to 4 or more; a slider let go at 10; finished.
//   1003  a drag with an image from one box to another; finished.
//   1020  a question for demonstrations, one kind of action a step: a hot-spot click, a right press and
//         release, a double click, a drag with the shading overlay, a line drawn with the drawing
//         overlay, a hot-spot clicked by device input, Ctrl+A, a typed name with Enter, a hot-spot
//         clicked with the system cursor, a right click, a step passed; finished. Its container carries
//         a demonstration script that uses every script word to play it through.
//
// And 1010, a question whose steps each test builds itself: its BuildStep hands every call to the
// builder the test set, and notes the step numbers it was called with.

#include "engine/frame_mgr.h"
#include "tools/mkcourse/question_source.h"

#include <functional>
#include <string>
#include <vector>

namespace enginetest {

mkcourse::QuestionSource TestQuestionSource(int id);

constexpr int kDemoQuestion = 1020;
// The script of 1020's container, and what 1020's callbacks saw while it played ("1 start", ...).
extern const char* const kDemoScript;
std::vector<std::string>& DemoQuestionEvents();

constexpr int kScriptedQuestion = 1010;
using StepBuilder = std::function<void(CFrameMgr& question, int n)>;
void SetStepBuilder(StepBuilder builder);
std::vector<int>& BuildCalls();

} // namespace enginetest

#pragma once
// Questions written with the kit, as the question classes are, with the containers they run on (9001 to
// 9003 as rule tables, 9020 with hand-written callbacks):
//
//   9001  Start button or Ctrl+Esc; a context menu or a double click (double-click mode), the close box
//         going back; a typed name confirmed with Enter, Cancel going back; finished.
//   9002  a list choice or a ticked box; a scroll bar moved to 4 or more; a slider let go at 10; finished.
//   9003  a drag with an image from one box to another; finished.
//   9020  a question for demonstrations, one kind of action a step: a hot-spot click, a right press and
//         release, a double click, a drag with the shading overlay, a line drawn with the drawing
//         overlay, a hot-spot clicked by device input, Ctrl+A, a typed name with Enter, a hot-spot
//         clicked with the system cursor, a right click, a step passed; finished. Its container carries
//         a demonstration script that uses every script word to play it through.
//
// And 9010, a question whose steps each test builds itself: its BuildStep hands every call to the
// builder the test set, and notes the step numbers it was called with.
//
// Their ids lie outside the bank (1001 to 1643), so that they never meet the bank's own classes when
// both are linked into one test: the factory does not know them, their makers do.

#include "engine/frame_mgr.h"
#include "engine/question_factory.h"
#include "engine/question_player.h"
#include "tools/mkcourse/question_source.h"

#include <functional>
#include <string>
#include <vector>

namespace enginetest {

constexpr int kMenuQuestion = 9001;
constexpr int kControlQuestion = 9002;
constexpr int kDragQuestion = 9003;
constexpr int kScriptedQuestion = 9010;
constexpr int kDemoQuestion = 9020;

// The maker of the test question of id, nullptr for any other id.
QuestionMaker TestQuestionMaker(int id);
// Makes the test question of id and loads it as the factory loads a question of the bank (nullptr for an
// id that is not a test question's).
CFrameMgr* CreateTestQuestion(CWnd* owner, QuestionPlayer& player, int x, int y, BOOL showHelpButton, int id);
mkcourse::QuestionSource TestQuestionSource(int id);

// The script of 9020's container, and what 9020's callbacks saw while it played ("1 start", ...).
extern const char* const kDemoScript;
std::vector<std::string>& DemoQuestionEvents();

using StepBuilder = std::function<void(CFrameMgr& question, int n)>;
void SetStepBuilder(StepBuilder builder);
std::vector<int>& BuildCalls();

} // namespace enginetest

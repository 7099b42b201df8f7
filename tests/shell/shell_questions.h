#pragma once
// Questions written as the question classes that use the shell are, each played from its first step
// through a submenu entry to its next step. Their ids lie outside the bank, so they are made by their
// makers rather than by the factory:
//
//   2001  Start, All Programs, Accessories, System Tools, System Restore (entry #78); finished.
//   2002  View, Arrange Icons (View item 09), By Name (View 09 item 01) of the Explorer menu bar at
//         (1, 27); finished.
//   2003  View, Zoom (View item 05), Large Size (View 05 item 02) of the Paint menu bar at (1, 26);
//         finished.
//   2004  Clip (title 05), Audio (item 05_03), Mute (item 05_03_01) of the Movie Maker menu bar at
//         (10, 28); finished.

#include "tools/mkcourse/question_source.h"

class CFrameMgr;

namespace shelltest {

constexpr int kStartMenuQuestion = 2001;
constexpr int kFolderMenuQuestion = 2002;
constexpr int kPaintMenuQuestion = 2003;
constexpr int kMovieMakerMenuQuestion = 2004;

CFrameMgr* MakeStartMenuQuestion();
CFrameMgr* MakeFolderMenuQuestion();
CFrameMgr* MakePaintMenuQuestion();
CFrameMgr* MakeMovieMakerMenuQuestion();

// The screens of a question: two steps over the desktop, one hint line each; with a window title, a
// window of that title whose menu bar row is at y 27.
mkcourse::QuestionSource ShellQuestionSource(const char* windowTitle);

} // namespace shelltest

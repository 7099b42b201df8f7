#pragma once
// Two questions written as the question classes that use the shell are, each played from its first step
// through a submenu entry to its next step. Their ids lie outside the bank, so they are made by their
// makers rather than by the factory:
//
//   2001  Start, All Programs, Accessories, System Tools, System Restore (entry #78); finished.
//   2002  View, Arrange Icons (View item 09), By Name (View 09 item 01) of the Explorer menu bar at
//         (1, 27); finished.

#include "tools/mkcourse/question_source.h"

class CFrameMgr;

namespace shelltest {

constexpr int kStartMenuQuestion = 2001;
constexpr int kFolderMenuQuestion = 2002;

CFrameMgr* MakeStartMenuQuestion();
CFrameMgr* MakeFolderMenuQuestion();

// The screens of either question: two steps over the desktop, one hint line each; the Explorer question's
// with a folder window whose menu bar row is at y 27.
mkcourse::QuestionSource ShellQuestionSource(bool explorerWindow);

} // namespace shelltest

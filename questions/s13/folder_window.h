#pragma once
// The questions of this series that work in a folder window (CTM1529, 1535, 1620): its menu bar stands at
// (2, 28) on the step window.

#include "questions/kit/kit.h"

// The folder window's menu bar on step n, its hook set for the step.
inline CMenu_FolderMain* FolderMenuBar(CFrame* frame, int n) { return StepMenuBar<CMenu_FolderMain>(frame, n, 2, 28); }

#pragma once
// The Task Manager questions: the Task Manager opened from the taskbar's context menu, and its File menu
// opened by the File title, always at the same place below it, with New Task (Run...) leading to the
// Create New Task dialog, whose command edit is made here.

#include "questions/kit/context_menus.h"

// "任务管理器(K)" of the taskbar's context menu, opened in the taskbar's stretch.
Rule TaskManagerFromTaskbar(Lead lead, UINT flags = kMenuAbove);
// The File title at (15, 39), taken only with the pointer in its inner box; menu 203 at (15, 61).
Rule NewTaskFromFileMenu(Lead lead);
// The edit of the Create New Task dialog.
CEditEx* NewTaskEdit(CFrame* frame);

// Builds step n of the questions that run a program with New Task: the Task Manager from the taskbar's
// menu opening downwards, New Task, and command typed (any letter case) and confirmed with OK.
void BuildRunNewTaskStep(CFrame* frame, int n, const char* command, CEditEx*& commandEdit);

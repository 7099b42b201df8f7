#pragma once
// The questions that open Notepad from the Start menu and type into it: the Start-menu step, with its All
// Programs and Accessories panels built and kept in the question's m_pStartMenu, where Notepad (reached
// through All Programs and Accessories) leads on with method 1 and a press elsewhere closes the menu.

#include "questions/kit/rows.h"
#include "questions/kit/start_menu_rows.h"

template <class Question> void BuildNotepadFromStartMenu(Question& question, CFrame* frame, int n)
{
    question.m_pStartMenu = MakeStartMenu(frame, StartMenuOf<Question>);
    question.m_pStartMenu->BuildProgramsPanel();
    question.m_pStartMenu->BuildAccessoriesPanel();
    Rules(frame, n,
        { StartMenuItem(frame, question.m_pStartMenu, kNotepad, MethodNext(1), { kAllPrograms, kAccessories }),
            StartMenuClosesOnPress() });
}

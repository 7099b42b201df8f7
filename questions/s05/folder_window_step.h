#pragma once
// The Explorer folder window of the window questions: its menu bar, made on the step window with the
// drop-down the step needs built in advance, the row of the expected item reached through its title, and
// the one-pixel field that takes the keys pressed over the screenshot.

#include "engine/question_rules.h"
#include "shell/menu_folder_main.h"

// The hook a class hands to MakeFolderBar: the current question's m_pMenuBar, if it is a Question.
template <class Question> CMenu_FolderMain* FolderBarOf()
{
    auto* question = dynamic_cast<Question*>(g_pCurQuestion);
    return question ? question->m_pMenuBar : nullptr;
}

// A new menu bar on the step window from (x, y), with the hook set.
CMenu_FolderMain* MakeFolderBar(CFrame* frame, int x, int y, GetFolderMainMenu hook);

// The row of a drop-down item reached through its title; item and title blink with the step's hint. The
// bar closes and leaves menu mode before the row leads on.
Rule FolderBarItem(CFrame* frame, CButtonST* title, CButtonST* item, Lead lead);

// A left press elsewhere on the screenshot closes the bar and leaves menu mode, and does nothing else.
Rule FolderBarClosesOnPress();

// Hides the bar's open drop-downs and keeps menu mode: resting on a title opens its drop-down again.
int HideFolderDropDowns(CWnd* raiser);

// Gives the current question's focus holder m_pEdit the keyboard focus (a step-window slot).
template <class Question> int GiveKeyFocus(CWnd*)
{
    if (auto* question = dynamic_cast<Question*>(g_pCurQuestion))
        TakeKeyFocus(question->m_pEdit);
    return 0;
}

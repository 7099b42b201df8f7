#pragma once
// The one-pixel field that takes the keys: a step that waits for a key pressed
// over the screenshot gives the field the keyboard focus from its step-window slots, so that the key
// passes through the step window's key filter to the question.

#include "engine/question_rules.h"

// Gives the current question's focus holder m_pEdit the keyboard focus (a step-window slot).
template <class Question> int GiveKeyFocus(CWnd*)
{
    if (auto* question = dynamic_cast<Question*>(g_pCurQuestion))
        TakeKeyFocus(question->m_pEdit);
    return 0;
}

#pragma once
// The steps that select a desktop or folder icon and open it, as many desktop questions begin: a press on
// the icon selects it; then a double click on it (method 1), "打开" of its context menu (method 2) or
// Enter (method 3) opens it.

#include "questions/kit/rows.h"

#include <vector>

// A left press on the icon: method 1, then the next step.
Rule SelectIcon(Box icon);

// Whether Enter opens the icon only while the key state reports Enter down, as most of these questions
// test, or whenever the key reaches the question.
enum class EnterDown { Tested, NotTested };

// The three ways of opening the icon, each leading to the next step: a double click on icon, a right
// press in menuArea with the command of menu chosen, Enter.
std::vector<Rule> OpenIcon(Box icon, Box menuArea, MenuChoice menu, EnterDown enter = EnterDown::Tested);

// Builds step n when it is step 1 (select) or step 2 (open) of a question that begins so; false for the
// question's other steps.
bool BuildOpenIconStep(
    CFrame* frame, int n, Box icon, Box menuArea, const MenuChoice& menu, EnterDown enter = EnterDown::Tested);

#pragma once
// The search pane of the search questions: the name field and the look-in list under it. The list's
// entries are those of the question's own screen; a choice in it moves on when the field holds the
// pattern and the entry chosen is the one the question names.

#include "questions/s12/folder_steps.h"

#include <vector>

// The field (empty) and the list (at "本地硬盘(C:)") of step n, and the row of the choice of entry place
// with pattern typed (method 1, next step).
std::vector<Rule> LookInRows(CFrame* frame, const char* pattern, std::vector<const char*> places, int place);

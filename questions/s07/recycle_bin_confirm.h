#pragma once
// A context-menu command confirmed with Yes: step 1's right-click chooses it (method 1, step 2), step 2 is
// the confirmation, whose Yes leads on and whose No and close box send back to step 1.

#include "questions/kit/folder_question.h"

struct ConfirmedCommand {
    Rule menu;
    POINT yes;
    POINT no;
    Box closeBox;
};

void BuildConfirmedCommand(CFrameMgr* question, int n, const ConfirmedCommand& command);

#pragma once
// What every answer checker shares: its signature, the table through which a family of checkers makes
// itself known to the dispatcher, and the steps of the checker protocol that do not depend on the family.

#include "platform/base/cstring.h"

#include <span>

// A checker inspects the answer folder under answerRoot and reports only through g_checkPoints; callers
// ignore its result.
using Checker = int (*)(CString answerRoot);

struct CheckerEntry {
    int questionId;
    Checker check;
};

// answerRoot followed by a checker's folder ("\xp_1"), as a path of this system.
CString AnswerFolder(const CString& answerRoot, const char* folder);
bool AnswerFolderExists(const CString& folder);

// The checkers of questions added late check nothing: they show this notice and add no item.
int ShowNoAutomaticScoring();

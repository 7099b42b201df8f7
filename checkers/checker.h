#pragma once
// What every answer checker shares: its signature, the table through which a family of checkers makes
// itself known to the dispatcher, and the steps of the checker protocol that do not depend on the family.

#include "platform/base/cstring.h"

#include <optional>
#include <span>
#include <string>

class CCheckPoint;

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

// The opening steps of a checker that reads one answer file: no item when the answer folder is missing;
// otherwise the first item (firstItem, firstPoints) is made before the file is looked at and fails with
// missingText when the file is not there (or is a folder). Gives what the check goes on with, or nullopt
// when it ends here.
struct AnswerFileStart {
    CString folder; // the answer folder, Windows-style
    std::string path; // the answer file, as a path of this system
    CCheckPoint* first;
};
std::optional<AnswerFileStart> StartAnswerFileCheck(const CString& answerRoot, const char* folder, const char* file,
    int firstItem, int firstPoints, const char* missingText);

// The checkers of questions added late check nothing: they show this notice and add no item.
int ShowNoAutomaticScoring();

// Tells what stopped or spoiled a check: inside a round of checks (check_answer.h) on the item being
// checked, the last one made while it is failed, after its reason; otherwise in a message box.
void TellCheckProblem(const CString& text);

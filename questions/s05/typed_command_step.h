#pragma once
// The dialogs in which a command is typed and confirmed with OK (Run, the Task Manager's Create New
// Task): OK leads on with method 1 while the edit's text, lower-cased, is one of the accepted commands;
// with any other text it does nothing and the learner may correct it.

#include "engine/question_rules.h"

#include <string>
#include <vector>

Rule OkWhenTyped(HotSpotAt ok, CEditEx* edit, std::vector<std::string> accepted);

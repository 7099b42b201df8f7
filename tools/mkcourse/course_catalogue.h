#pragma once
// The catalogue entries of the generated questions. The course's own catalogue (db/main.dll.enc.txt, UTF-8
// lines) keeps every line it has; a generated question without an operation-question line of its own gets
// one, listed under the chapter and knowledge point its task sheet names, else under a chapter "操作练习"
// added after the course's chapters with one knowledge point per hundred ids ("1001-1100", ...).

#include "tools/mkcourse/task_sheet.h"

#include <string>
#include <vector>

namespace mkcourse {

// The catalogue text with the lines for ids added; a question without a task text gets a stand-in text
// and a warning in warnings.
std::string WithGeneratedEntries(const std::string& catalogue, const std::vector<int>& ids, const TaskTexts& texts,
    std::vector<std::string>* warnings);

} // namespace mkcourse

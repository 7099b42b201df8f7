#pragma once
// The whole sample course: the program folder built from the course source (course_builder.h), then the
// generated questions filled in: for every question class linked into the program (RegisteredQuestionIds),
// its container db\<id>.dll made from its rule tables (in place of a hand-made one) and, where the
// course's catalogue does not list it, its catalogue entry with the task text of course/tasks.

#include "tools/mkcourse/course_builder.h"

#include <string>
#include <vector>

namespace mkcourse {

// false (with report.error) when the course cannot be built or a task sheet cannot be read; what a
// question class could not have written (its generation fault, a missing task text) goes to warnings, and
// what its screens, hints or task text leave untold (GeneratedQuestion::untold) to untold.
bool BuildCourseWithQuestions(const std::string& sourceFolder, const std::string& programFolder, BuildReport& report,
    std::vector<std::string>& warnings, std::vector<std::string>* untold = nullptr);

} // namespace mkcourse

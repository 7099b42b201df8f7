#pragma once
// The whole sample course: the program folder built from the course source (course_builder.h), then the
// generated questions filled in: for every question class linked into the program (RegisteredQuestionIds),
// its container db\<id>.dll made from its rule tables (in place of a hand-made one) and, where the
// course's catalogue does not list it, its catalogue entry with the task text of course/tasks.

#include "tools/mkcourse/course_builder.h"

#include <map>
#include <string>
#include <vector>

namespace mkcourse {

// What a generated question's container was made from: its steps, its recipe (GeneratedQuestion::recipe)
// and the digest of the container written, so that a later run can tell that the container still is what
// the class's rules generate without drawing its pictures again.
struct BuiltQuestion {
    int id { 0 };
    int steps { 0 };
    std::string recipe {};
    std::string container {};
};

// One line a question, "id<TAB>steps<TAB>recipe<TAB>container digest", and back; a line that does not
// read so is left out. With the digest of the shared packs' source the course was built from
// (SharePacksDigest), a line "share<TAB>digest" first, read back by ReadSharePacksDigest ("" when none).
std::string BuiltQuestionsText(const std::vector<BuiltQuestion>& built, const std::string& sharePacksDigest = "");
std::map<int, BuiltQuestion> ReadBuiltQuestions(const std::string& text);
std::string ReadSharePacksDigest(const std::string& text);

// false (with report.error) when the course cannot be built or a task sheet cannot be read; what a
// question class could not have written (its generation fault, a missing task text) goes to warnings,
// what its screens, hints or task text leave untold (GeneratedQuestion::untold) to untold, and what each
// container was made from to built.
bool BuildCourseWithQuestions(const std::string& sourceFolder, const std::string& programFolder, BuildReport& report,
    std::vector<std::string>& warnings, std::vector<std::string>* untold = nullptr,
    std::vector<BuiltQuestion>* built = nullptr);

} // namespace mkcourse

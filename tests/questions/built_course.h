#pragma once
// The sample course the build generated into its program folder (build/*/program/db): a question class's
// container is read from there instead of being drawn again in every test process, once its recipe (its
// pictures described, not drawn) shows that the class's rows, screen sheets and task still make it.

#include "tools/mkcourse/course_generation.h"

#include <map>
#include <string>

namespace questiontest {

// What the build made the course from (mkcourse --recipes): each class's container and the shared packs'
// source; "" when the course was built without.
const std::string& BuiltRecipes();

// What the build made each class's container from; an empty map when the course was built without.
const std::map<int, mkcourse::BuiltQuestion>& BuiltQuestions();

// The container the build generated for question id, when it was made from recipe and is still the file
// written then; else "".
std::string BuiltContainer(int id, const std::string& recipe);

// A question class's container as the course builder makes it, or why it could not be made.
struct CourseContainer {
    std::string bytes;
    std::string error; // the generation's fault; "" when none
    bool fromTheBuild { false }; // read from the program folder, not drawn here
};

// Question id's container: the build's while still current, else generated and drawn here, made once a
// test process. Call it before the test opens a question (the generation opens the class headless).
const CourseContainer& CourseContainerOf(int id);

} // namespace questiontest

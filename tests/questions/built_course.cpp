/*
 * Finds a question's container in two stages: a generation with described pictures yields the
 * recipe, and only if the recorded recipe or the file's digest disagrees is the question generated
 * again with its pictures drawn. The recipe table and finished containers live in function
 * statics, so later changes on disk go unnoticed by a running process.
 */
#include "tests/questions/built_course.h"

#include "platform/base/files.h"
#include "tools/mkcourse/container.h"
#include "tools/mkcourse/question_generator.h"

namespace questiontest {

namespace {

    std::string BuiltContainerPath(int id) { return STUDIO_PROGRAM_FOLDER "/db/" + std::to_string(id) + ".dll"; }

    CourseContainer MakeCourseContainer(int id)
    {
        const mkcourse::GeneratedQuestion described
            = mkcourse::GenerateQuestion(id, nullptr, mkcourse::Pictures::Described);
        if (!described.error.empty())
            return { "", described.error, false };
        // An empty string means no usable built file, so control falls through to drawing.
        if (std::string built = BuiltContainer(id, described.recipe); !built.empty())
            return { std::move(built), "", true };
        const mkcourse::GeneratedQuestion drawn = mkcourse::GenerateQuestion(id);
        return { mkcourse::BuildQuestionContainer(drawn.source), drawn.error, false };
    }

} // namespace

const std::string& BuiltRecipes()
{
    static const std::string recipes = ReadWholeFile(STUDIO_COURSE_RECIPES).value_or("");
    return recipes;
}

const std::map<int, mkcourse::BuiltQuestion>& BuiltQuestions()
{
    static const std::map<int, mkcourse::BuiltQuestion> built = mkcourse::ReadBuiltQuestions(BuiltRecipes());
    return built;
}

std::string BuiltContainer(int id, const std::string& recipe)
{
    auto built = BuiltQuestions().find(id);
    if (built == BuiltQuestions().end() || built->second.recipe != recipe)
        return "";
    std::string container = ReadWholeFile(BuiltContainerPath(id)).value_or("");
    // An unreadable file was read as empty, so it gives "" whichever way the digests compare.
    return mkcourse::ContentDigest(container) == built->second.container ? container : "";
}

const CourseContainer& CourseContainerOf(int id)
{
    static std::map<int, CourseContainer> made;
    auto found = made.find(id);
    // Failed results are stored too and not retried; map nodes stay put, so references returned
    // earlier survive later insertions.
    if (found == made.end())
        found = made.emplace(id, MakeCourseContainer(id)).first;
    return found->second;
}

} // namespace questiontest

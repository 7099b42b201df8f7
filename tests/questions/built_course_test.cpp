// The question tests open a class on the container the build generated for it, read from the program
// folder rather than drawn again in every test process: it must be the container the class's rules,
// screen sheets and task make now, byte for byte what drawing them here gives.

#include "platform/base/files.h"
#include "tests/questions/built_course.h"
#include "tools/mkcourse/question_generator.h"

#include <gtest/gtest.h>

namespace {

TEST(CourseContainer, IsTheOneTheBuildWroteAndTheOneDrawingTheClassGives)
{
    for (int id : { 1001, 1213, 1564 }) {
        const std::string written
            = ReadWholeFile(STUDIO_PROGRAM_FOLDER "/db/" + std::to_string(id) + ".dll").value_or("");
        ASSERT_NE(written, "") << id;
        const questiontest::CourseContainer& made = questiontest::CourseContainerOf(id);
        EXPECT_EQ(made.error, "") << id;
        EXPECT_TRUE(made.fromTheBuild) << id << ": drawn again";
        EXPECT_TRUE(made.bytes == written) << id << ": not the build's container";
        const mkcourse::GeneratedQuestion drawn = mkcourse::GenerateQuestion(id);
        EXPECT_TRUE(mkcourse::BuildQuestionContainer(drawn.source) == written) << id << ": not what drawing gives";
    }
}

// A container written from another recipe (the class or its sheet changed since the build) is not taken.
TEST(CourseContainer, OfTheBuildIsNotTakenForAnotherRecipe)
{
    const mkcourse::GeneratedQuestion described
        = mkcourse::GenerateQuestion(1213, nullptr, mkcourse::Pictures::Described);
    ASSERT_EQ(described.error, "");
    EXPECT_NE(questiontest::BuiltContainer(1213, described.recipe), "");
    std::string other = described.recipe;
    other[0] = other[0] == '0' ? '1' : '0';
    EXPECT_EQ(questiontest::BuiltContainer(1213, other), "");
    EXPECT_EQ(questiontest::BuiltContainer(1213, ""), "");
}

} // namespace

// The bank: every question class built, played with the sample data the course builder makes from its own
// rule tables, as a demonstration and as a learner, through the real input path. Until the classes land, the engine's
// and the shell's questions written as tables show that the bank is not empty.

#include "platform/base/files.h"
#include "tests/engine/bank_runner.h"
#include "tests/engine/test_questions.h"
#include "tests/shell/shell_harness.h"
#include "tests/shell/shell_questions.h"
#include "tools/mkcourse/container.h"
#include "tools/mkcourse/course_generation.h"
#include "tools/mkcourse/question_generator.h"

#include <algorithm>
#include <map>

namespace {

using namespace enginetest;

// The container of question id in the course the build generated (build/*/program/db).
std::string BuiltContainerPath(int id) { return STUDIO_PROGRAM_FOLDER "/db/" + std::to_string(id) + ".dll"; }

// What the build made each class's container from; an empty map when the course was built without.
const std::map<int, mkcourse::BuiltQuestion>& BuiltQuestions()
{
    static const std::map<int, mkcourse::BuiltQuestion> built
        = mkcourse::ReadBuiltQuestions(ReadWholeFile(STUDIO_COURSE_RECIPES).value_or(""));
    return built;
}

// What question id's screens, hints and task leave untold, one fault a line; "" when nothing.
std::string Untold(const mkcourse::GeneratedQuestion& generated)
{
    std::string faults;
    for (const std::string& fault : generated.untold)
        faults += fault + "\n";
    return faults;
}

class Bank : public BankRunner {
protected:
    Bank() { shelltest::LoadCourseSharePacks(folder, subject); }
    ~Bank() override { g_pCurKM = nullptr; }

    // "" when question id's generated demonstration plays it to its end and a learner playing its ways
    // (the demonstration's path first) passes the runner; else the first fault. A class of the bank plays
    // the container the build generated, once its recipe shows that its rules, sheets and task still make
    // that container: its pictures are described here, not drawn again.
    std::string RunGenerated(int id, QuestionMaker make = nullptr)
    {
        mkcourse::GeneratedQuestion generated
            = mkcourse::GenerateQuestion(id, make, make ? mkcourse::Pictures::Drawn : mkcourse::Pictures::Described);
        if (!generated.error.empty())
            return generated.error;
        if (!make && !generated.untold.empty())
            return Untold(generated);
        const std::string container
            = make ? mkcourse::BuildQuestionContainer(generated.source) : BuiltContainer(id, generated.recipe);
        if (container.empty())
            return "question " + std::to_string(id) + ": the course's container is not the one its rules generate";
        std::string fault = RunDemonstration(id, container, make);
        return fault.empty() ? Run(id, container, make) : fault;
    }

    // The container the build generated for question id, when it was made from recipe and is still the
    // file written then; else "".
    static std::string BuiltContainer(int id, const std::string& recipe)
    {
        auto built = BuiltQuestions().find(id);
        if (built == BuiltQuestions().end() || built->second.recipe != recipe)
            return "";
        std::string container = ReadWholeFile(BuiltContainerPath(id)).value_or("");
        return mkcourse::ContentDigest(container) == built->second.container ? container : "";
    }
};

// The bank in shards that the test command plays side by side, each of about the same weight: a class
// weighs its steps (each shown, its rows tried and its near misses, in the demonstration and in every
// round of the learner), and each class, the heaviest first, goes to the lightest shard so far, so that no
// shard is left with a run of long classes. Every class built is in exactly one shard.
constexpr int kBankShards = 16;

std::vector<int> ShardOfTheBank(int shard)
{
    std::vector<std::pair<int, int>> weighed;
    for (int id : RegisteredQuestionIds()) {
        auto built = BuiltQuestions().find(id);
        weighed.push_back({ built == BuiltQuestions().end() ? 1 : built->second.steps + 1, id });
    }
    std::sort(weighed.rbegin(), weighed.rend());
    std::vector<int> loads(kBankShards);
    std::vector<int> ids;
    for (auto [weight, id] : weighed) {
        const auto lightest = std::min_element(loads.begin(), loads.end()) - loads.begin();
        loads[size_t(lightest)] += weight;
        if (lightest == shard)
            ids.push_back(id);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

class BankShard : public Bank, public ::testing::WithParamInterface<int> { };

TEST_P(BankShard, EveryQuestionClassBuiltPlaysToItsEndWithItsGeneratedData)
{
    for (int id : ShardOfTheBank(GetParam()))
        EXPECT_EQ(RunGenerated(id), "");
}

INSTANTIATE_TEST_SUITE_P(Shards, BankShard, ::testing::Range(0, kBankShards));

// A learner who ends 1033 resting on All Programs leaves the pointer where 1036's Start menu has that
// entry: 1036's demonstration still opens Accessories and clicks Notepad.
TEST_F(Bank, ADemonstrationPlaysTheSameWhereTheLastQuestionLeftThePointer)
{
    EXPECT_EQ(RunGenerated(1036), "");
    EXPECT_EQ(RunGenerated(1033), "");
    EXPECT_EQ(RunGenerated(1036), "");
}

TEST(BankShards, TakeEveryClassBuiltOnce)
{
    std::vector<int> played;
    for (int shard = 0; shard < kBankShards; ++shard)
        for (int id : ShardOfTheBank(shard))
            played.push_back(id);
    std::sort(played.begin(), played.end());
    std::vector<int> built = RegisteredQuestionIds();
    std::sort(built.begin(), built.end());
    EXPECT_EQ(played, built);
}

TEST_F(Bank, TheEnginesAndTheShellsTableQuestionsPlayWithTheirGeneratedData)
{
    for (int id : { kMenuQuestion, kControlQuestion, kDragQuestion })
        EXPECT_EQ(RunGenerated(id, TestQuestionMaker(id)), "") << id;
    EXPECT_EQ(RunGenerated(shelltest::kStartMenuQuestion, shelltest::MakeStartMenuQuestion), "");
    EXPECT_EQ(RunGenerated(shelltest::kFolderMenuQuestion, shelltest::MakeFolderMenuQuestion), "");
}

} // namespace

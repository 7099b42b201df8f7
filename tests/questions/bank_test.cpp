// The bank: every question class built, played with the sample data the course builder makes from its own
// rule tables, as a demonstration and as a learner, through the real input path. Until the classes land, the engine's
// and the shell's questions written as tables show that the bank is not empty.

#include "tests/engine/bank_runner.h"
#include "tests/engine/test_questions.h"
#include "tests/shell/shell_harness.h"
#include "tests/shell/shell_questions.h"
#include "platform/base/files.h"
#include "tools/mkcourse/question_generator.h"

#include <algorithm>
#include <filesystem>

namespace {

using namespace enginetest;

// The container of question id in the course the build generated (build/*/program/db).
std::string BuiltContainerPath(int id) { return STUDIO_PROGRAM_FOLDER "/db/" + std::to_string(id) + ".dll"; }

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
    // (the demonstration's path first) passes the runner; else the first fault.
    std::string RunGenerated(int id, QuestionMaker make = nullptr)
    {
        mkcourse::GeneratedQuestion generated = mkcourse::GenerateQuestion(id, make);
        if (!generated.error.empty())
            return generated.error;
        if (!make && !generated.untold.empty())
            return Untold(generated);
        // The course the build generated, in another process, holds what the class generates here.
        if (!make && mkcourse::BuildQuestionContainer(generated.source) != ReadWholeFile(BuiltContainerPath(id)))
            return "question " + std::to_string(id) + ": the course's container is not the one its rules generate";
        std::string fault = RunDemonstration(id, generated.source, make);
        return fault.empty() ? Run(id, generated.source, make) : fault;
    }
};

// The bank in shards that the test command plays side by side, each of about the same weight: a class
// weighs what its generated container holds (a screen a step), and each class, the heaviest first, goes to
// the lightest shard so far, so that no shard is left with a run of long classes. Every class built is in
// exactly one shard.
constexpr int kBankShards = 16;

std::vector<int> ShardOfTheBank(int shard)
{
    std::vector<std::pair<std::uintmax_t, int>> weighed;
    for (int id : RegisteredQuestionIds()) {
        std::error_code unread;
        const std::uintmax_t size = std::filesystem::file_size(BuiltContainerPath(id), unread);
        weighed.push_back({ unread ? 1 : size + 1, id });
    }
    std::sort(weighed.rbegin(), weighed.rend());
    std::vector<std::uintmax_t> loads(kBankShards);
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

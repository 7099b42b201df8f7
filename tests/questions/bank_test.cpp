// The bank: every question class built, played with the sample data the course builder makes from its own
// rule tables, as a demonstration and as a learner, through the real input path. Until the classes land, the engine's
// and the shell's questions written as tables show that the bank is not empty.

#include "tests/engine/bank_runner.h"
#include "tests/engine/test_questions.h"
#include "tests/shell/shell_harness.h"
#include "tests/shell/shell_questions.h"
#include "tools/mkcourse/question_generator.h"

namespace {

using namespace enginetest;

// The classes whose screen sheets and task texts are not written yet: their screens, hints and tasks are
// not held to naming what to act on. Each range is taken off as its sheet is written; this list must
// shrink to empty. Every class not on it is held to it below.
// The first classes written with the kit's later rows (1310 ... 1597) come without sheets: theirs are
// written with the other classes of their sections.
constexpr std::pair<int, int> kSheetsNotYetWritten[] = {
    { 1595, 1595 },
    { 1597, 1597 },
};

bool SheetWritten(int id)
{
    for (auto [first, last] : kSheetsNotYetWritten)
        if (id >= first && id <= last)
            return false;
    return true;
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
    // (the demonstration's path first) passes the runner; else the first fault.
    std::string RunGenerated(int id, QuestionMaker make = nullptr)
    {
        mkcourse::GeneratedQuestion generated = mkcourse::GenerateQuestion(id, make);
        if (!generated.error.empty())
            return generated.error;
        if (!make && SheetWritten(id) && !generated.untold.empty())
            return Untold(generated);
        std::string fault = RunDemonstration(id, generated.source, make);
        return fault.empty() ? Run(id, generated.source, make) : fault;
    }
};

// The bank in shards of a hundred ids, so that the test command plays them side by side.
class BankShard : public Bank, public ::testing::WithParamInterface<int> { };

TEST_P(BankShard, EveryQuestionClassBuiltPlaysToItsEndWithItsGeneratedData)
{
    const int first = GetParam();
    for (int id : RegisteredQuestionIds()) {
        if (id >= first && id < first + 100) {
            EXPECT_EQ(RunGenerated(id), "");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ids, BankShard, ::testing::Range(kFirstQuestionId, kLastQuestionId + 1, 100));

TEST_F(Bank, TheEnginesAndTheShellsTableQuestionsPlayWithTheirGeneratedData)
{
    for (int id : { kMenuQuestion, kControlQuestion, kDragQuestion })
        EXPECT_EQ(RunGenerated(id, TestQuestionMaker(id)), "") << id;
    EXPECT_EQ(RunGenerated(shelltest::kStartMenuQuestion, shelltest::MakeStartMenuQuestion), "");
    EXPECT_EQ(RunGenerated(shelltest::kFolderMenuQuestion, shelltest::MakeFolderMenuQuestion), "");
}

} // namespace

// Every folder-window, toolbar, screen-saver, shortcut, Start-menu, Run and Task Manager question played
// by the bank runner along each of its ways, as a learner does, with the near misses refused.

#include "tests/engine/bank_runner.h"
#include "tests/questions/s05/sample_screens.h"
#include "tests/shell/shell_harness.h"

namespace {

class FolderTaskBankTest : public enginetest::BankRunner {
protected:
    FolderTaskBankTest() { shelltest::LoadCourseSharePacks(folder, subject); }
    ~FolderTaskBankTest() override { g_pCurKM = nullptr; }
};

TEST_F(FolderTaskBankTest, EveryQuestionPlaysToItsEndEveryWay)
{
    for (const auto& [id, ways] : s05test::kWays)
        EXPECT_EQ(Run(id, s05test::SampleScreens(ways)), "");
}

} // namespace

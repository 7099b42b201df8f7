// The shell's questions through the bank runner: their menu rows are reached through the Start menu and
// the menu bar, the way their records name.

#include "tests/engine/bank_runner.h"
#include "tests/shell/shell_harness.h"
#include "tests/shell/shell_questions.h"

namespace {

using namespace shelltest;

class ShellBankTest : public enginetest::BankRunner {
protected:
    ShellBankTest() { LoadCourseSharePacks(folder, subject); }
    ~ShellBankTest() override { g_pCurKM = nullptr; }
};

TEST_F(ShellBankTest, TheStartMenuAndMenuBarQuestionsPlayToTheirEnd)
{
    EXPECT_EQ(Run(kStartMenuQuestion, ShellQuestionSource(nullptr), MakeStartMenuQuestion), "");
    EXPECT_EQ(Run(kFolderMenuQuestion, ShellQuestionSource("我的电脑"), MakeFolderMenuQuestion), "");
}

} // namespace

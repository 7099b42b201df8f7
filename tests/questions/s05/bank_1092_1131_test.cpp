// Every folder-window, toolbar, screen-saver, shortcut, Start-menu, Run and Task Manager question played
// by the bank runner along each of its ways, as a learner does, with the near misses refused.

#include "tests/engine/bank_runner.h"
#include "tests/questions/s05/sample_screens.h"
#include "tests/shell/shell_harness.h"

namespace {

class DesktopBankTest : public enginetest::BankRunner {
protected:
    DesktopBankTest() { shelltest::LoadCourseSharePacks(folder, subject); }
    ~DesktopBankTest() override { g_pCurKM = nullptr; }
};

struct BankCase {
    int id;
    std::vector<int> ways; // hint lines of each acting step
};

const BankCase kQuestions[] {
    { 1092, { 1, 3, 1, 2 } },
    { 1093, { 1, 2, 1, 1 } },
    { 1094, { 2 } },
    { 1095, { 4 } },
    { 1096, { 1, 3, 2 } },
    { 1097, { 3 } },
    { 1098, { 3 } },
    { 1099, { 1, 3, 1, 4, 1 } },
    { 1100, { 2 } },
    { 1101, { 1, 3, 2 } },
    { 1102, { 1, 3, 2, 1, 1, 1 } },
    { 1103, { 1, 3, 2, 1, 1, 1 } },
    { 1104, { 1, 3, 2, 1, 1, 1 } },
    { 1105, { 1, 3, 1, 2, 1, 1, 1 } },
    { 1106, { 1, 3, 1, 2, 1, 1, 1, 1 } },
    { 1107, { 2, 1, 1 } },
    { 1108, { 1, 1, 1 } },
    { 1109, { 1, 1, 1 } },
    { 1110, { 1, 1, 1 } },
    { 1111, { 3, 2, 1, 1, 1 } },
    { 1112, { 1, 1, 1, 1 } },
    { 1113, { 1, 1, 1, 1 } },
    { 1114, { 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 } },
    { 1115, { 3, 2, 1, 1, 1 } },
    { 1116, { 1 } },
    { 1117, { 1 } },
    { 1118, { 1 } },
    { 1119, { 1 } },
    { 1120, { 1, 1 } },
    { 1121, { 1, 1 } },
    { 1122, { 1 } },
    { 1123, { 1 } },
    { 1124, { 1 } },
    { 1125, { 1, 1 } },
    { 1126, { 1, 1, 1 } },
    { 1127, { 1, 1, 1 } },
    { 1128, { 1, 1, 1 } },
    { 1129, { 1, 1, 1 } },
    { 1130, { 1, 1, 1, 1, 1 } },
    { 1131, { 1, 1, 1, 1, 1 } },
};

TEST_F(DesktopBankTest, EveryQuestionPlaysToItsEndEveryWay)
{
    for (const BankCase& q : kQuestions)
        EXPECT_EQ(Run(q.id, s05test::SampleScreens(q.ways)), "");
}

} // namespace

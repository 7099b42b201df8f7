// The worked example of the kit's index header, played by the bank as every class is: its generated
// demonstration to its end, then as a learner along each of its ways with the near misses of every row.

#include "tests/engine/bank_runner.h"
#include "tests/shell/shell_harness.h"

#include "questions/kit/kit.h"
#include "tools/mkcourse/question_generator.h"

namespace {

using namespace enginetest;

constexpr int kExampleId = 9510; // outside the bank's ids

CFrameMgr* MakeExample() { return new CKitExample; }

class KitExample : public BankRunner {
protected:
    KitExample() { shelltest::LoadCourseSharePacks(folder, subject); }
    ~KitExample() override { g_pCurKM = nullptr; }
};

TEST_F(KitExample, TheIndexHeadersExamplePlaysAsItsDemonstrationAndAsALearner)
{
    mkcourse::GeneratedQuestion generated = mkcourse::GenerateQuestion(kExampleId, MakeExample);
    ASSERT_EQ(generated.error, "");
    EXPECT_EQ(generated.steps, 5);
    EXPECT_EQ(RunDemonstration(kExampleId, generated.source, MakeExample), "");
    EXPECT_EQ(Run(kExampleId, generated.source, MakeExample), "");
}

TEST_F(KitExample, AConfirmWithTheBoxClearTakesTheOtherwiseRowBack)
{
    Install(kExampleId, mkcourse::GeneratedQuestionSource(kExampleId, MakeExample));
    ASSERT_TRUE(Open(kExampleId, { .make = MakeExample }));
    KeyWithMods(kAlt, VK_RETURN);
    ASSERT_EQ(Step(), 2);
    Click(310, 430); // OK, the box clear
    EXPECT_EQ(Step(), 1);
    EXPECT_EQ(MethodsDone(), "1.2");
    KeyWithMods(kAlt, VK_RETURN);
    Click(126, 306); // the box
    Click(310, 430);
    EXPECT_EQ(Step(), 3) << "the box is still ticked: OK leads on, and the row after it does not send back";
    EXPECT_EQ(MethodsDone(), "1.2 2.1");
}

} // namespace

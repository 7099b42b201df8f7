#include "tests/engine/question_harness.h"
#include "tests/engine/test_questions.h"

#include "platform/gfx/bitmap.h"

namespace enginetest {
namespace {

class PlayTest : public QuestionTest {
protected:
    void SetUp() override
    {
        for (int id : { 1001, 1002, 1003 })
            Install(id, TestQuestionSource(id));
    }
};

TEST_F(PlayTest, AQuestionPlayedToItsEndByClicksAndDeletedLeavesNothingBehind)
{
    size_t windowsBefore = host.LiveWindowCount();
    long bitmapsBefore = Bitmap::LiveCount();

    ASSERT_TRUE(Open(1001));
    EXPECT_EQ(Step(), 1);
    EXPECT_EQ(record.m_result, -1);
    Click(10, 580); // the Start button
    EXPECT_EQ(Step(), 2);
    DoubleClick(320, 320);
    EXPECT_EQ(Step(), 3);
    Click(150, 90);
    Key(VK_END);
    for (int i = 0; i < 12; ++i)
        Key(VK_BACK);
    Type("MyTest.TXT");
    Key(VK_RETURN);
    EXPECT_EQ(Step(), 4);
    EXPECT_EQ(MethodsDone(), "1.1 2.2 3.1");
    EXPECT_EQ(record.m_result, 1); // step 1 and 2 had a second way not done
    EXPECT_EQ(record.m_status, 1);
    EXPECT_EQ(owner.questionDone.size(), 1u);

    Close();
    EXPECT_EQ(host.LiveWindowCount(), windowsBefore);
    EXPECT_EQ(Bitmap::LiveCount(), bitmapsBefore);
    EXPECT_EQ(g_pCurQuestion, nullptr);
    EXPECT_EQ(g_pSimFont, nullptr);
}

} // namespace
} // namespace enginetest

/*
 * Exercises the dispatcher from question id to checker, and the global list of check points that
 * checkers fill. The fixture supplies a headless host that records message boxes, and resets the
 * shared list around each test. Ids fall into two groups here: those with no checker, and those
 * with one, some of which only show a notice.
 */
#include "checkers/check_answer.h"
#include "checkers/check_point.h"
#include "platform/host/headless/headless_host.h"

#include <gtest/gtest.h>

namespace {

class CheckAnswerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ClearCheckPoints();
        // Serves as a marker: a list still holding just this item shows that the call under test
        // neither cleared nor added anything.
        AddCheckPoint(99901, 3); // left over from an earlier check
    }
    void TearDown() override { ClearCheckPoints(); }

    HeadlessHost host;
};

TEST_F(CheckAnswerTest, AnIdWithoutACheckerAddsNothingShowsNothingAndGivesZero)
{
    // The first six ids are each one past the end of a range in the CheckerTable test below.
    for (int id : { 1010, 2025, 3006, 4029, 5007, 6007, 1000, 0, -1, 1131 }) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(HasChecker(id));
        EXPECT_EQ(CheckAnswer("/nowhere/Exam", id), 0);
        ASSERT_EQ(g_checkPoints.size(), 1u);
        EXPECT_EQ(g_checkPoints[0]->m_itemId, 99901);
    }
    EXPECT_TRUE(host.MessageBoxes().empty());
}

TEST(CheckerTable, EveryRealFileQuestionHasItsOwnChecker)
{
    const std::pair<int, int> ranges[]
        = { { 1001, 1009 }, { 2001, 2024 }, { 3001, 3005 }, { 4001, 4028 }, { 5001, 5006 }, { 6001, 6006 } };
    for (auto [first, last] : ranges) {
        for (int id = first; id <= last; ++id)
            EXPECT_TRUE(HasChecker(id)) << id;
    }
}

TEST_F(CheckAnswerTest, AQuestionAddedLateShowsItsNoticeOnceAndAddsNoItem)
{
    const int lateIds[] = { 1008, 1009, 2021, 2022, 2023, 2024, 4020, 4021, 4022, 4023, 4024, 4025, 4026, 4027 };
    for (int id : lateIds) {
        SCOPED_TRACE(id);
        // The host keeps its boxes over the whole loop, so each id is measured against the count
        // before it.
        size_t boxesBefore = host.MessageBoxes().size();
        EXPECT_TRUE(HasChecker(id));
        EXPECT_EQ(CheckAnswer("/nowhere/Exam", id), 0);
        ASSERT_EQ(host.MessageBoxes().size(), boxesBefore + 1);
        const MessageBoxRecord& box = host.MessageBoxes().back();
        EXPECT_EQ(box.text, "本题为3月27日紧急新增题目，暂无自动评分功能，请您查看“操作步骤”学习。");
        // The low four bits of the type hold the button set.
        EXPECT_EQ(box.type & 0xF, static_cast<UINT>(MB_OK));
        EXPECT_EQ(g_checkPoints.size(), 1u);
    }
}

TEST(CheckPoints, AnItemStartsFailedWithoutAMessageAndEndsPassedOrFailedAsItsTestSays)
{
    ClearCheckPoints();
    CCheckPoint* first = AddCheckPoint(100101, 2);
    CCheckPoint* second = AddCheckPoint(100102, 4);
    AddCheckPoint(100103, 1); // a test cut short
    // The pointer is used after two more items were added, so an item must stay at its address
    // while the list grows.
    PassCheckPoint(first, "新建文件夹");
    FailCheckPoint(second, "文件夹不存在");

    ASSERT_EQ(g_checkPoints.size(), 3u);
    EXPECT_EQ(g_checkPoints[0]->m_passed, 1);
    EXPECT_EQ(g_checkPoints[0]->m_message, "新建文件夹");
    EXPECT_EQ(g_checkPoints[1]->m_passed, 0);
    EXPECT_EQ(g_checkPoints[1]->m_points, 4);
    EXPECT_EQ(g_checkPoints[1]->m_message, "文件夹不存在");
    EXPECT_EQ(g_checkPoints[2]->m_itemId, 100103);
    EXPECT_EQ(g_checkPoints[2]->m_passed, 0);
    EXPECT_TRUE(g_checkPoints[2]->m_message.IsEmpty());

    ClearCheckPoints();
    EXPECT_TRUE(g_checkPoints.empty());
}

} // namespace

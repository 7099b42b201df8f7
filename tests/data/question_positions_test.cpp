#include "data/course_records.h"
#include "data/globals.h"
#include "tests/data/course_fixture.h"

namespace {

class QuestionPositionsTest : public CourseFolderTest {
protected:
    void AddRecord(int id)
    {
        g_tmList.push_back(new CTM);
        g_tmList.back()->m_nId = id;
    }
};

TEST_F(QuestionPositionsTest, LinesGiveTheOffsetsOfTheFirstRecordOfTheirId)
{
    for (int id : { 1001, 1002, 1003, 1002, 1005 })
        AddRecord(id);
    WriteProgramFile("db/tmpos.dat",
        "1001:-1,-6\r\n"
        "1002: 3, -10\r\n" // blanks before the numbers
        "1003:5\r\n" // no comma: skipped
        "1005 7,8\r\n" // no colon: skipped
        "4242:9,9\r\n" // no record
        "1003,2:4\n" // comma before colon: x after the colon, y after the comma
        "\n"
        "1005:12,13"); // last line without a line end
    Globals::loadTMPos();
    const std::pair<int, int> expected[] = { { -1, -6 }, { 3, -10 }, { 4, 2 }, { 0, 0 }, { 12, 13 } };
    for (size_t i = 0; i < g_tmList.size(); ++i) {
        EXPECT_EQ(g_tmList[i]->m_posX, expected[i].first) << i;
        EXPECT_EQ(g_tmList[i]->m_posY, expected[i].second) << i;
    }
}

TEST_F(QuestionPositionsTest, AMissingFileLeavesTheOffsetsAtZero)
{
    AddRecord(1001);
    Globals::loadTMPos();
    EXPECT_EQ(g_tmList[0]->m_posX, 0);
    EXPECT_EQ(g_tmList[0]->m_posY, 0);
}

} // namespace

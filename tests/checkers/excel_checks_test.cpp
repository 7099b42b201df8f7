/*
 * Runs the Excel answer checker on real workbooks and compares the items, texts and points it
 * records. CheckAnswer leaves its results in the global g_checkPoints, which check_results turns
 * into text lines and a score, while a HeadlessHost collects message boxes for inspection. One
 * fixture walks a table of expected results against the supplied workbooks. A second, derived from
 * it, builds a temporary answer root to try missing folders, damaged files, an absent worksheet
 * and names in another case. Check points outlive a call, so they are cleared around tests and
 * inside the loops.
 */
#include "checkers/check_answer.h"
#include "checkers/check_point.h"
#include "platform/host/headless/headless_host.h"
#include "tests/checkers/check_results.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

// The trailing slash lets a stage or a relative path be appended directly: adding "full" gives the
// answer root that is passed to CheckAnswer.
const std::string kFixtures = std::string(STUDIO_CHECKER_FIXTURES) + "/excel/";

using check_results::Score;
// Renders the recorded check points as one string, so a single comparison covers ids, points, pass
// signs, texts, order and any surplus or absent item.
std::string Items() { return check_results::ItemLines(); }

// One expected outcome. For "partial" and 4006 the plus lines carry 2 and 1 points, so the score
// is 3; the two minus lines add nothing.
struct AnswerCase {
    const char* stage; // original, partial or full: the answer root under the fixtures
    int question;
    int score;
    // Lines of item id, points, + or - and text, each ended by a newline. The id is question * 100
    // + n, so 400102 is the second item of 4001. A check that stops early has fewer lines: 4002
    // has one under "original" and three under "partial" and "full".
    const char* items;
};

// Every answer workbook as handed out, partly done and fully done (made by make_excel_fixtures.py).
const AnswerCase kAnswers[] = {
    { "original", 4001, 0,
        "400101 4 - 未按要求进行公式计算\n"
        "400102 3 - 未按要求进行数据填充\n" },
    { "original", 4002, 0, "400201 3 - 未按要求创建图表\n" },
    { "original", 4003, 0, "400301 3 - 未按要求进行自动筛选\n" },
    { "original", 4004, 0, "400401 3 - 未检测到数据透视表\n" },
    { "original", 4005, 0,
        "400501 2 - 未按要求进行公式计算\n"
        "400502 2 - 未按要求计算“数学”的平均值\n"
        "400503 2 - 未按要求进行数据填充\n" },
    { "original", 4006, 0, "400601 2 - 未按要求创建图表\n" },
    { "original", 4007, 0, "400701 2 - 未按要求按“出厂价”和“市场价”进行排序\n" },
    { "original", 4008, 0, "400801 1 - 未检测到数据透视表\n" },
    { "original", 4009, 0,
        "400901 1 - 未按要求设置标题“2014年奖金发放表”在A-E列水平跨列居中\n"
        "400902 1 - 未按要求设置第三行行高设为23磅\n"
        "400903 1 - 未按要求设置内部横线为单线\n" },
    { "original", 4010, 0,
        "401001 3 - 未按要求计算“成绩总评”列\n"
        "401002 4 - 未按要求计算“平时成绩”的总和\n" },
    { "original", 4011, 0,
        "401101 2 - 未按要求修改标题“银行存款汇总表”的格式为宋体、加粗、14磅，在A-E列水平跨列居中\n"
        "401102 1 - 未按要求设置第3行表头部分的格式为黑体，12磅\n"
        "401103 1 - 未按要求设置第4-12行数据区域的格式为宋体、10磅\n"
        "401104 1 - 未按要求设置第三行行高设为20磅\n" },
    { "original", 4012, 0, "401201 2 - 未按要求创建图表\n" },
    { "original", 4013, 0, "401301 3 - 未按要求按“计算机”和“英语”进行排序\n" },
    { "original", 4014, 0,
        "401401 1 - 未按要求将第一列的列宽设置为1.75\n"
        "401402 1 - 未按要求合并及居中B2:J2，B3:J3单元格\n"
        "401403 1 - 未按要求分别合并“月份”列中C6:C10、C11:C14、C15:C18、C19:C23、C24:C25，水平垂直居中\n"
        "401404 1 - 未按要求为“周”列中B6:B25单元格填充蓝色\n"
        "401405 1 - 未按要求为B5:J5单元格填充红色\n"
        "401406 1 - 未按要求设置内部横线为单线\n" },
    { "original", 4015, 0,
        "401501 3 - 未按要求进行学号列文本型数据填充\n"
        "401502 3 - 未按要求计算平均分\n" },
    { "original", 4016, 0,
        "401601 4 - 未按要求进行高级筛选\n"
        "401602 4 - 未按要求按“平均成绩”和“计算机”进行排序\n" },
    { "original", 4017, 0,
        "401701 1 - 未按要求在D2单元格中输入日期“2014-3-1”，并设为宋体，字号14\n"
        "401702 1 - 未按要求增加行“方圆 61  76  63”\n"
        "401703 1 - 未按要求设置A3:D3为仿宋、字号18、加粗，文字为红色，背景为绿色\n"
        "401704 2 - 未按要求设置内部横线为单线\n"
        "401705 1 - 未按要求修改工作表名\n" },
    { "original", 4018, 0,
        "401801 2 - 未按要求进行数据填充\n"
        "401802 2 - 未按要求进行公式计算\n"
        "401803 2 - 未按要求设置“应发工资”列的格式为货币样式，保留两位小数，货币符号为“￥”，负数格式为第四种\n" },
    { "original", 4019, 0,
        "401901 4 - 未按要求进行高级筛选\n"
        "401902 4 - 未检测到数据透视表\n" },
    { "original", 4028, 4,
        "402801 4 + 按要求进行高级筛选\n"
        "402802 4 - \n" },
    { "partial", 4001, 4,
        "400101 4 + 按要求进行公式计算\n"
        "400102 3 - 未按要求进行数据填充\n" },
    { "partial", 4002, 1,
        "400201 3 - 未按要求设定“库存数”系列名称\n"
        "400202 1 - 未按要求设置图表类型\n"
        "400203 1 + 按要求设置图表标题\n" },
    { "partial", 4003, 0, "400301 3 - 未按要求进行自动筛选\n" },
    { "partial", 4004, 0, "400401 3 - 未按要求设置数据透视表位置\n" },
    { "partial", 4005, 2,
        "400501 2 + 按要求进行公式计算“总分”列\n"
        "400502 2 - 未按要求计算“数学”的平均值\n"
        "400503 2 - 未按要求进行数据填充\n" },
    { "partial", 4006, 3,
        "400601 2 + 按要求设定数据源和分类轴\n"
        "400602 1 + 按要求设置图表类型\n"
        "400603 1 - 未按要求设置图表标题\n"
        "400604 1 - 未按要求设置不显示图例\n" },
    { "partial", 4007, 0, "400701 2 - 未按要求按“出厂价”和“市场价”进行排序\n" },
    { "partial", 4008, 1,
        "400801 1 + 按要求设置数据透视表\n"
        "400802 3 - 未按要求设置数据字段为“卖出票数”，或未设置为求和\n" },
    { "partial", 4009, 2,
        "400901 1 + 按要求设置标题“2014年奖金发放表”在A-E列水平跨列居中\n"
        "400902 1 + 按要求设置第三行行高设为23磅\n"
        "400903 1 - 未按要求设置内部横线为单线\n" },
    { "partial", 4010, 3,
        "401001 3 + 按要求计算“成绩总评”列\n"
        "401002 4 - 未按要求计算“期中成绩”的总和\n" },
    { "partial", 4011, 3,
        "401101 2 - 未按要求修改标题“银行存款汇总表”的格式为宋体、加粗、14磅，在A-E列水平跨列居中\n"
        "401102 1 + 按要求设置第3行表头部分的格式为黑体，12磅\n"
        "401103 1 + 按要求设置第4-12行数据区域的格式为宋体、10磅\n"
        "401104 1 + 按要求设置第三行行高设为20磅\n" },
    { "partial", 4012, 4,
        "401201 2 + 按要求设定数据源和分类轴\n"
        "401202 1 + 按要求设置图表类型\n"
        "401203 1 + 按要求设置图表标题\n"
        "401204 1 - 未按要求设置图例位置为“右上角”\n" },
    { "partial", 4013, 0, "401301 3 - 未按要求按“计算机”和“英语”进行排序\n" },
    { "partial", 4014, 2,
        "401401 1 - 未按要求将第一列的列宽设置为1.75\n"
        "401402 1 + 按要求合并及居中B2:J2，B3:J3单元格\n"
        "401403 1 - 未按要求分别合并“月份”列中C6:C10、C11:C14、C15:C18、C19:C23、C24:C25，水平垂直居中\n"
        "401404 1 - 未按要求为“周”列中B6:B25单元格填充蓝色\n"
        "401405 1 + 按要求为B5:J5单元格填充红色\n"
        "401406 1 - 未按要求设置内部横线为单线\n" },
    { "partial", 4015, 3,
        "401501 3 - 未按要求进行学号列文本型数据填充\n"
        "401502 3 + 按要求计算平均分\n" },
    { "partial", 4016, 0,
        "401601 4 - 未按要求进行高级筛选\n"
        "401602 4 - 未按要求按“平均成绩”和“计算机”进行排序\n" },
    { "partial", 4017, 5,
        "401701 1 + 按要求在D2单元格中输入日期“2014-3-1”，并设为宋体，字号14\n"
        "401702 1 - 未按要求增加行“方圆 61  76  63”\n"
        "401703 1 + 按要求设置A3:D3为仿宋、字号18、加粗，文字为红色，背景为绿色\n"
        "401704 2 + 按要求设置A3:D12单元格区域的边框和内部水平、垂直线均设为绿色细实线\n"
        "401705 1 + 按要求将Sheet2工作表名修改为mode1和将Sheet3工作表名修改为mode2\n" },
    { "partial", 4018, 4,
        "401801 2 + 按要求进行数据填充\n"
        "401802 2 + 按要求进行公式计算\n"
        "401803 2 - 未按要求设置“应发工资”列的格式为货币样式，保留两位小数，货币符号为“￥”，负数格式为第四种\n" },
    { "partial", 4019, 0,
        "401901 4 - 未按要求进行高级筛选\n"
        "401902 4 - 未按要求设置数据字段为“姓 名”，或未设置为计数\n" },
    { "partial", 4028, 4,
        "402801 4 + 按要求进行高级筛选\n"
        "402802 4 - \n" },
    { "full", 4001, 7,
        "400101 4 + 按要求进行公式计算\n"
        "400102 3 + 按要求进行数据填充\n" },
    { "full", 4002, 5,
        "400201 3 + 按要求设定数据源和分类轴\n"
        "400202 1 + 按要求设置图表类型\n"
        "400203 1 + 按要求设置图表标题\n" },
    { "full", 4003, 3, "400301 3 + 按要求进行自动筛选\n" },
    { "full", 4004, 5,
        "400401 3 + 按要求设置数据透视表\n"
        "400402 2 + 按要求设置数据透视表\n" },
    { "full", 4005, 6,
        "400501 2 + 按要求进行公式计算“总分”列\n"
        "400502 2 + 按要求计算“数学”的平均值\n"
        "400503 2 + 按要求进行数据填充\n" },
    { "full", 4006, 5,
        "400601 2 + 按要求设定数据源和分类轴\n"
        "400602 1 + 按要求设置图表类型\n"
        "400603 1 + 按要求设置图表标题\n"
        "400604 1 + 按要求设置不显示图例\n" },
    { "full", 4007, 2, "400701 2 + 按要求根据“出厂价”和“市场价”进行排序\n" },
    { "full", 4008, 4,
        "400801 1 + 按要求设置数据透视表\n"
        "400802 3 + 按要求设置数据透视表列为“影院”，数据为“卖出票数”，汇总方式为“求和”\n" },
    { "full", 4009, 3,
        "400901 1 + 按要求设置标题“2014年奖金发放表”在A-E列水平跨列居中\n"
        "400902 1 + 按要求设置第三行行高设为23磅\n"
        "400903 1 + 按要求设置第3-15行数据区域的外边框和内部水平、垂直线为单线\n" },
    { "full", 4010, 7,
        "401001 3 + 按要求计算“成绩总评”列\n"
        "401002 4 + 按要求计算“平时成绩”、“期中成绩”、“期末成绩”三列的合计\n" },
    { "full", 4011, 5,
        "401101 2 + 按要求修改标题“银行存款汇总表”的格式为宋体、加粗、14磅，在A-E列水平跨列居中\n"
        "401102 1 + 按要求设置第3行表头部分的格式为黑体，12磅\n"
        "401103 1 + 按要求设置第4-12行数据区域的格式为宋体、10磅\n"
        "401104 1 + 按要求设置第三行行高设为20磅\n" },
    { "full", 4012, 5,
        "401201 2 + 按要求设定数据源和分类轴\n"
        "401202 1 + 按要求设置图表类型\n"
        "401203 1 + 按要求设置图表标题\n"
        "401204 1 + 按要求设置图例位置为“右上角”\n" },
    { "full", 4013, 3, "401301 3 + 按要求根据“计算机”和“英语”进行排序\n" },
    { "full", 4014, 6,
        "401401 1 + 按要求将第一列的列宽设置为1.75\n"
        "401402 1 + 按要求合并及居中B2:J2，B3:J3单元格\n"
        "401403 1 + 按要求分别合并“月份”列中C6:C10、C11:C14、C15:C18、C19:C23、C24:C25，水平垂直居中\n"
        "401404 1 + 按要求为“周”列中B6:B25单元格填充蓝色\n"
        "401405 1 + 按要求为B5:J5单元格填充红色\n"
        "401406 1 + 按要求设置B5:J25单元格区域的边框和内部水平、垂直线均设为绿色细实线\n" },
    { "full", 4015, 6,
        "401501 3 + 按要求进行学号列文本型数据填充\n"
        "401502 3 + 按要求计算平均分\n" },
    { "full", 4016, 8,
        "401601 4 + 按要求进行高级筛选\n"
        "401602 4 + 按要求根据“平均成绩”和“计算机”进行排序\n" },
    { "full", 4017, 6,
        "401701 1 + 按要求在D2单元格中输入日期“2014-3-1”，并设为宋体，字号14\n"
        "401702 1 + 按要求增加行“方圆 61  76  63”\n"
        "401703 1 + 按要求设置A3:D3为仿宋、字号18、加粗，文字为红色，背景为绿色\n"
        "401704 2 + 按要求设置A3:D12单元格区域的边框和内部水平、垂直线均设为绿色细实线\n"
        "401705 1 + 按要求将Sheet2工作表名修改为mode1和将Sheet3工作表名修改为mode2\n" },
    { "full", 4018, 6,
        "401801 2 + 按要求进行数据填充\n"
        "401802 2 + 按要求进行公式计算\n"
        "401803 2 + 按要求设置“应发工资”列的格式为货币样式，保留两位小数，货币符号为“￥”，负数格式为第四种\n" },
    { "full", 4019, 8,
        "401901 4 + 按要求进行高级筛选\n"
        "401902 4 + 按要求设置数据透视表列为“部 门”，数据为“姓 名”，汇总方式为“计数”\n" },
    { "full", 4028, 4,
        "402801 4 + 按要求进行高级筛选\n"
        "402802 4 - \n" },
};

// Gives each test an empty list of check points and a host of its own. gtest builds a new fixture
// object per test, but g_checkPoints is global and would carry results over.
class ExcelChecksTest : public ::testing::Test {
protected:
    void SetUp() override { ClearCheckPoints(); }
    void TearDown() override { ClearCheckPoints(); }

    // Boxes add up while the fixture lives, so the loops that expect new ones take the count first
    // and compare the growth.
    HeadlessHost host;
};

// Uses EXPECT rather than ASSERT, so a mismatch does not stop the loop and one run reports each
// row that differs.
TEST_F(ExcelChecksTest, EachAnswerWorkbookScoresItsItemsWithTheirTextsAndPoints)
{
    for (const AnswerCase& answer : kAnswers) {
        // The rows share one test; the trace puts the stage and question, such as "partial 4006",
        // into a failure message.
        SCOPED_TRACE(std::string(answer.stage) + " " + std::to_string(answer.question));
        // Items of the previous row must not be counted into this row's text and score.
        ClearCheckPoints();
        // The return value is not the score: 0 is expected for an untouched workbook and for a
        // fully done one alike.
        EXPECT_EQ(CheckAnswer((kFixtures + answer.stage).c_str(), answer.question), 0);
        EXPECT_EQ(Items(), answer.items);
        EXPECT_EQ(Score(), answer.score);
    }
    // Wrong or unfinished answers are told through items alone, so a box from any row of the table
    // fails here.
    EXPECT_TRUE(host.MessageBoxes().empty());
}

// Adds a private answer root on disk, so a test can decide which folders and files the checker
// finds. Tests place files by paths relative to that root.
class ExcelFrameTest : public ExcelChecksTest {
protected:
    void SetUp() override
    {
        // The override replaces the base version, so the base must be called by hand or stale
        // check points would stay.
        ExcelChecksTest::SetUp();
        // The process id keeps test processes running at the same time apart. Tests within one
        // process get the same path, which is why it is emptied before and after each.
        root = fs::temp_directory_path() / ("excel-frame-" + std::to_string(::getpid()));
        // Clears what an aborted run with the same process id may have left; a path that does not
        // exist is no error.
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override
    {
        fs::remove_all(root);
        ExcelChecksTest::TearDown();
    }
    // Creates the parent folders first, since opening an output file does not create them.
    void Write(const std::string& relative, const std::string& content)
    {
        fs::create_directories((root / relative).parent_path());
        // Binary mode keeps the bytes as given. The stream is a temporary, so it is flushed and
        // closed at the end of this statement, before the checker opens the file.
        std::ofstream(root / relative, std::ios::binary) << content;
    }
    // Places a supplied workbook under a folder and name of the test's choice. copy_file throws
    // when the target exists, so a test can copy to a given path once.
    void Copy(const std::string& from, const std::string& relative)
    {
        fs::create_directories((root / relative).parent_path());
        fs::copy_file(kFixtures + from, root / relative);
    }

    fs::path root;
};

TEST_F(ExcelFrameTest, AMissingFolderGivesNoItemAndAMissingWorkbookOnlyTheFirstItem)
{
    // The root exists but holds no question folder, and then not even a failed item is recorded.
    CheckAnswer(root.c_str(), 4014);
    EXPECT_TRUE(g_checkPoints.empty());

    // With the folder present and the workbook absent, just the first of the six items of 4014 is
    // recorded. No clearing is needed in between, because the first call left nothing.
    fs::create_directories(root / "excel2003_04");
    CheckAnswer(root.c_str(), 4014);
    EXPECT_EQ(Items(), "401401 1 - 未检测到答案文件，本小节不得分\n");
    EXPECT_TRUE(host.MessageBoxes().empty());
}

TEST_F(ExcelFrameTest, AWorkbookThatCannotBeReadShowsOneBoxAndLeavesTheFirstItemFailedWithoutText)
{
    // One input is plain text, the other is binary: eight leading bytes and 600 zero bytes, 608 in
    // all. Both must end in the same way.
    const std::string damaged[] = {
        "not a compound file at all",
        std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(600, '\0'),
    };
    for (const std::string& content : damaged) {
        ClearCheckPoints();
        Write("excel2003_04/Exam2.xls", content);
        // The host still holds the box of the previous round, so growth by one is what counts.
        size_t boxes = host.MessageBoxes().size();
        CheckAnswer(root.c_str(), 4015);
        EXPECT_EQ(Items(), "401501 3 - \n");
        // ASSERT, because back() on an empty list in the next line would be undefined.
        ASSERT_EQ(host.MessageBoxes().size(), boxes + 1);
        EXPECT_FALSE(host.MessageBoxes().back().text.IsEmpty());
    }
}

// A workbook that cannot be opened is told by its name only: in a box for each check alone, and in a round
// of checks (a paper's hand-in) on the first item of every question that reads it, without a box.
TEST_F(ExcelFrameTest, AnUnreadableWorkbookIsToldInABoxAloneAndOnTheItemsOfARound)
{
    Write("excel2003_01/考试.xls", "not a compound file at all"); // read by questions 4001 to 4004
    // The same file is checked in both modes; what changes is where the reason is told, on a box
    // or on the item.
    for (bool inRound : { false, true }) {
        SCOPED_TRACE(inRound ? "in a round" : "one by one");
        size_t before = host.MessageBoxes().size();
        // The round lasts as long as this object. It is built before the four questions and
        // destroyed at the end of the iteration, so it spans them together.
        std::optional<CheckRound> round;
        if (inRound)
            round.emplace();
        // Collects the reasons from whichever place they appear, so the checks on their wording
        // serve both modes.
        std::vector<std::string> told;
        for (int question = 4001; question <= 4004; ++question) {
            ClearCheckPoints();
            CheckAnswer(root.c_str(), question);
            // The next lines index element 0, so a wrong count has to end the test here.
            ASSERT_EQ(g_checkPoints.size(), 1u);
            EXPECT_EQ(g_checkPoints[0]->m_itemId, question * 100 + 1);
            EXPECT_EQ(g_checkPoints[0]->m_passed, 0);
            if (inRound)
                told.push_back(g_checkPoints[0]->m_message.str());
            else
                EXPECT_TRUE(g_checkPoints[0]->m_message.IsEmpty());
        }
        // Starts at the count taken before the questions, so boxes from the earlier mode are not
        // collected again.
        for (size_t i = before; i < host.MessageBoxes().size(); ++i)
            told.push_back(host.MessageBoxes()[i].text.str());
        EXPECT_EQ(host.MessageBoxes().size() - before, inRound ? 0u : 4u);
        ASSERT_EQ(told.size(), 4u);
        for (const std::string& text : told) {
            // Position 0 means the text begins with this prefix; the reason after the colon is
            // left open.
            EXPECT_EQ(text.find("无法打开文件“考试.xls”："), 0u) << text;
            // The folder in which the answer lies must not appear in what the user reads.
            EXPECT_EQ(text.find(root.string()), std::string::npos) << text;
        }
    }
}

TEST_F(ExcelFrameTest, AWorkbookWithoutTheWorksheetEndsTheCheckAtTheFirstItem)
{
    // The workbook is put under the folder and name that 4009 reads, so opening works and the
    // check fails at the worksheet. The second and third items of 4009 are then not recorded.
    Copy("full/excel2003_04/Exam3.xls", "excel2003_02/考试.xls"); // "Sheet1" only; 4009 reads "Sheet5"
    CheckAnswer(root.c_str(), 4009);
    EXPECT_EQ(Items(), "400901 1 - \n");
    ASSERT_EQ(host.MessageBoxes().size(), 1u);
}

TEST_F(ExcelFrameTest, WorksheetNamesAndFileNamesAreFoundWithoutRegardToCase)
{
    // The content is copied unchanged; just the folder and file names are put in upper case.
    Copy("full/excel2003_05/exam3.xls", "EXCEL2003_05/EXAM3.XLS");
    CheckAnswer(root.c_str(), 4017);
    // Full marks as in the "full" row for 4017: 1 + 1 + 1 + 2 + 1 = 6.
    EXPECT_EQ(Score(), 6);
}

} // namespace

// The word-processor checkers over answer documents saved by an office suite (fixtures/word: for each
// question the handed-out document, a partly done and a fully done answer).

#include "checkers/check_answer.h"
#include "checkers/check_point.h"
#include "platform/host/headless/headless_host.h"
#include "tests/checkers/check_results.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// STUDIO_CHECKER_FIXTURES must be defined as a string when this file is compiled. A case's root
// name is appended to this path, so "done" leads to the folder word/done, which CheckAnswer
// receives as the answer root.
const std::string kFixtures = std::string(STUDIO_CHECKER_FIXTURES) + "/word";

// One expected check point. Expect compares it with the entry at the same position in
// g_checkPoints, so the order of a case's items matters as much as their content.
struct Item {
    // The question number followed by two digits for the place in the question: the third item of
    // 2004 is 200403.
    int id;
    // What the item is worth, not what was earned: a failed item is expected with its full points
    // too.
    int points;
    bool passed;
    // The reason shown for the item, compared as a whole text. It is empty where the check broke
    // off before it could give one.
    const char* message;
};

// One run of CheckAnswer: a question against one state of its answer. The items must be the
// complete list the run leaves behind, so a check that stops early has a shorter list than the
// done answer.
struct Case {
    int question;
    const char* root; // original, partial or done
    std::vector<Item> items;
    // With nullptr the run must show no box at all; a box that appears anyway fails the case.
    const char* box { nullptr }; // the error box the check shows, if any
};

// The check points live in the global g_checkPoints and outlast a call of CheckAnswer. They are
// cleared before and after each test, so that a test neither starts with old items nor leaves its
// own to the next.
class WordChecksTest : public ::testing::Test {
protected:
    void SetUp() override { ClearCheckPoints(); }
    void TearDown() override { ClearCheckPoints(); }

    // Runs one case and compares the items first and the boxes last. A fatal failure in here
    // leaves only this helper, not the test that called it, so the remaining cases of a table
    // still run.
    void Expect(const Case& c)
    {
        // Names the case in a failure message, for example "2004 partial", since the loops over
        // the tables all report the same source lines.
        SCOPED_TRACE(std::to_string(c.question) + " " + c.root);
        ClearCheckPoints();
        // The host keeps the boxes of earlier cases in the same test, so only the growth from this
        // count belongs to the current run.
        std::size_t boxes = host.MessageBoxes().size();
        // The result is 0 for wrong answers as well as right ones; the outcome is read from the
        // check points and not from the return value.
        EXPECT_EQ(CheckAnswer((kFixtures + "/" + c.root).c_str(), c.question), 0);
        // This has to be fatal: the loop below indexes g_checkPoints by the positions of c.items
        // and would read past its end if the run left fewer points.
        ASSERT_EQ(g_checkPoints.size(), c.items.size());
        for (std::size_t i = 0; i < c.items.size(); ++i) {
            SCOPED_TRACE(c.items[i].id);
            EXPECT_EQ(g_checkPoints[i]->m_itemId, c.items[i].id);
            EXPECT_EQ(g_checkPoints[i]->m_points, c.items[i].points);
            // m_passed is compared as a number, so a passed item must hold exactly 1 and not just
            // a value other than zero.
            EXPECT_EQ(g_checkPoints[i]->m_passed, c.items[i].passed ? 1 : 0);
            EXPECT_EQ(g_checkPoints[i]->m_message, c.items[i].message);
        }
        if (c.box) {
            // Exactly one new box is allowed. The assertion is fatal because back() needs a box to
            // read.
            ASSERT_EQ(host.MessageBoxes().size(), boxes + 1);
            EXPECT_EQ(host.MessageBoxes().back().text, c.box);
        } else {
            EXPECT_EQ(host.MessageBoxes().size(), boxes);
        }
    }

    // gtest builds a new fixture object for each test, so the host exists before SetUp, lasts
    // through TearDown and starts with a fresh list of boxes.
    HeadlessHost host;
};

// The box text for a collection member that does not exist. In the tables it goes with originals
// whose last item has failed with an empty message; the list ends at that item. For 2004 this
// leaves two items, where the done answer has five.
constexpr const char* kNoMember = "请求的集合成员不存在。";
// The message of a passed typing item, the same for each paragraph and question; only failures
// name the paragraph.
constexpr const char* kTyped = "按要求输入指定文字";

// A wrong paragraph must not stop the ones after it: 2004 partial fails its third item and still
// passes the fourth and fifth. A missing paragraph does stop the run, as the originals show with a
// box after the second item.
TEST_F(WordChecksTest, TypingQuestionsLookForEachParagraphInItsPlace)
{
    // The points of each question add up to 5, in different splits: 1 + 1 + 1 + 1 + 1 for 2004, 1
    // + 2 + 1 + 1 for 2012, 3 + 2 for 2020 and a single 5 for 2016.
    const Case cases[] = {
        { 2004, "original", { { 200401, 1, false, "第一段内容输入有误" }, { 200402, 1, false, "" } }, kNoMember },
        { 2004, "partial",
            { { 200401, 1, true, kTyped }, { 200402, 1, true, kTyped }, { 200403, 1, false, "第三段内容输入有误" },
                { 200404, 1, true, kTyped }, { 200405, 1, true, kTyped } } },
        { 2004, "done",
            { { 200401, 1, true, kTyped }, { 200402, 1, true, kTyped }, { 200403, 1, true, kTyped },
                { 200404, 1, true, kTyped }, { 200405, 1, true, kTyped } } },
        { 2008, "original", { { 200801, 1, false, "第一段内容输入有误" }, { 200802, 1, false, "" } }, kNoMember },
        { 2008, "partial",
            { { 200801, 1, true, kTyped }, { 200802, 1, false, "第二段内容输入有误" }, { 200803, 1, true, kTyped },
                { 200804, 1, true, kTyped }, { 200805, 1, true, kTyped } } },
        { 2008, "done",
            { { 200801, 1, true, kTyped }, { 200802, 1, true, kTyped }, { 200803, 1, true, kTyped },
                { 200804, 1, true, kTyped }, { 200805, 1, true, kTyped } } },
        { 2012, "original", { { 201201, 1, false, "第一段内容输入有误" }, { 201202, 2, false, "" } }, kNoMember },
        { 2012, "partial",
            { { 201201, 1, true, kTyped }, { 201202, 2, false, "第二段内容输入有误" }, { 201203, 1, true, kTyped },
                { 201204, 1, true, kTyped } } },
        { 2012, "done",
            { { 201201, 1, true, kTyped }, { 201202, 2, true, kTyped }, { 201203, 1, true, kTyped },
                { 201204, 1, true, kTyped } } },
        { 2016, "original", { { 201601, 5, false, "内容输入有误" } } },
        { 2016, "partial", { { 201601, 5, false, "内容输入有误" } } }, // full-width brackets
        { 2016, "done", { { 201601, 5, true, kTyped } } }, // text before the paragraph
        { 2020, "original", { { 202001, 3, false, "第一段内容输入有误" }, { 202002, 2, false, "" } }, kNoMember },
        { 2020, "partial", { { 202001, 3, true, kTyped }, { 202002, 2, false, "第二段内容输入有误" } } },
        { 2020, "done", { { 202001, 3, true, kTyped }, { 202002, 2, true, kTyped } } },
    };
    // Expect clears the check points itself, so the cases do not depend on their order and new
    // ones can go anywhere in the table.
    for (const Case& c : cases)
        Expect(c);
}

// Most items here are judged separately, so a partial answer mixes passes and failures: 2003
// partial earns the 3 points for the correction and loses the move and the title. An item with
// several conditions gives no part of its points: 200701 fails for the missing italics alone.
TEST_F(WordChecksTest, EditingQuestionsCountCorrectionsAndFindMovedAndNumberedParagraphs)
{
    // Shared by the four questions that ask for a moved paragraph: 2003, 2011, 2015 and 2019.
    const char* moved = "按要求完成段落移动";
    const char* notMoved = "未按要求完成段落移动";
    // The first item of all five originals fails with this message, because the handed-out text
    // still has its typing errors.
    const char* notCorrected = "未按要求完成错别字修改";
    // Two questions also ask for a second saved document. Its item can fail in two ways, and 2015
    // covers both: the original reports that no answer file was found, the partial answer that the
    // new document was not saved as required.
    const Case cases[] = {
        { 2003, "original",
            { { 200301, 3, false, notCorrected }, { 200302, 2, false, notMoved },
                { 200303, 3, false, "未设置水平居中" } } },
        { 2003, "partial",
            { { 200301, 3, true, "按要求将出现错别字的“人?考试”改成正确的“人事考试”" }, { 200302, 2, false, notMoved },
                { 200303, 3, false, "未设置水平居中" } } },
        { 2003, "done",
            { { 200301, 3, true, "按要求将出现错别字的“人?考试”改成正确的“人事考试”" }, { 200302, 2, true, moved },
                { 200303, 3, true,
                    "按要求插入空行，并在该行中输入“准考证安排”作为标题行，居中对齐，并设置为楷体，三号字" } } },
        { 2007, "original",
            { { 200701, 2, false, notCorrected }, { 200702, 1, false, "未按要求删除句子" },
                { 200703, 2, false, "未按要求插入内容" }, { 200704, 3, false, "未检测到答案文件" } } },
        { 2007, "partial",
            { { 200701, 2, false, "未按要求将字体设置为倾斜" }, { 200702, 1, true, "按要求删除句子" },
                { 200703, 2, false, "未按要求插入内容" }, { 200704, 3, false, "未检测到答案文件" } } },
        { 2007, "done",
            { { 200701, 2, true, "按要求将出现错别字的“爱滋病”改成正确的“艾滋病”，并设置为倾斜" },
                { 200702, 1, true, "按要求删除句子" }, { 200703, 2, true, "按要求插入内容" },
                { 200704, 3, true, "按要求保存新的文档" } } },
        { 2011, "original", { { 201101, 2, false, notCorrected }, { 201102, 2, false, "" } }, kNoMember },
        { 2011, "partial",
            { { 201101, 2, true, "按要求将文章中的“梳子虹构”全部改为“数字鸿沟”" },
                { 201102, 2, false, "未按要求完成修改段落内容" }, { 201103, 2, false, notMoved },
                { 201104, 1, true, "按要求插入空行，并在该行中输入“理解数字鸿沟”作为标题行" },
                { 201105, 1, false, "未按要求完成填写段落序号" } } },
        { 2011, "done",
            { { 201101, 2, true, "按要求将文章中的“梳子虹构”全部改为“数字鸿沟”" },
                { 201102, 2, true, "按要求完成修改段落内容" }, { 201103, 2, true, moved },
                { 201104, 1, true, "按要求插入空行，并在该行中输入“理解数字鸿沟”作为标题行" },
                { 201105, 1, true, "按要求完成填写段落序号" } } },
        { 2015, "original",
            { { 201501, 3, false, notCorrected }, { 201502, 2, false, notMoved },
                { 201503, 2, false, "未按要求输入标题" }, { 201504, 1, false, "未检测到答案文件" } } },
        { 2015, "partial",
            { { 201501, 3, true, "按要求将出现错别字的“沙×暴”改成正确的“沙尘暴”" }, { 201502, 2, false, notMoved },
                { 201503, 2, true, "按要求插入空行，并在该行中输入“卫星遥感预测天气”作为标题行" },
                { 201504, 1, false, "未按要求保存新的文档" } } },
        { 2015, "done",
            { { 201501, 3, true, "按要求将出现错别字的“沙×暴”改成正确的“沙尘暴”" }, { 201502, 2, true, moved },
                { 201503, 2, true, "按要求插入空行，并在该行中输入“卫星遥感预测天气”作为标题行" },
                { 201504, 1, true, "按要求保存新的文档" } } },
        { 2019, "original",
            { { 201901, 2, false, notCorrected }, { 201902, 2, false, notMoved },
                { 201903, 1, false, "未按要求输入标题" }, { 201904, 3, false, "" } },
            kNoMember },
        { 2019, "partial",
            { { 201901, 2, true, "按要求将出现错别字的“艾×病”改成正确的“艾滋病”" }, { 201902, 2, false, notMoved },
                { 201903, 1, true, "按要求插入空行，并在该行中输入“艾滋病介绍”作为标题行" },
                { 201904, 3, false, "未按要求完成填写段落序号" } } },
        { 2019, "done",
            { { 201901, 2, true, "按要求将出现错别字的“艾×病”改成正确的“艾滋病”" }, { 201902, 2, true, moved },
                { 201903, 1, true, "按要求插入空行，并在该行中输入“艾滋病介绍”作为标题行" },
                { 201904, 3, true, "按要求完成填写段落序号" } } },
    };
    for (const Case& c : cases)
        Expect(c);
}

// The first item looks for the table, and without one the list ends there with no box. Once a
// table is found, a failed item does not stop the others: 2001 partial has the wrong number of
// rows, yet passes the merge and the cell texts and earns 1 + 4 of 15 points.
TEST_F(WordChecksTest, TableQuestionsReadRowsCellsMergesBordersShadingAndSums)
{
    // Used by the originals of 2001, 2005, 2009 and 2013. The original of 2017 already passes an
    // item about the order of its data, so it is expected with all six items.
    const char* noTable = "结果文件中未找到表格";
    // A failed item reports one unmet condition, not a list. For the borders of 200105, for
    // example, the message names the width of the lower border, while the message of a pass states
    // the whole requirement.
    const Case cases[] = {
        { 2001, "original", { { 200101, 3, false, noTable } } },
        { 2001, "partial",
            { { 200101, 3, false, "表格行数错误" },
                { 200102, 1, false, "未按要求将第一行第六列的单元格拆分成2个单元格" },
                { 200103, 1, true, "按要求将第一列的二至七行合并成1个单元格" },
                { 200104, 4, true, "按要求输入文字，设置所有单元格文字的格式为水平居中且垂直居中" },
                { 200105, 6, false, "下边框线宽错误" } } },
        { 2001, "done",
            { { 200101, 3, true, "按要求插入一个7行6列的表格，并将表格整体居中" },
                { 200102, 1, true, "按要求将第一行第六列的单元格拆分成2个单元格" },
                { 200103, 1, true, "按要求将第一列的二至七行合并成1个单元格" },
                { 200104, 4, true, "按要求输入文字，设置所有单元格文字的格式为水平居中且垂直居中" },
                { 200105, 6, true,
                    "按要求设置表格外边框线上下为2.25磅粗线，左边无边框线；将第一行和第二行之间的横线设置为2.25磅粗线；"
                    "内部横竖线为0.75磅细线" } } },
        { 2005, "original", { { 200501, 3, false, noTable } } },
        { 2005, "partial",
            { { 200501, 3, true, "按要求插入一个6行6列的表格，并将表格整体居中" },
                { 200502, 2, true, "按要求将将1至6行的行高设为0.6厘米，1至6列的列宽设为2厘米" },
                { 200503, 1, true, "按要求将第六列的一至五行合并成1个单元格" },
                { 200504, 2, true, "按要求输入文字，设置所有单元格文字的格式为水平居中且垂直居中" },
                { 200505, 2, false, "未检测到域" }, { 200506, 5, false, "外边框线型错误" } } },
        { 2005, "done",
            { { 200501, 3, true, "按要求插入一个6行6列的表格，并将表格整体居中" },
                { 200502, 2, true, "按要求将将1至6行的行高设为0.6厘米，1至6列的列宽设为2厘米" },
                { 200503, 1, true, "按要求将第六列的一至五行合并成1个单元格" },
                { 200504, 2, true, "按要求输入文字，设置所有单元格文字的格式为水平居中且垂直居中" },
                // The office suite that made the fixture shows this sum field's result as 0 (it evaluates the
                // formula over the cells as texts), so the result test fails while the field is found.
                { 200505, 2, false, "未按要求完成求和计算" },
                { 200506, 5, true,
                    "按要求设置设置表格外边框线为红色双线；将第一列和第二列之间的竖线设置为红色双线；内部横竖线为0."
                    "5磅单细线" } } },
        { 2009, "original", { { 200901, 2, false, noTable } } },
        { 2009, "partial",
            { { 200901, 2, true, "按要求插入一个6行6列的表格" },
                { 200902, 3, false, "未按要求设置表格1至5行的行高为0.8厘米、第六行行高为2厘米，各列的列宽为2.2厘米" },
                { 200903, 1, false, "未按要求将表格的第6行的二至七列合并成1个单元格" },
                { 200904, 1, true, "按要求在指定单元格输入文字" },
                { 200905, 2, true, "设置所有单元格文字的格式为水平居中且垂直居中" },
                { 200906, 4, false, "外边框线型错误" }, { 200907, 2, false, "未按要求设置表格单元格颜色" } } },
        { 2009, "done",
            { { 200901, 2, true, "按要求插入一个6行6列的表格" },
                { 200902, 3, true,
                    "按要求将表格整体居中，设置表格1至5行的行高为0.8厘米、第六行行高为2厘米，各列的列宽为2.2厘米" },
                { 200903, 1, true, "将表格的第6行的二至七列合并成1个单元格" },
                { 200904, 1, true, "按要求在指定单元格输入文字" },
                { 200905, 2, true, "设置所有单元格文字的格式为水平居中且垂直居中" },
                { 200906, 4, true, "按要求设置设置表格的外边框为绿色0.5磅双线，内部横竖线为0.5磅单细线" },
                { 200907, 2, true, "按要求设置表格单元格颜色" } } },
        { 2013, "original", { { 201301, 2, false, noTable } } },
        { 2013, "partial",
            { { 201301, 2, true, "将文本转换成一个11行4列的表格" },
                { 201302, 5, true,
                    "按要求设置第1行行高固定值2厘米，其余各行行高均为最小值0.3厘米，第1列4厘米，其余各列宽1.8厘米" },
                { 201303, 4, true, "按要求设置表格边框和内部线" }, { 201304, 2, false, "未按要求设置表格水平居中对齐" },
                { 201305, 2, false, "未按要求为数字数据区域填充黄色底纹" } } },
        { 2013, "done",
            { { 201301, 2, true, "将文本转换成一个11行4列的表格" },
                { 201302, 5, true,
                    "按要求设置第1行行高固定值2厘米，其余各行行高均为最小值0.3厘米，第1列4厘米，其余各列宽1.8厘米" },
                { 201303, 4, true, "按要求设置表格边框和内部线" },
                { 201304, 2, true, "按要求设置表格水平居中对齐，表内文字数据中部居中，数字数据中部居右对齐" },
                { 201305, 2, true, "按要求为数字数据区域填充黄色底纹" } } },
        { 2017, "original", // the unmerged header puts course codes in cells 15, 22, ...: no increase
            { { 201701, 3, false, "未设置水平居中" }, { 201702, 1, false, "未按要求进行单元格合并" },
                { 201703, 2, true, "按要求以总计数据为关键字排降序" },
                { 201704, 3, false, "未按要求计算学分的总和及总计的总和" },
                { 201705, 4, false, "未按要求设置表格线，外边框粗线红色3磅，内部细线绿色1磅" },
                { 201706, 2, false, "未按要求设置表格水平居中对齐，表内数据中部居中" } } },
        { 2017, "partial",
            { { 201701, 3, true, "按要求将标题设置成蓝色、黑体、二号字，居中" },
                { 201702, 1, true, "按要求进行单元格合并" }, { 201703, 2, false, "未按要求以总计数据为关键字排降序" },
                { 201704, 3, false, "未按要求计算学分的总和及总计的总和" },
                { 201705, 4, false, "未按要求设置表格线，外边框粗线红色3磅，内部细线绿色1磅" },
                { 201706, 2, false, "未按要求设置表格水平居中对齐，表内数据中部居中" } } },
        { 2017, "done",
            { { 201701, 3, true, "按要求将标题设置成蓝色、黑体、二号字，居中" },
                { 201702, 1, true, "按要求进行单元格合并" }, { 201703, 2, true, "按要求以总计数据为关键字排降序" },
                { 201704, 3, true, "按要求计算学分的总和及总计的总和" },
                { 201705, 4, true, "按要求设置表格线，外边框粗线红色3磅，内部细线绿色1磅" },
                { 201706, 2, true, "按要求设置表格水平居中对齐，表内数据中部居中" } } },
    };
    // The cases of a question are separate runs over separate folders; none builds on the result
    // of the one before.
    for (const Case& c : cases)
        Expect(c);
}

// No case here stops early: each question has the same number of items for the original, the
// partial and the done answer, and none shows a box. A missing text box or picture is an ordinary
// failed item, unlike the missing paragraphs of the typing questions.
TEST_F(WordChecksTest, LayoutQuestionsReadPageSetupHeadersFootersParagraphFormatsAndShapes)
{
    // The message of a passed text box, shared by the done answers of 2002, 2006 and 2014.
    const char* box = "按要求插入文本框";
    // The message of a failed item changes with the first condition still unmet. The title item
    // 200203 reports the missing centring for the original and the missing italics for the partial
    // answer. A new case must therefore name the condition its document really stops at.
    const Case cases[] = {
        { 2002, "original",
            { { 200201, 2, false, "页脚设置内容错误" }, { 200202, 1, false, "未按要求在页眉位置插入页码" },
                { 200203, 2, false, "未设置水平居中" }, { 200204, 3, false, "未设置首行缩进2字符" },
                { 200205, 4, false, "未按要求添加文本框" } } },
        { 2002, "partial",
            { { 200201, 2, true, "按要求设置页面为：纸型为B5或B5(JIS)纸；插入页脚，文字为“考试大纲”，宋体、五号字" },
                { 200202, 1, true, "按要求在页眉位置插入页码，水平居左" }, { 200203, 2, false, "未设置字体为斜体" },
                { 200204, 3, true,
                    "按要求将标题行除外的所有正文段落设置为首行缩进2字符，行距设为1.5倍行距，对齐方式为左对齐" },
                { 200205, 4, false, "未按要求添加文本框" } } },
        { 2002, "done",
            { { 200201, 2, true, "按要求设置页面为：纸型为B5或B5(JIS)纸；插入页脚，文字为“考试大纲”，宋体、五号字" },
                { 200202, 1, true, "按要求在页眉位置插入页码，水平居左" },
                { 200203, 2, true,
                    "按要求将文档的第一行“考试大纲”作为标题，水平居中，黑体二号字，倾斜，字体颜色为蓝色" },
                { 200204, 3, true,
                    "按要求将标题行除外的所有正文段落设置为首行缩进2字符，行距设为1.5倍行距，对齐方式为左对齐" },
                { 200205, 4, true, box } } },
        { 2006, "original",
            { { 200601, 2, false, "页眉设置内容错误" }, { 200602, 1, false, "未按要求在页脚位置插入页码" },
                { 200603, 2, false, "未设置水平居中" }, { 200604, 3, false, "未设置首行缩进2字符" },
                { 200605, 1, false, "未按要求将正文的2至3段分为两栏" }, { 200606, 3, false, "未按要求添加文本框" } } },
        { 2006, "partial",
            { { 200601, 2, true, "按要求设置页面为：纸型为A4纸；插入页脚，文字为“Quendra介绍”，仿宋体，水平居右" },
                { 200602, 1, false, "未按要求在页脚位置插入页码" },
                { 200603, 2, true, "按要求将文档的第一行“Quendra简介”作为标题，水平居中，楷体三号字，加粗" },
                { 200604, 3, false, "未设置首行缩进2字符" }, { 200605, 1, false, "未按要求将正文的2至3段分为两栏" },
                { 200606, 3, false, "未按要求添加文本框" } } },
        { 2006, "done",
            { { 200601, 2, true, "按要求设置页面为：纸型为A4纸；插入页脚，文字为“Quendra介绍”，仿宋体，水平居右" },
                { 200602, 1, true, "按要求在页脚位置插入页码，水平居中" },
                { 200603, 2, true, "按要求将文档的第一行“Quendra简介”作为标题，水平居中，楷体三号字，加粗" },
                { 200604, 3, true,
                    "按要求将标题行除外的所有正文段落设置为首行缩进2字符，行距设为1."
                    "5倍行距，对齐方式为左对齐，段前间距0.25行" },
                { 200605, 1, true, "按要求将正文的2至3段分为两栏" }, { 200606, 3, true, box } } },
        { 2010, "original",
            { { 201001, 2, false, "纸张大小错误" }, { 201002, 2, false, "未设置水平居中" },
                { 201003, 3, false, "未设置对齐方式为两端对齐" },
                { 201004, 2, false, "未按要求将第三段文字设置为楷体" }, { 201005, 3, false, "未按要求添加文本框" } } },
        { 2010, "partial",
            { { 201001, 2, true, "按要求设置页面为：B5或B5(JIS)纸，页边距上、下各为1.5厘米，左、右各为1.2厘米" },
                { 201002, 2, false, "未设置字体为斜体" },
                // paragraph 3 in 14 pt: its 24 pt hanging indent is less than 2 of its characters
                { 201003, 3, false, "未设置悬挂缩进2字符" }, { 201004, 2, false, "未按要求将第三段文字设置为小四号" },
                { 201005, 3, false, "未按要求添加文本框" } } },
        { 2010, "done",
            { { 201001, 2, true, "按要求设置页面为：B5或B5(JIS)纸，页边距上、下各为1.5厘米，左、右各为1.2厘米" },
                { 201002, 2, true,
                    "按要求将文档的第一行“大海里的核燃料”作为标题，水平居中，黑体三号字，倾斜，字体颜色为蓝色" },
                { 201003, 3, true,
                    "按要求将标题行除外的所有正文段落设置为悬挂缩进2字符，行距设为固定值15磅，对齐方式为两端对齐，段前"
                    "和段后间距为0.5" },
                { 201004, 2, true, "按要求将第三段文字设置为楷体、小四号" },
                // The office suite keeps no wrapping distance in this format: 1 cm above and below is lost.
                { 201005, 3, false, "未按要求设置文字环绕方式为“上下型”，距正文上1厘米，下1厘米" } } },
        { 2014, "original",
            { { 201401, 2, false, "页边距格式错误" }, { 201402, 2, false, "未设置水平居中" },
                { 201403, 3, false, "未设置首行缩进2字符" }, { 201404, 2, false, "未按要求将第三段文字设置为楷体" },
                { 201405, 3, false, "未按要求添加文本框" } } },
        { 2014, "partial",
            { { 201401, 2, false, "页边距格式错误" },
                { 201402, 2, true,
                    "按要求将文档的第一行“从仿生人到虚拟人”作为标题，水平居中，黑体三号字，倾斜，字体颜色为红色" },
                { 201403, 3, true,
                    "按要求将标题行除外的所有正文段落设置如下：首行缩进2字符，行距设为固定值、16磅，对齐方式为左对齐，"
                    "左缩进1.5字符，段前距1行" },
                { 201404, 2, false, "未按要求将第三段文字设置为楷体" },
                { 201405, 3, false, "未按要求设置填充颜色为蓝色" } } },
        { 2014, "done",
            { { 201401, 2, true, "按要求设置页面为：A4纸，页边距上、下各为2.5厘米，左、右各为1.75厘米" },
                { 201402, 2, true,
                    "按要求将文档的第一行“从仿生人到虚拟人”作为标题，水平居中，黑体三号字，倾斜，字体颜色为红色" },
                { 201403, 3, true,
                    "按要求将标题行除外的所有正文段落设置如下：首行缩进2字符，行距设为固定值、16磅，对齐方式为左对齐，"
                    "左缩进1.5字符，段前距1行" },
                { 201404, 2, true, "按要求将第五段文字设置为楷体" }, { 201405, 3, true, box } } },
        { 2018, "original",
            { { 201801, 2, false, "纸张大小错误" }, { 201802, 2, false, "未设置水平居中" },
                { 201803, 3, false, "未设置悬挂缩进2字符" }, { 201804, 2, false, "页眉设置内容错误" },
                { 201805, 3, false, "未按要求插入图片" } } },
        { 2018, "partial",
            { { 201801, 2, true, "按要求设置页面为：B5纸，页边距上、下各为2.3厘米，左、右各为1.7厘米" },
                { 201802, 2, true,
                    "按要求将文档的第一行“考试通知”作为标题，水平居中，黑体三号字，加粗，字体颜色为蓝色" },
                { 201803, 3, false, "未设置行距设为两倍行距" },
                { 201804, 2, true, "按要求插入页眉为“考试通知”，页眉居中" },
                { 201805, 3, false, "未按要求插入图片" } } },
        { 2018, "done",
            { { 201801, 2, true, "按要求设置页面为：B5纸，页边距上、下各为2.3厘米，左、右各为1.7厘米" },
                { 201802, 2, true,
                    "按要求将文档的第一行“考试通知”作为标题，水平居中，黑体三号字，加粗，字体颜色为蓝色" },
                { 201803, 3, true,
                    "按要求将标题行除外的所有正文段落设置为悬挂缩进2字符，行距设为两倍行距，对齐方式为左对齐，左缩进1."
                    "5字符，段前距1行" },
                { 201804, 2, true, "按要求插入页眉为“考试通知”，页眉居中" },
                // The office suite keeps no wrapping distance in this format: 0.3 cm above and below is lost.
                { 201805, 3, false, "未按要求设置距正文上下分别为0.3cm" } } },
    };
    for (const Case& c : cases)
        Expect(c);
}

// Adds up whole questions where the tables above compare single items, so a change to the points
// of an item shows here even if its table was changed along with it. All twenty questions from
// 2001 to 2020 are listed once, with the points their done fixture earns.
TEST_F(WordChecksTest, EveryFullyDoneAnswerEarnsTheQuestionsPoints)
{
    // The points of a question in each group of four: 15, 12, 8, 5 (2005: see its sum above).
    const std::pair<int, int> totals[] = { { 2001, 15 }, { 2005, 13 }, { 2009, 15 }, { 2002, 12 }, { 2006, 12 },
        { 2010, 9 }, { 2014, 12 }, { 2018, 9 }, { 2013, 15 }, { 2017, 15 }, { 2003, 8 }, { 2004, 5 }, { 2007, 8 },
        { 2008, 5 }, { 2011, 8 }, { 2012, 5 }, { 2015, 8 }, { 2016, 5 }, { 2019, 8 }, { 2020, 5 } };
    // total is what the fixture earns and not always what the question is worth: 2005 is listed
    // with 13 of 15, and 2010 and 2018 with 9 of 12.
    for (auto [question, total] : totals) {
        SCOPED_TRACE(question);
        // Without this the points of the question before would be counted in both sums.
        ClearCheckPoints();
        CheckAnswer((kFixtures + "/done").c_str(), question);
        // The sum over all items, passed or not, which gives the question's worth as long as the
        // check ran to its end.
        int all = 0;
        for (const auto& point : g_checkPoints)
            all += point->m_points;
        int earned = check_results::Score();
        // The full worth must be spelled out for the three questions whose fixture loses points:
        // 15 for 2005, 12 for 2010 and 2018. For the others worth and earned points are the same
        // number, so total serves for both.
        EXPECT_EQ(all, question == 2005 ? 15 : question == 2010 || question == 2018 ? 12 : total);
        EXPECT_EQ(earned, total);
    }
}

// Covers the steps before any item is judged. The three situations leave different traces: no
// folder gives no item, a missing document gives the first item with a reason, and an unreadable
// document gives the first item without a reason but with a box.
TEST_F(WordChecksTest, TheFrameStopsAtAMissingFolderAMissingDocumentAndAnUnreadableOne)
{
    // The process id keeps test processes that run at the same time out of each other's folders.
    fs::path root = fs::temp_directory_path() / ("word_frame_" + std::to_string(::getpid()));
    // A fatal assertion below leaves the test before the last remove_all, so a folder may remain
    // from a run with the same process id. Removing a path that does not exist is not an error.
    fs::remove_all(root);
    fs::create_directories(root);
    // No answer folder: no item.
    EXPECT_EQ(CheckAnswer(root.c_str(), 2004), 0);
    // An empty list is different from a failed item: with no folder the question counts as not
    // attempted, and not even its first item is recorded.
    EXPECT_TRUE(g_checkPoints.empty());

    // The folder without the document: the first item alone, failed.
    fs::create_directories(root / "word2003_01");
    // No clearing is needed before this call, since the one above must have left the list empty.
    CheckAnswer(root.c_str(), 2003);
    // Fatal, because the lines below read the first element.
    ASSERT_EQ(g_checkPoints.size(), 1u);
    EXPECT_EQ(g_checkPoints[0]->m_itemId, 200301);
    EXPECT_EQ(g_checkPoints[0]->m_points, 3);
    EXPECT_EQ(g_checkPoints[0]->m_passed, 0);
    // The reason is in the item itself here, while an unreadable document leaves it empty and puts
    // the explanation in a box.
    EXPECT_EQ(g_checkPoints[0]->m_message, "未检测到答案文件");

    // A document that is not one (damaged, or another format under the name): one box, the first item
    // failed without a reason, nothing else.
    for (const std::string& bytes : { std::string("not a document"), std::string(4096, '\xD0') }) {
        // The stream is a temporary, so the file is written and closed at the end of this
        // statement, before CheckAnswer opens it. The second round replaces the content of the
        // first, and binary mode keeps the bytes as they are.
        std::ofstream(root / "word2003_01" / "word1_C.doc", std::ios::binary) << bytes;
        // The item from the run before must go, or the count of one below would not hold.
        ClearCheckPoints();
        // Counted anew in each round, because the box of the first round is still in the host's
        // list during the second.
        std::size_t boxes = host.MessageBoxes().size();
        CheckAnswer(root.c_str(), 2003);
        // One item shows that the run ended at the document: a full run of 2003 leaves three.
        ASSERT_EQ(g_checkPoints.size(), 1u);
        EXPECT_EQ(g_checkPoints[0]->m_passed, 0);
        EXPECT_EQ(g_checkPoints[0]->m_message, "");
        ASSERT_EQ(host.MessageBoxes().size(), boxes + 1);
        EXPECT_EQ(host.MessageBoxes().back().text, "无法打开答案文件，文件可能已损坏、加密或不是Word 97-2003文档。");
    }
    fs::remove_all(root);
}

} // namespace

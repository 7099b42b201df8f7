/*
 * Checks the judging of FoxPro answers with tables, indexes and query files generated on the spot.
 * Each question has a finished set of files that is expected to score 6. Most tests write that set
 * into a temporary folder, replace or remove a file, run the check and look at the item concerned.
 * Results come back keyed by item number, as a pair of pass flag and text, and a HeadlessHost
 * collects the message boxes. The finished set has to be written before the altered file, or it
 * would overwrite the case under test.
 */
#include "checkers/check_answer.h"
#include "checkers/check_point.h"
#include "platform/host/headless/headless_host.h"
#include "tests/checkers/check_results.h"
#include "tests/checkers/dbf_writer.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace {

using test_dbf::FieldDef;
using test_dbf::Row;

// Columns are given as name, type letter, width and, for some numeric ones, decimals. Rows written
// with this list must supply their texts in the same order.
const std::vector<FieldDef> kWriteB
    = { { "产品大类", 'C', 10 }, { "产品编号", 'C', 10 }, { "产品名称", 'C', 20 }, { "零售价", 'N', 10, 2 } };
const std::vector<FieldDef> kCopyB
    = { { "企业编号", 'C', 4 }, { "企业名称", 'C', 20 }, { "男性职工", 'N', 5 }, { "女性职工", 'N', 5 } };
// The total has one decimal, which lets a case store 45.9 and see how it is compared.
const std::vector<FieldDef> kFoxB = { { "企业编号", 'C', 4 }, { "总人数", 'N', 6, 1 } };
const std::vector<FieldDef> kRecB
    = { { "班级号", 'C', 8 }, { "班级名称", 'C', 12 }, { "班主任", 'C', 8 }, { "班级人数", 'N', 3 } };
const std::vector<FieldDef> kGenB
    = { { "业务号", 'C', 4 }, { "服务日期", 'D', 8 }, { "项目代号", 'C', 6 }, { "代理人", 'C', 8 } };
const std::vector<FieldDef> kRecC
    = { { "流水号", 'C', 6 }, { "处理日期", 'D', 8 }, { "项目代号", 'C', 6 }, { "经办人", 'C', 8 } };
const std::vector<FieldDef> kCmdC = { { "应交学费", 'N', 8, 2 }, { "已交学费", 'N', 8, 2 }, { "未交学费", 'N', 8, 2 } };

// Builds one kCopyB row per key with filler in the other columns: "9" gives "9", "企业9", "10",
// "20". Rows keep the order of the keys, and no keys give no rows.
std::vector<Row> Keys(std::vector<std::string> keys)
{
    std::vector<Row> rows;
    for (const std::string& key : keys)
        rows.push_back({ { key, "企业" + key, "10", "20" } });
    return rows;
}

// Builds one kGenB row per key with a fixed date and agent. The project number applies to the
// whole call, so a table with mixed projects is put together from several calls.
std::vector<Row> Business(std::vector<std::string> keys, std::string project = "4120")
{
    std::vector<Row> rows;
    for (const std::string& key : keys)
        rows.push_back({ { key, "20070518", project, "赵六" } });
    return rows;
}

// The second row is the one that earns the item. Its values are wrapped in extra characters, a
// leading blank, "LQ1600A" and "新款超薄彩电", to show that longer texts around the wanted ones still
// count. The first row shows that other records do no harm.
const std::vector<Row> kWriteBDone = {
    { { "食品类", "SP0001", "饼干", "12.50" } },
    { { " 家电类", "LQ1600A", "新款超薄彩电", "3580.50" } },
};

// Puts each total into a row of its own behind a constant key. Totals are texts, so an empty
// string stands for a value that was not computed.
std::vector<Row> TotalsRows(std::vector<std::string> totals)
{
    std::vector<Row> rows;
    for (const std::string& total : totals)
        rows.push_back({ { "1", total } });
    return rows;
}
// The order matters to the tests: a shorter list passes when it agrees with these from the start,
// while "93", "46" fails at the second row.
const std::vector<std::string> kTotals = { "93", "45", "47", "175", "124", "160", "22", "82", "69", "63" };

// Four lines, each but the last continued by a semicolon. The literal is UTF-8 and must go through
// WriteText or Utf8ToGbkLossy, since the same query saved unconverted is expected to fail.
const char* const kQueryDone = "SELECT Foxb.企业编号, Foxb.企业名称, Foxb.女性职工;\r\n"
                               "FROM foxb;\r\n"
                               "WHERE Foxb.女性职工 <= 50;\r\n"
                               "ORDER BY Foxb.女性职工\r\n";

// Holds the temporary answer root and the helpers that fill it. Tests here rewrite files for the
// same question many times, so each case begins by restoring the finished set.
class FoxProChecksTest : public ::testing::Test {
protected:
    void SetUp() override { ClearCheckPoints(); }
    void TearDown() override { ClearCheckPoints(); }

    // Maps a question to its folder: 6001 gives vfor_01/KSTK. The zero is fixed text, so this form
    // fits 6001 to 6009.
    void Write(int question, const std::string& name, const std::string& bytes)
    {
        root.Write("vfor_0" + std::to_string(question - 6000) + "/KSTK/" + name, bytes);
    }
    // For text files: converts to the GBK encoding the query check expects. Binary tables and
    // indexes go straight to Write.
    void WriteText(int question, const std::string& name, const std::string& utf8)
    {
        Write(question, name, Utf8ToGbkLossy(utf8));
    }
    // Builds the same path as Write. Removing a file that is not there is no error.
    void Remove(int question, const std::string& name)
    {
        std::filesystem::remove(root / ("vfor_0" + std::to_string(question - 6000) + "/KSTK/" + name));
    }

    // Writes the files for full marks. Called again, it undoes what the previous case changed.
    // Questions without a branch, such as 6006, get no files.
    void WriteDone(int question)
    {
        switch (question) {
        case 6001:
            Write(6001, "WriteB.DBF", test_dbf::Table(kWriteB, kWriteBDone));
            // The keys are out of order on purpose: a copied table passes whatever the order of
            // its records.
            Write(6001, "CopyB.DBF", test_dbf::Table(kCopyB, Keys({ "9", "1", "8", "2", "6", "5" })));
            Write(6001, "IndexB.CDX", test_dbf::IndexFile("NUMBER", "男性职工"));
            break;
        case 6002:
            // No records are needed, because this item looks at the structure alone.
            Write(6002, "STRUB.DBF", test_dbf::Table(Structure(6002), {}));
            Write(6002, "FoxB.DBF", test_dbf::Table(kFoxB, TotalsRows(kTotals)));
            Write(6002, "FoxB.CDX", test_dbf::IndexFile("ZHIGONG", "男性职工"));
            WriteText(6002, "tb.qpr", kQueryDone);
            break;
        case 6003:
            Write(6003, "STRUB.DBF", test_dbf::Table(Structure(6003), {}));
            // The wanted class is the second record, so a check that stopped at the first would
            // fail.
            Write(6003, "RECB.DBF",
                test_dbf::Table(kRecB,
                    { { { "980101", "一年级一班", "孙红", "38" } }, { { "980107", "四年级二班", "李明", "41" } } }));
            Write(6003, "GENB.DBF", test_dbf::Table(kGenB, Business({ "0010", "0003", "0007", "0002" })));
            break;
        case 6004:
            Write(6004, "STRUC.DBF", test_dbf::Table(Structure(6004), {}));
            Write(6004, "RECC.DBF", test_dbf::Table(kRecC, { { { "000011", "20070518", "3175", "王芳" } } }));
            // The third fee is the first less the second: 3000.00 - 1200.50 = 1799.50, and 2500 -
            // 2500 = 0.
            Write(6004, "CMDC.DBF",
                test_dbf::Table(kCmdC, { { { "3000.00", "1200.50", "1799.50" } }, { { "2500", "2500", "0" } } }));
            break;
        case 6005:
            Write(6005, "STRUB.DBF", test_dbf::Table(Structure(6005), {}));
            Write(6005, "RECB.DBF", test_dbf::Table(kRecB, { { { "070105", "五年级三班", "张华", "50" } } }));
            Write(6005, "GENB.DBF", test_dbf::Table(kGenB, Business({ "0006", "0001", "0009", "0004" })));
            break;
        }
    }

    // The expected columns of the structure item. The default branch serves 6005, and a new
    // question would fall into it too unless given its own case.
    static std::vector<FieldDef> Structure(int question)
    {
        switch (question) {
        case 6002:
            return { { "产品编号", 'C', 12 }, { "产品名称", 'C', 20 }, { "生产日期", 'D', 8 },
                { "合格率", 'N', 6, 2 } };
        case 6003:
            return { { "姓名", 'C', 10 }, { "工作日期", 'D', 8 }, { "是否党员", 'L', 1 }, { "基本工资", 'N', 8, 2 } };
        case 6004:
            return { { "姓名", 'C', 10 }, { "入学日期", 'D', 8 }, { "是否走读", 'L', 1 }, { "学费", 'N', 8, 2 } };
        default:
            return { { "姓名", 'C', 12 }, { "工作日期", 'D', 8 }, { "是否结婚", 'L', 1 }, { "基本工资", 'N', 8, 2 } };
        }
    }

    // Runs one question against the temporary root. A check that finds its folder is expected to
    // return -1 here, a missing folder 0. Items are keyed from 1, so items[2] is the second item.
    // Callers do not clear check points themselves and count on seeing those of the latest
    // question.
    check_results::Items Check(int question, int expectedResult = -1)
    {
        return check_results::Check(root.path(), question, expectedResult);
    }
    static int Score() { return check_results::Score(); }

    HeadlessHost host;
    TempFolder root;
};

TEST_F(FoxProChecksTest, EveryFinishedAnswerScoresSixWithItsItemsInOrder)
{
    // Texts stand in item order. 6002 has four items and the others three, yet each question adds
    // up to 6 points.
    const std::map<int, std::vector<std::string>> passTexts = {
        { 6001, { "按要求追加记录", "按要求复制记录", "按要求创建索引" } },
        { 6002, { "按要求创建数据表", "按要求计算列", "按要求创建索引", "按要求创建查询" } },
        { 6003, { "按要求创建数据表", "按要求追加记录", "按要求复制记录" } },
        { 6004, { "按要求创建数据表", "按要求追加记录", "按要求计算“未交学费”列" } },
        { 6005, { "按要求创建数据表", "按要求追加记录", "按要求复制记录" } },
    };
    for (const auto& [question, texts] : passTexts) {
        SCOPED_TRACE(question);
        WriteDone(question);
        Check(question);
        // ASSERT, because the loop below indexes g_checkPoints up to the number of texts.
        ASSERT_EQ(g_checkPoints.size(), texts.size());
        for (size_t i = 0; i < texts.size(); ++i) {
            // For question 6002 and i = 3 this is 600200 + 3 + 1 = 600204.
            EXPECT_EQ(g_checkPoints[i]->m_itemId, question * 100 + int(i) + 1);
            EXPECT_EQ(g_checkPoints[i]->m_message, texts[i].c_str());
        }
        EXPECT_EQ(Score(), 6);
    }
    EXPECT_TRUE(host.MessageBoxes().empty());
}

TEST_F(FoxProChecksTest, AMissingFolderGivesNoItemAndTheLastQuestionChecksNothing)
{
    // Nothing has been written yet, so none of the five folders exists.
    for (int question = 6001; question <= 6005; ++question)
        EXPECT_TRUE(Check(question, 0).empty());
    WriteDone(6001);
    // 6006 records no item but returns -1, unlike the missing folders above, which return 0.
    EXPECT_TRUE(Check(6006, -1).empty());
}

TEST_F(FoxProChecksTest, RecordItemsJudgeTheRowsTheQueryGives)
{
    struct Case {
        const char* what;
        int question;
        const char* file;
        std::string bytes;
        // Number of the item the file belongs to, counted from 1.
        int item;
        int passed;
    };
    // Each case replaces one file of a finished set. The keys allowed in CopyB are 1, 2, 5, 6, 8
    // and 9: a part of them passes, while no record, a seventh one or "90" fails. "45.9" passes
    // for 45, so the fraction is dropped. A single wrong record spoils a table, as with project
    // 4121 among three good rows, or a fee of 2000.01 where 3000 - 1000 = 2000. The flag after a
    // row's values marks it as deleted, and such a record does not count.
    const Case cases[] = {
        { "price 3580.4", 6001, "WriteB.DBF",
            test_dbf::Table(kWriteB, { { { "家电类", "LQ1600", "超薄彩电", "3580.40" } } }), 1, 0 },
        { "the matching record deleted", 6001, "WriteB.DBF",
            test_dbf::Table(kWriteB, { { { "家电类", "LQ1600", "超薄彩电", "3580.50" }, true } }), 1, 0 },
        { "a table in the older format", 6001, "WriteB.DBF",
            test_dbf::Table(kWriteB, kWriteBDone, { .version = 0x03, .linkArea = false, .codePage = 0 }), 1, 1 },
        { "the first records only", 6001, "CopyB.DBF", test_dbf::Table(kCopyB, Keys({ "5", "1", "2" })), 2, 1 },
        { "one record too many", 6001, "CopyB.DBF",
            test_dbf::Table(kCopyB, Keys({ "1", "2", "3", "5", "6", "8", "9" })), 2, 0 },
        { "a record past the list", 6001, "CopyB.DBF",
            test_dbf::Table(kCopyB, Keys({ "1", "2", "5", "6", "8", "9", "90" })), 2, 0 },
        { "no records", 6001, "CopyB.DBF", test_dbf::Table(kCopyB, {}), 2, 0 },
        { "45.9 read as 45", 6002, "FoxB.DBF",
            test_dbf::Table(kFoxB, TotalsRows({ "93", "45.9", "47", "175", "124", "160" })), 2, 1 },
        { "one total wrong", 6002, "FoxB.DBF", test_dbf::Table(kFoxB, TotalsRows({ "93", "46" })), 2, 0 },
        { "totals not computed", 6002, "FoxB.DBF", test_dbf::Table(kFoxB, TotalsRows({ "", "" })), 2, 0 },
        { "the class as the last of many", 6003, "RECB.DBF",
            test_dbf::Table(kRecB,
                { { { "1", "a", "b", "1" } }, { { "2", "c", "d", "2" } },
                    { { "X980107Y", "四年级二班", "李明", "41" } } }),
            2, 1 },
        { "a class of 40", 6003, "RECB.DBF", test_dbf::Table(kRecB, { { { "980107", "四年级二班", "李明", "40" } } }),
            2, 0 },
        { "another project number", 6004, "RECC.DBF",
            test_dbf::Table(kRecC, { { { "000011", "20070518", "3157", "王芳" } } }), 2, 0 },
        { "another date", 6004, "RECC.DBF", test_dbf::Table(kRecC, { { { "000011", "20070519", "3175", "王芳" } } }), 2,
            0 },
        { "no fees", 6004, "CMDC.DBF", test_dbf::Table(kCmdC, {}), 3, 0 },
        { "a fee missing", 6004, "CMDC.DBF", test_dbf::Table(kCmdC, { { { "3000", "1000", "" } } }), 3, 0 },
        { "fees that differ", 6004, "CMDC.DBF", test_dbf::Table(kCmdC, { { { "3000", "1000", "2000.01" } } }), 3, 0 },
        { "project 4121", 6005, "GENB.DBF",
            test_dbf::Table(kGenB,
                { Business({ "0001" })[0], Business({ "0004" })[0], Business({ "0006" })[0],
                    Business({ "0009" }, "4121")[0] }),
            3, 0 },
        { "keys out of the list", 6005, "GENB.DBF", test_dbf::Table(kGenB, Business({ "0001", "0004", "0005" })), 3,
            0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteDone(c.question);
        // Comes after WriteDone so that the altered file replaces the finished one.
        Write(c.question, c.file, c.bytes);
        auto items = Check(c.question);
        EXPECT_EQ(items[c.item].first, c.passed) << items[c.item].second;
    }
    // Wrong data is an ordinary failed item; boxes are kept for tables that cannot be read.
    EXPECT_TRUE(host.MessageBoxes().empty());
}

TEST_F(FoxProChecksTest, ATableThatCannotBeReadFailsItsItemAndSaysWhy)
{
    std::string done = test_dbf::Table(kCopyB, Keys({ "1", "2" }));
    std::string mangled = test_dbf::Table(kCopyB, Keys({ "1", "2" }));
    // The field descriptors start behind the 32-byte file header, each with its name first. Ten
    // bytes replace ten, so the file size and later offsets stay as they were.
    mangled.replace(32, 10, "\xE4\xBC\x81\xE4\xB8\x9A\xE7\xBC\x96\xE5", 10); // a name cut in another encoding
    struct Case {
        const char* what;
        std::string bytes;
        const char* box;
    };
    // A CopyB record takes 1 + 4 + 20 + 5 + 5 = 35 bytes, so cutting 20 from the end leaves the
    // last one incomplete. Keeping 20 bytes does not even leave the 32-byte header. Each kind of
    // damage has its own text in the box.
    const Case cases[] = {
        { "a column missing", test_dbf::Table({ kCopyB.begin(), kCopyB.end() - 1 }, Keys({ "1" })),
            "Unknown error 0x800A0CC1" },
        { "a mangled column name", mangled, "查询出错：数据表中没有字段“企业编号”。" },
        { "records cut off", done.substr(0, done.size() - 20), "数据表“CopyB.DBF”已损坏：记录不完整。" },
        { "a header cut off", done.substr(0, 20), "数据表“CopyB.DBF”已损坏：文件太短，不是数据表。" },
        { "not a table at all", Utf8ToGbkLossy("这不是数据表，而是一个普通的文本文件，内容很长很长。"),
            "数据表“CopyB.DBF”已损坏：表头已损坏。" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteDone(6001);
        Write(6001, "CopyB.DBF", c.bytes);
        size_t boxes = host.MessageBoxes().size();
        auto items = Check(6001);
        // The item keeps its usual failure text; the cause is told in the box alone.
        EXPECT_EQ(items[2], std::make_pair(0, std::string("未按要求复制记录")));
        // The first item reads another file, so the damage to CopyB must not touch it.
        EXPECT_EQ(items[1].first, 1);
        ASSERT_EQ(host.MessageBoxes().size(), boxes + 1);
        EXPECT_EQ(host.MessageBoxes().back().text, c.box);
    }
}

TEST_F(FoxProChecksTest, AnswerFilesMissingFailWithTheirQuestionsTexts)
{
    // With just the index written, the folder exists and each item has to look for its own file.
    Write(6001, "IndexB.CDX", test_dbf::IndexFile("NUMBER", "男性职工"));
    auto items = Check(6001);
    EXPECT_EQ(items[1], std::make_pair(0, std::string("未检测到答案文件，本小节不得分")));
    EXPECT_EQ(items[2], std::make_pair(0, std::string("未检测到答案文件，本小节不得分")));
    EXPECT_EQ(items[3], std::make_pair(1, std::string("按要求创建索引")));

    WriteDone(6003);
    Remove(6003, "RECB.DBF");
    Remove(6003, "GENB.DBF");
    items = Check(6003);
    EXPECT_EQ(items[1].first, 1);
    EXPECT_EQ(items[2], std::make_pair(0, std::string("未检测到答案文件，本小节不得分")));
    EXPECT_EQ(items[3], std::make_pair(0, std::string("未检测到答案文件，本小节不得分")));

    WriteDone(6005);
    Remove(6005, "RECB.DBF");
    // For 6005 the text is shorter than the one 6003 gives in the same situation; the difference
    // is part of what is expected.
    EXPECT_EQ(Check(6005)[2], std::make_pair(0, std::string("未检测到答案文件")));

    // Item 2 is the one that reads FoxB.DBF, so the other three must report their files as
    // missing.
    Write(6002, "FoxB.DBF", test_dbf::Table(kFoxB, TotalsRows(kTotals)));
    items = Check(6002);
    for (int item : { 1, 3, 4 })
        EXPECT_EQ(items[item], std::make_pair(0, std::string("未检测到答案文件，本小节不得分")));
}

TEST_F(FoxProChecksTest, AStructureItemComparesTheFirstFourFields)
{
    // Gives a braced list the vector type, so a case can mix entries of done with changed ones.
    auto fields = [](std::vector<FieldDef> f) { return f; };
    const std::vector<FieldDef> done
        = { { "产品编号", 'C', 12 }, { "产品名称", 'C', 20 }, { "生产日期", 'D', 8 }, { "合格率", 'N', 6, 2 } };
    // Header bytes 3 and 4 become 0x1A and 0x0A, which a text-mode read on Windows would take for
    // the end of the file and a line feed. The item passes if the header is read as plain bytes.
    std::string lastUpdate26 = test_dbf::Table(done, {});
    lastUpdate26[3] = 0x1A;
    lastUpdate26[4] = 0x0A;
    struct Case {
        const char* what;
        std::string bytes;
        int passed;
    };
    // The width of a date field and a fifth field are ignored; order, a character width, decimals
    // and the case of the type letter are not. The header with four descriptors takes 32 + 4 * 32
    // = 160 bytes, so 100 bytes hold two whole descriptors and 31 fall one short of the header.
    // Version 0x03 fails here, although the record item of 6001 accepts it.
    const Case cases[] = {
        { "a fifth field", test_dbf::Table(fields({ done[0], done[1], done[2], done[3], { "备注", 'M', 4 } }), {}), 1 },
        { "a date of another width",
            test_dbf::Table(fields({ done[0], done[1], { "生产日期", 'D', 10 }, done[3] }), {}), 1 },
        { "bytes read as they stand", lastUpdate26, 1 },
        { "another order", test_dbf::Table(fields({ done[1], done[0], done[2], done[3] }), {}), 0 },
        { "width 11", test_dbf::Table(fields({ { "产品编号", 'C', 11 }, done[1], done[2], done[3] }), {}), 0 },
        { "one decimal", test_dbf::Table(fields({ done[0], done[1], done[2], { "合格率", 'N', 6, 1 } }), {}), 0 },
        { "three fields", test_dbf::Table(fields({ done[0], done[1], done[2] }), {}), 0 },
        { "the older format", test_dbf::Table(done, {}, { .version = 0x03, .linkArea = false }), 0 },
        { "a short file", test_dbf::Table(done, {}).substr(0, 31), 0 },
        { "descriptors cut off", test_dbf::Table(done, {}).substr(0, 100), 0 },
        { "a lower-case name", test_dbf::Table(fields({ done[0], done[1], done[2], { "合格率", 'n', 6, 2 } }), {}), 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteDone(6002);
        Write(6002, "STRUB.DBF", c.bytes);
        // The expected text follows from the flag, so both are compared at once.
        EXPECT_EQ(Check(6002)[1],
            std::make_pair(c.passed, std::string(c.passed ? "按要求创建数据表" : "未按要求创建数据表")));
    }
}

TEST_F(FoxProChecksTest, IndexAndQueryItemsReadTheBytesAndLinesTheyExpect)
{
    struct Case {
        const char* what;
        const char* file;
        std::string bytes;
        int item;
        int passed;
    };
    // Index cases need the exact tag and key, in matching case. For the query, indentation, letter
    // case and bare line feeds do not matter, nor does extra text before the first command or
    // after the fourth line. Position does: an empty line before FROM moves it from the second
    // line to the third and fails.
    const Case cases[] = {
        { "another key", "FoxB.CDX", test_dbf::IndexFile("ZHIGONG", "女性职工"), 3, 0 },
        { "another tag", "FoxB.CDX", test_dbf::IndexFile("NUMBER", "男性职工"), 3, 0 },
        { "a tag in lower case", "FoxB.CDX", test_dbf::IndexFile("zhigong", "男性职工"), 3, 0 },
        { "a file ending in the key", "FoxB.CDX", test_dbf::IndexFile("ZHIGONG", "男性职工", 2050), 3, 0 },
        { "indented lower-case lines", "tb.qpr",
            Utf8ToGbkLossy("  select foxb.企业编号, foxb.企业名称, foxb.女性职工;\n\tfrom FOXB;\n where foxb.女性职工 "
                           "<= 50;\norder by foxb.女性职工"),
            4, 1 },
        { "more on the first line and a fifth line", "tb.qpr",
            Utf8ToGbkLossy(std::string(kQueryDone).replace(0, 0, "* 查询\t") + "INTO CURSOR x\n"), 4, 1 },
        { "an empty line between", "tb.qpr",
            Utf8ToGbkLossy(std::string(kQueryDone).insert(std::string(kQueryDone).find("FROM"), "\r\n")), 4, 0 },
        { "three lines", "tb.qpr",
            Utf8ToGbkLossy(std::string(kQueryDone).substr(0, std::string(kQueryDone).find("ORDER"))), 4, 0 },
        { "saved as UTF-8", "tb.qpr", kQueryDone, 4, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteDone(6002);
        Write(6002, c.file, c.bytes);
        EXPECT_EQ(Check(6002)[c.item].first, c.passed);
    }
    // Repeats the last index case for 6001, which has a tag and a question folder of its own.
    WriteDone(6001);
    Write(6001, "IndexB.CDX", test_dbf::IndexFile("NUMBER", "男性职工", 2050));
    EXPECT_EQ(Check(6001)[3], std::make_pair(0, std::string("未按要求创建索引")));
}

} // namespace

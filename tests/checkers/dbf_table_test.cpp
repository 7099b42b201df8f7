/*
 * Feeds table bytes made by the table writer, some patched afterwards, to dbf::ReadTable and
 * checks the decoded fields, records and error texts. Table and optional memo file go in as byte
 * spans; the result carries either a table or an error. Patches use fixed offsets: the header
 * takes 32 bytes and each field descriptor 32 more, with the type at byte 11 and the width at byte
 * 16 of a descriptor.
 */
#include "checkers/dbf/dbf_table.h"
#include "tests/checkers/dbf_writer.h"

#include <gtest/gtest.h>

namespace {

using dbf::Value;
using test_dbf::FieldDef;

// A view, not a copy: the string must outlive it. A temporary passed inside the ReadTable call
// lives until that statement ends.
std::span<const std::uint8_t> Bytes(const std::string& text)
{
    return { reinterpret_cast<const std::uint8_t*>(text.data()), text.size() };
}

// A memo file of 64-byte blocks whose block 8 holds text.
std::string MemoFile(const std::string& gbkText)
{
    // The file header fills 512 bytes, and 512 / 64 = 8, so the block appended after it is number
    // 8.
    std::string memo(512, '\0');
    // The low byte of the big-endian block size at bytes 6 and 7.
    memo[7] = 64;
    // A block starts with a four-byte kind, 1 for text, then a four-byte big-endian length. Only
    // the two low length bytes are filled in, which is enough for texts up to 65535 bytes.
    std::string block = std::string("\0\0\0\x01", 4);
    block += char(0);
    block += char(0);
    block += char(gbkText.size() >> 8);
    block += char(gbkText.size() & 0xFF);
    return memo + block + gbkText;
}

TEST(DbfTable, ReadsEachKindOfFieldAsTheDatabaseProgramShowsIt)
{
    // The last number is the field's flags: 0x02 lets a field hold null, and 0x05 marks the hidden
    // system column. Bit 0 of that column belongs to the first nullable field, so "\x01" in the
    // second row makes 可空 null.
    const std::vector<FieldDef> fields
        = { { "名称", 'C', 4 }, { "数量", 'N', 6, 2 }, { "日期", 'D', 8 }, { "是否", 'L', 1 }, { "编号", 'I', 4 },
              { "备注", 'M', 4 }, { "可空", 'C', 2, 0, 0x02 }, { "_NullFlags", '0', 1, 0, 0x05 } };
    std::string table = test_dbf::Table(fields,
        { { { "甲", "-1.25", "20070518", "T", "42", "8", "ab", "\x00" } },
            { { "", "", "", "?", "-7", "0", "", "\x01" } }, { { "删", "1", "", "F", "0", "0", "", "" }, true } });
    dbf::ReadResult read = dbf::ReadTable(Bytes(table), Bytes(MemoFile(Utf8ToGbkLossy("备注文字"))));
    ASSERT_TRUE(read.table) << read.error;
    ASSERT_EQ(read.table->fields.size(), 7u); // the null flags stay hidden
    EXPECT_EQ(read.table->fields[1].name, "数量");
    EXPECT_EQ(read.table->fields[1].rawName, Utf8ToGbkLossy("数量"));
    ASSERT_EQ(read.table->records.size(), 2u); // the deleted record is left out

    const std::vector<Value>& first = read.table->records[0];
    EXPECT_EQ(first[0].kind, Value::Kind::Text);
    // The character takes two bytes in GBK, so a field four bytes wide is filled up with two
    // spaces, which the reader keeps.
    EXPECT_EQ(first[0].text, "甲  ");
    EXPECT_EQ(first[1].kind, Value::Kind::Decimal);
    EXPECT_EQ(first[1].number, -1.25);
    ASSERT_EQ(first[2].kind, Value::Kind::Date);
    // Folds the date into one number: 2007 * 10000 + 5 * 100 + 18 = 20070518.
    EXPECT_EQ(first[2].date.year * 10000 + first[2].date.month * 100 + first[2].date.day, 20070518);
    EXPECT_EQ(first[3].kind, Value::Kind::Logical);
    EXPECT_EQ(first[3].number, 1);
    EXPECT_EQ(first[4].kind, Value::Kind::Integer);
    EXPECT_EQ(first[4].number, 42);
    // The stored value 8 is the number of the block that MemoFile fills.
    EXPECT_EQ(first[5].text, "备注文字");
    EXPECT_EQ(first[6].text, "ab");

    const std::vector<Value>& second = read.table->records[1];
    EXPECT_EQ(second[0].text, "    ");
    EXPECT_EQ(second[1].kind, Value::Kind::Decimal); // a blank number reads as 0
    EXPECT_EQ(second[1].number, 0);
    EXPECT_EQ(second[2].kind, Value::Kind::Null); // an empty date
    EXPECT_EQ(second[3].kind, Value::Kind::Null);
    EXPECT_EQ(second[4].number, -7);
    EXPECT_EQ(second[5].kind, Value::Kind::Null); // no memo block
    EXPECT_EQ(second[6].kind, Value::Kind::Null); // marked null
}

TEST(DbfTable, ADamagedTableIsNoTable)
{
    const std::vector<FieldDef> fields = { { "名称", 'C', 4 }, { "备注", 'M', 4 } };
    std::string table = test_dbf::Table(fields, { { { "甲", "8" } } });
    std::string memoFlagged = table;
    // Byte 28 of the header holds the table flags; 0x02 says that the table has a memo file.
    memoFlagged[28] = 0x02;
    std::string wideField = table;
    wideField[32 + 16] = char(200); // wider than the record
    std::string noFields = table;
    // 0x0D ends the list of field descriptors, so putting it where the first one starts leaves a
    // table without fields.
    noFields[32] = 0x0D;
    struct Case {
        const char* what;
        std::string bytes;
        const char* error;
    };
    const Case cases[] = {
        { "empty", "", "文件太短，不是数据表" },
        { "header length past the end", table.substr(0, 100), "表头已损坏" },
        { "records cut off", table.substr(0, table.size() - 3), "记录不完整" },
        { "a field wider than the record", wideField, "字段说明已损坏" },
        { "no fields", noFields, "字段说明已损坏" },
        { "its memo file missing", memoFlagged, "找不到备注文件" },
    };
    for (const Case& c : cases) {
        dbf::ReadResult read = dbf::ReadTable(Bytes(c.bytes), std::nullopt);
        EXPECT_FALSE(read.table) << c.what;
        EXPECT_EQ(read.error, c.error) << c.what;
    }
    // A memo block outside its file reads as no memo.
    dbf::ReadResult read = dbf::ReadTable(Bytes(memoFlagged), Bytes(MemoFile("x").substr(0, 520)));
    // The whole memo file is 512 + 8 + 1 = 521 bytes. Cut to 520, block 8 keeps its header but
    // loses its one byte of text.
    ASSERT_TRUE(read.table);
    EXPECT_EQ(read.table->records[0][1].kind, Value::Kind::Null);
}

// Older tables keep a memo's block number as ten digits of text. A number past what an int holds is a
// damaged record: no memo, never the memo of the block it wraps round to (2^32 + 8 is block 8's).
TEST(DbfTable, AMemoBlockNumberInDigitsTooLargeReadsAsNoMemo)
{
    struct Case {
        const char* digits;
        Value::Kind kind;
        const char* text;
    };
    // 8589934600 is 2 * 2^32 + 8, which also wraps to block 8. 2147483647 still fits an int, but
    // at 64 bytes a block it lies far past the end of the file.
    const Case cases[] = {
        { "         8", Value::Kind::Text, "x" },
        { "0000000008", Value::Kind::Text, "x" },
        { "4294967304", Value::Kind::Null, "" },
        { "8589934600", Value::Kind::Null, "" },
        { "2147483647", Value::Kind::Null, "" },
        { "9999999999", Value::Kind::Null, "" },
    };
    for (const Case& c : cases) {
        std::string table = test_dbf::Table({ { "名称", 'C', 4 }, { "备注", 'C', 10 } }, { { { "甲", c.digits } } });
        // The field is written as text so that the ten digits go in unchanged, then turned into a
        // memo field here: the second descriptor starts at 32 + 32.
        table[32 + 32 + 11] = 'M';
        dbf::ReadResult read = dbf::ReadTable(Bytes(table), Bytes(MemoFile("x")));
        ASSERT_TRUE(read.table) << c.digits << ": " << read.error;
        ASSERT_EQ(read.table->records.size(), 1u) << c.digits;
        EXPECT_EQ(read.table->records[0][1].kind, c.kind) << c.digits;
        EXPECT_EQ(read.table->records[0][1].text, c.text) << c.digits;
        EXPECT_EQ(read.table->records[0][0].text, "甲  ") << c.digits;
    }
}

TEST(DbfTable, TextsFollowTheTablesCodePage)
{
    std::string table = test_dbf::Table({ { "NAME", 'C', 4 } }, { { { "x" } } }, { .codePage = 0x03 });
    // The last five bytes are the four of the field and the end mark, so this replaces the "x". In
    // code page 1252, which 0x03 selects, 0xE9 is é.
    table.replace(table.size() - 5, 1, "\xE9");
    dbf::ReadResult read = dbf::ReadTable(Bytes(table), std::nullopt);
    ASSERT_TRUE(read.table);
    EXPECT_EQ(read.table->records[0][0].text, "\xC3\xA9   ");
}

} // namespace

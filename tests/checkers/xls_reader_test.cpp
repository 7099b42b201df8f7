// The workbook reader on records built by hand: forms the spreadsheet program writes that the office suite
// used for the fixtures never does.

#include "checkers/check_answer.h"
#include "checkers/check_point.h"
#include "checkers/office/xls_model.h"
#include "checkers/office/xls_semantics.h"
#include "platform/host/headless/headless_host.h"
#include "tests/checkers/check_results.h"

#include <gsf/gsf.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace office::excel {

// GoogleTest finds this by argument-dependent lookup, so it has to stand in Variant's own
// namespace. Without it a failed EXPECT_EQ on two variants would not show type, number and text in
// this readable form.
void PrintTo(const Variant& value, std::ostream* out)
{
    *out << "Variant(" << int(value.type) << ", " << value.number << ", \"" << value.text << "\")";
}

} // namespace office::excel

namespace {

using namespace office;
using Bytes = std::vector<std::uint8_t>;

// Appends the low byte first, the order workbook records use. The casts drop bits above 16, so
// 0x12345 would go out as 45 23.
void Put16(Bytes& out, unsigned value)
{
    out.push_back(std::uint8_t(value));
    out.push_back(std::uint8_t(value >> 8));
}
// The low half goes first, so together with Put16 the four bytes come out little-endian: 0x0206
// becomes 06 02 00 00.
void Put32(Bytes& out, std::uint32_t value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}
// Copies the bit pattern through memcpy, because reading a double through an integer pointer is
// undefined behaviour. The low 32 bits go first, giving the eight little-endian bytes that number
// cells, formula results and filter conditions share.
void PutDouble(Bytes& out, double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    Put32(out, std::uint32_t(bits));
    Put32(out, std::uint32_t(bits >> 32));
}

// A stream of records, with the sheet's offset patched into its BOUNDSHEET.
class StreamBuilder {
public:
    // Frames a payload as type, length, bytes. The length field has 16 bits and nothing is split
    // here, so a test that wants a continued record has to write the continuation itself.
    void Record(unsigned type, const Bytes& data)
    {
        Put16(m_out, type);
        Put16(m_out, unsigned(data.size()));
        m_out.insert(m_out.end(), data.begin(), data.end());
    }
    // Opens a substream: kind 0x0005 starts the workbook part and 0x0010 a sheet. The history word
    // is what the tests vary to make the file look written by the spreadsheet (0x80C9) or by
    // another program (0).
    void Bof(unsigned kind, std::uint32_t history = 0x80C9)
    {
        Bytes data;
        Put16(data, 0x0600);
        Put16(data, kind);
        Put32(data, 0x07CD0DBB);
        Put32(data, history);
        Put32(data, 0x0206);
        Record(0x0809, data);
    }
    // The height is in twentieths of a point, so 240 is 12 points. The name is stored as a
    // one-byte count of UTF-16 units, a flag of 1 for two-byte characters, then the units, which
    // limits a name to 255 units.
    void Font(const std::u16string& name, unsigned twips, unsigned weight, unsigned colour)
    {
        Bytes data;
        Put16(data, twips);
        Put16(data, 0);
        Put16(data, colour);
        Put16(data, weight);
        Put16(data, 0);
        data.insert(data.end(), { 0, 0, 0, 0 });
        data.push_back(std::uint8_t(name.size()));
        data.push_back(1);
        for (char16_t ch : name)
            Put16(data, ch);
        Record(0x0031, data);
    }
    // Cell formats refer to this record by its id, not by its position. Unlike a font name, the
    // code has a 16-bit length before the two-byte flag.
    void Format(unsigned id, const std::u16string& code)
    {
        Bytes data;
        Put16(data, id);
        Put16(data, unsigned(code.size()));
        data.push_back(1);
        for (char16_t ch : code)
            Put16(data, ch);
        Record(0x041E, data);
    }
    // A cell names its format by the position of this record in the stream, so the order of calls
    // gives the numbers. The low three bits of alignment are the horizontal alignment: 0x20 gives
    // 0 (general), 0x22 gives 2 (centre), 0x26 gives 6 (centre across selection). The default fill
    // 0x20C0 is colours 64 and 65 packed as 64 | 65 << 7, with no pattern set in border2.
    void Xf(unsigned font, unsigned format, unsigned alignment = 0x20, std::uint32_t border1 = 0,
        std::uint32_t border2 = 0, unsigned fill = 0x20C0)
    {
        Bytes data;
        Put16(data, font);
        Put16(data, format);
        Put16(data, 0x0001);
        data.push_back(std::uint8_t(alignment));
        data.insert(data.end(), { 0, 0, 0 });
        Put32(data, border1);
        Put32(data, border2);
        Put16(data, fill);
        Record(0x00E0, data);
    }
    // Writes a zero offset as a placeholder and returns where it lies, for PatchOffset to fill in.
    // The offset is the first field of the payload, so its position is the end of the stream less
    // the payload: for "Sheet1" that is 14 bytes back.
    std::size_t BoundSheet(const char* name)
    {
        Bytes data;
        Put32(data, 0);
        data.insert(data.end(), { 0, 0, std::uint8_t(std::strlen(name)), 0 });
        data.insert(data.end(), name, name + std::strlen(name));
        Record(0x0085, data);
        return m_out.size() - data.size();
    }
    // Stores the present end of the stream, little-endian, as the sheet's start. It must therefore
    // run directly before the sheet's Bof; any record written in between would become the start
    // instead.
    void PatchOffset(std::size_t at)
    {
        std::uint32_t here = std::uint32_t(m_out.size());
        for (int i = 0; i < 4; ++i)
            m_out[at + std::size_t(i)] = std::uint8_t(here >> (8 * i));
    }
    void Eof() { Record(0x000A, {}); }
    Bytes& out() { return m_out; }

private:
    Bytes m_out;
};

// The six bytes that open blank, number, packed number, shared string and formula cells alike. Row
// and column count from 0, while Cells().Item counts from 1; xf is the position of an Xf record.
Bytes CellHead(unsigned row, unsigned column, unsigned xf)
{
    Bytes data;
    Put16(data, row);
    Put16(data, column);
    Put16(data, xf);
    return data;
}

// A formula cell at (row, column) with the given tokens and a numeric result.
Bytes FormulaRecord(unsigned row, unsigned column, const Bytes& tokens)
{
    // Format 15 is a plain one in BuildStream. The stored result is 1 and the flags are zero,
    // since the tests look at the tokens' text and not at the result; the token length has to
    // match the tokens exactly, as it tells the reader where they end.
    Bytes data = CellHead(row, column, 15);
    PutDouble(data, 1);
    Put16(data, 0);
    Put32(data, 0);
    Put16(data, unsigned(tokens.size()));
    data.insert(data.end(), tokens.begin(), tokens.end());
    return data;
}

// A reference token in five bytes. The column field carries the column in its low bits and the
// relative flags in its top two, so Ref(0x24, 4, 4 | kRel) gives 24 04 00 04 C0.
Bytes Ref(std::uint8_t token, unsigned row, unsigned columnField)
{
    Bytes data { token };
    Put16(data, row);
    Put16(data, columnField);
    return data;
}

// The left side is taken by value and extended, so chained sums of tokens leave the named
// operands, such as num, unchanged for later cases.
Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

constexpr unsigned kRel = 0xC000; // row and column relative

struct Built {
    std::unique_ptr<excel::Workbook> book;
};

// A workbook stream with formats 0-15 plus: 16 the custom currency format, 17 a date, 18 a text cell format,
// 19 centre across selection with thin green borders and a solid red fill, 20 centred.
Bytes BuildStream(const std::function<void(StreamBuilder&)>& cells, std::uint32_t history = 0x80C9,
    const Bytes& sst = {}, const char* sheetName = "Sheet1")
{
    StreamBuilder s;
    s.Bof(0x0005, history);
    s.Font(u"宋体", 240, 400, 0x7FFF);
    s.Font(u"Arial", 200, 700, 10);
    s.Format(164, u"\"￥\"#,##0.00;\"￥\"\\-#,##0.00");
    // Sixteen plain formats take the numbers 0 to 15, so the five below become 16 to 20, the
    // numbers the tests pass to CellHead. Adding or moving an Xf call shifts them.
    for (int i = 0; i < 16; ++i)
        s.Xf(0, 0);
    s.Xf(0, 164);
    s.Xf(0, 14);
    s.Xf(0, 49);
    // 0x1111 sets a thin line on the four sides, one hex digit each. Colour 17 is packed four
    // times: left and right at bits 16 and 23 of the first word, top and bottom at bits 0 and 7 of
    // the second. Bit 26 selects the solid pattern, and the last word gives 10 as its foreground
    // and 65 as its background.
    s.Xf(1, 0, 0x26, 0x1111 | (17u << 16) | (17u << 23), 17 | (17u << 7) | (1u << 26), 10 | (65 << 7));
    s.Xf(0, 0, 0x22);
    // An empty table means no record at all, so cells that name a shared string need a table
    // passed in.
    if (!sst.empty())
        s.Record(0x00FC, sst);
    // The sheet's start is unknown until the workbook part is closed, hence the order: write the
    // entry, end the part, patch the offset, then open the sheet.
    std::size_t offset = s.BoundSheet(sheetName);
    s.Eof();
    s.PatchOffset(offset);
    s.Bof(0x0010);
    cells(s);
    s.Eof();
    return s.out();
}

std::unique_ptr<excel::Workbook> BuildWorkbook(
    const std::function<void(StreamBuilder&)>& cells, std::uint32_t history = 0x80C9, const Bytes& sst = {})
{
    // Leaves the sheet name at its default, so these books hold a single sheet called "Sheet1".
    // The stream goes straight to the reader, without a compound file around it.
    return excel::Workbook::FromStream(BuildStream(cells, history, sst));
}

// Puts the tokens in one cell and reads back its text. Row and column count from 0 here and from 1
// in Item, so the defaults 4 and 6 are read as row 5, column 7.
std::string Formula(const Bytes& tokens, unsigned row = 4, unsigned column = 6)
{
    auto book = BuildWorkbook([&](StreamBuilder& s) { s.Record(0x0006, FormulaRecord(row, column, tokens)); });
    return book->Worksheets("Sheet1").Cells().Item(int(row) + 1, int(column) + 1).FormulaR1C1().text;
}

TEST(XlsFormula, TokensPrintInR1C1NotationWithEnglishFunctionNames)
{
    // the cell is G5 (row 4, column 6 from 0)
    Bytes num { 0x1F };
    PutDouble(num, 0.6);
    struct Case {
        Bytes tokens;
        const char* text;
    };
    // Tokens come in postfix order, operands before their operator. Offsets are taken from G5:
    // column 4 less 6 prints as C[-2], and the area of rows 0 to 3 prints as R[-4] to R[-1]. A
    // reference without kRel prints as absolute, R1C1. The string case shows that a quote inside a
    // text is doubled, and that the parentheses come from a token of their own (0x15).
    const Case cases[] = {
        { Ref(0x24, 4, 4 | kRel) + Ref(0x24, 4, 5 | kRel) + Bytes { 0x05 }, "=RC[-2]*RC[-1]" },
        { Ref(0x24, 4, 3 | kRel) + num + Bytes { 0x05 }, "=RC[-3]*0.6" },
        { Bytes { 0x25 } + Bytes { 0, 0, 3, 0, 6, 0xC0, 6, 0xC0 }, "=R[-4]C:R[-1]C" },
        { Bytes { 0x25, 0, 0, 3, 0, 6, 0xC0, 6, 0xC0, 0x19, 0x10, 0, 0 }, "=SUM(R[-4]C:R[-1]C)" },
        { Bytes { 0x25, 4, 0, 4, 0, 3, 0xC0, 5, 0xC0, 0x42, 1, 5, 0 }, "=AVERAGE(RC[-3]:RC[-1])" },
        { Ref(0x24, 0, 0) + Ref(0x44, 9, 2 | kRel) + Bytes { 0x03 }, "=R1C1+R[5]C[-4]" },
        { Bytes { 0x17, 2, 0, 'a', '"', 0x1E, 3, 0, 0x13, 0x15, 0x08 }, "=\"a\"\"\"&(-3)" },
        { Bytes { 0x42, 0, 221, 0 }, "=TODAY()" },
        { Bytes { 0x1E, 7, 0, 0x41, 25, 0 }, "=INT(7)" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Formula(c.tokens), c.text);
    // Damaged tokens must still give a text; an exception from FormulaR1C1 would fail this test,
    // as nothing here catches it.
    EXPECT_EQ(Formula(Bytes { 0x05 }), "=#NAME?"); // an operator without operands
    EXPECT_EQ(Formula(Bytes { 0x24, 1 }), "=#NAME?"); // a truncated reference
}

TEST(XlsFormula, ASharedFormulaPrintsItsRelativeReferencesForEachCell)
{
    auto book = BuildWorkbook([](StreamBuilder& s) {
        // D2 to D4 hold no formula of their own, just a token pointing to row 1, column 3, the
        // first cell of the shared range. The shared record follows all three, so its tokens are
        // not yet known when these cells are read.
        for (unsigned row = 1; row <= 3; ++row)
            s.Record(0x0006, FormulaRecord(row, 3, Bytes { 0x01, 1, 0, 3, 0 }));
        Bytes shared;
        Put16(shared, 1);
        Put16(shared, 3);
        // The range's columns are single bytes, 3 to 3, after its 16-bit rows 1 to 3; then come a
        // zero byte and the number of cells using the formula.
        shared.insert(shared.end(), { 3, 3, 0, 3 });
        // Shared references store offsets, not positions: with the relative flags set, column byte
        // 0xFE is -2 and 0xFF is -1, wrapping as signed bytes. Read as plain columns they would be
        // 254 and 255.
        Bytes tokens = Ref(0x2C, 0, 0xFE | kRel) + Ref(0x2C, 0, 0xFF | kRel) + Bytes { 0x05 };
        Put16(shared, unsigned(tokens.size()));
        s.Record(0x04BC, shared + tokens);
    });
    excel::Range cells = book->Worksheets("Sheet1").Cells();
    for (int row = 2; row <= 4; ++row)
        EXPECT_EQ(cells.Item(row, 4).FormulaR1C1().text, "=RC[-2]*RC[-1]");
}

TEST(XlsCells, NumbersTextsAndDatesReadAsTheSpreadsheetGivesThem)
{
    // The table starts with two counts, both 1 here, then the string: its length 3, a flag of 0
    // for one-byte characters, and the characters.
    Bytes sst;
    Put32(sst, 1);
    Put32(sst, 1);
    Put16(sst, 3);
    sst.push_back(0);
    sst.insert(sst.end(), { 'a', 'b', 'c' });
    auto book = BuildWorkbook(
        [](StreamBuilder& s) {
            Bytes rk = CellHead(0, 0, 15);
            // The two low bits of a packed number are flags: 2 marks an integer and 1 a division
            // by 100. So 875 << 2 | 2 reads as 875, and 12345 << 2 | 3 below reads as 123.45.
            Put32(rk, (875u << 2) | 2);
            s.Record(0x027E, rk);
            Bytes cents = CellHead(0, 1, 15);
            Put32(cents, (12345u << 2) | 3);
            s.Record(0x027E, cents);
            Bytes date = CellHead(0, 2, 17);
            PutDouble(date, 41699); // 2014-03-01
            s.Record(0x0203, date);
            Bytes money = CellHead(0, 3, 16);
            PutDouble(money, 12.5);
            s.Record(0x0203, money);
            Bytes label = CellHead(0, 4, 18);
            // A text cell holds an index into the shared string table; 0 is the table's one
            // string, "abc".
            Put32(label, 0);
            s.Record(0x00FD, label);
        },
        0x80C9, sst);
    excel::Range cells = book->Worksheets("Sheet1").Cells();
    EXPECT_EQ(cells.Item(1, 1).Value(), excel::Variant::Double(875));
    EXPECT_EQ(cells.Item(1, 2).Value(), excel::Variant::Double(123.45));
    EXPECT_EQ(cells.Item(1, 3).Value().type, excel::Variant::Type::Date);
    // The cell has no formula, so this text is made from its value, as a date without leading
    // zeros.
    EXPECT_EQ(cells.Item(1, 3).FormulaR1C1().text, "2014-3-1");
    EXPECT_EQ(cells.Item(1, 4).Value().type, excel::Variant::Type::Currency);
    // The stored code has the sign in quotes and the minus behind a backslash; the local form
    // shows both bare.
    EXPECT_EQ(cells.Item(1, 4).NumberFormatLocal().text, "￥#,##0.00;￥-#,##0.00");
    EXPECT_EQ(cells.Item(1, 5).Value(), excel::Variant::String("abc"));
    EXPECT_EQ(cells.Item(1, 5).NumberFormatLocal().text, "@");
    // Nothing was written at row 2: such a cell reads as empty, yet it still has the general
    // number format.
    EXPECT_EQ(cells.Item(2, 1).Value().type, excel::Variant::Type::Empty);
    EXPECT_EQ(cells.Item(2, 1).NumberFormatLocal().text, "G/通用格式");
}

// A date-formatted cell whose number is no date (before 1900, after 9999, not a number) holds that number,
// as its value and as its text, rather than a date made of an overflowing day count.
TEST(XlsCells, ADateFormattedNumberOutOfTheDatesRangeReadsAsTheNumber)
{
    struct Case {
        double number;
        excel::Variant::Type type;
        const char* text;
    };
    // The cases sit on both sides of the limits: 2958465 is the last day that is a date and
    // 2958466 the first number that is not. In 1.5 the whole part is day 1, 1900-1-1, and the half
    // is noon. A null text means the exact wording is not checked.
    const Case cases[] = {
        { 2958465, excel::Variant::Type::Date, "9999-12-31" },
        { 1.5, excel::Variant::Type::Date, "1900-1-1 12:00:00" },
        { -1.27734e+294, excel::Variant::Type::Double, "-1.27734E+294" },
        { -1, excel::Variant::Type::Double, "-1" },
        { 2958466, excel::Variant::Type::Double, "2958466" },
        { 1e300, excel::Variant::Type::Double, "1E+300" },
        { std::numeric_limits<double>::quiet_NaN(), excel::Variant::Type::Double, nullptr },
    };
    auto book = BuildWorkbook([&](StreamBuilder& s) {
        for (unsigned row = 0; row < std::size(cases); ++row) {
            Bytes date = CellHead(row, 0, 17);
            PutDouble(date, cases[row].number);
            s.Record(0x0203, date);
        }
    });
    excel::Range cells = book->Worksheets("Sheet1").Cells();
    for (unsigned row = 0; row < std::size(cases); ++row) {
        const Case& c = cases[row];
        excel::Range cell = cells.Item(int(row) + 1, 1);
        EXPECT_EQ(cell.Value().type, c.type) << c.number;
        // NaN compares unequal even to itself, so the equality check below would fail for that
        // case.
        if (c.type == excel::Variant::Type::Double && !std::isnan(c.number)) {
            EXPECT_EQ(cell.Value().number, c.number);
        }
        if (c.text) {
            EXPECT_EQ(cell.FormulaR1C1().text, c.text) << c.number;
        } else {
            EXPECT_FALSE(cell.FormulaR1C1().text.empty());
        }
        // The number format stays the date format even where the value falls back to a plain
        // number.
        EXPECT_EQ(cell.NumberFormatLocal().text, "yyyy-m-d") << c.number;
    }
}

TEST(XlsCells, TheSharedStringTableContinuesAcrossRecords)
{
    // Built by hand, since BuildStream writes the string table as a single record and this test
    // needs it cut in the middle of a string.
    StreamBuilder s;
    s.Bof(0x0005);
    s.Font(u"宋体", 240, 400, 0x7FFF);
    for (int i = 0; i < 16; ++i)
        s.Xf(0, 0);
    Bytes sst;
    Put32(sst, 1);
    Put32(sst, 1);
    // The string has three characters, but this record ends after the first; the other two follow
    // in the continuation.
    Put16(sst, 3);
    sst.push_back(1);
    Put16(sst, u'学');
    s.Record(0x00FC, sst);
    // A string cut between characters repeats its flag byte at the start of the continuation. A
    // reader that missed this would take the 1 as half of a character and shift the rest of the
    // text by one byte.
    Bytes rest { 1 };
    Put16(rest, u' ');
    Put16(rest, u'号');
    s.Record(0x003C, rest);
    std::size_t offset = s.BoundSheet("Sheet1");
    s.Eof();
    s.PatchOffset(offset);
    s.Bof(0x0010);
    Bytes label = CellHead(0, 0, 15);
    Put32(label, 0);
    s.Record(0x00FD, label);
    s.Eof();
    auto book = excel::Workbook::FromStream(s.out());
    // The sheet is stored as "Sheet1" and asked for as "sheet1", so the lookup must ignore case.
    EXPECT_EQ(book->Worksheets("sheet1").Cells().Item(1, 1).Value(), excel::Variant::String("学 号"));
}

TEST(XlsFormats, AlignmentBordersFillsAndFontsReadAsTheModelsConstants)
{
    auto book = BuildWorkbook([](StreamBuilder& s) {
        // Blank cells are enough here, as they carry a format without a value. A1 to C1 get the
        // decorated format 19 and A2 the plain 15, which gives the mixed range below something to
        // disagree on.
        for (unsigned column = 0; column < 3; ++column)
            s.Record(0x0201, CellHead(0, column, 19));
        s.Record(0x0201, CellHead(1, 0, 15));
    });
    excel::Worksheet sheet = book->Worksheets("Sheet1");
    excel::Range title = sheet.Range("A1", "C1");
    EXPECT_EQ(title.HorizontalAlignment(), excel::Variant::Int(xls::kHAlignCenterAcrossSelection));
    EXPECT_EQ(title.Font().Name(), excel::Variant::String("Arial"));
    EXPECT_EQ(title.Font().Bold(), excel::Variant::Bool(true));
    // Stored colours lie 7 above the model's index: the font's and the fill's 10 read as 3, and
    // the borders' 17 reads as 10.
    EXPECT_EQ(title.Font().ColorIndex(), excel::Variant::Int(3));
    EXPECT_EQ(title.Interior().ColorIndex(), excel::Variant::Int(3));
    EXPECT_EQ(title.Interior().Pattern(), excel::Variant::Int(1));
    // The edges are left, top, bottom, right and the inner verticals. The inner lines are stored
    // nowhere by themselves; they come from the side borders of the neighbouring cells.
    for (int edge : { 7, 8, 9, 10, 11 }) {
        excel::Border border = title.Borders().Item(edge);
        EXPECT_EQ(border.LineStyle(), excel::Variant::Int(1)) << edge;
        EXPECT_EQ(border.Weight(), excel::Variant::Int(2)) << edge;
        EXPECT_EQ(border.ColorIndex(), excel::Variant::Int(10)) << edge;
    }
    // mixed cells read as null
    excel::Range mixed = sheet.Range("A1", "A2");
    EXPECT_EQ(mixed.Font().Name().type, excel::Variant::Type::Null);
    EXPECT_EQ(mixed.HorizontalAlignment().type, excel::Variant::Type::Null);
    EXPECT_EQ(sheet.Range("A2", "A2").Interior().ColorIndex(), excel::Variant::Int(xls::kNone));
}

TEST(XlsSizes, RowHeightsAndColumnWidthsInPoints)
{
    auto book = BuildWorkbook([](StreamBuilder& s) {
        Bytes row;
        Put16(row, 2);
        Put16(row, 0);
        Put16(row, 5);
        // Heights are in twentieths of a point: 475 / 20 = 23.75. The record's row 2 counts from 0
        // and is read below as row 3.
        Put16(row, 475); // 23.75 points
        Put16(row, 0);
        Put16(row, 0);
        Put16(row, 0x40);
        Put16(row, 15);
        s.Record(0x0208, row);
        Bytes column;
        Put16(column, 0);
        Put16(column, 0);
        // Widths are in 1/256 of a character: 608 / 256 = 2.375 characters, at 8 pixels each 19
        // pixels, and at 0.75 points a pixel 14.25 points.
        Put16(column, 608); // 1.75 characters of 宋体 12 and the padding
        Put16(column, 15);
        Put16(column, 0);
        Put16(column, 0);
        s.Record(0x007D, column);
    });
    excel::Worksheet sheet = book->Worksheets("Sheet1");
    EXPECT_EQ(sheet.Cells().Item(3, 1).RowHeight(), excel::Variant::Double(23.75));
    // The width of a range spanning 25 rows is still that of its one column.
    EXPECT_EQ(sheet.Range("A1", "A25").Width(), excel::Variant::Double(14.25));
    // Column B has no width record, so this is the default width.
    EXPECT_EQ(sheet.Range("B1", "B1").Width(), excel::Variant::Double(54)); // 8 characters: 72 pixels
}

TEST(XlsFormats, NumberFormatsReadInTheirLocalForm)
{
    struct Case {
        const char* code;
        const char* local;
        bool date;
    };
    // A bracketed locale tag disappears, but a currency sign inside it stays; colour names are
    // translated; quotes and backslashes are dropped. The last case guards the date test: its m is
    // quoted text, so it does not make the format a date.
    const Case cases[] = {
        { "General", "G/通用格式", false },
        { "[$-804]@", "@", false },
        { "[$-804]0.00_ ", "0.00_ ", false },
        { "[$￥-804]#,##0.00;[$￥-804]\\-#,##0.00", "￥#,##0.00;￥-#,##0.00", false },
        { "#,##0.00;[Red]\\-#,##0.00", "#,##0.00;[红色]-#,##0.00", false },
        { "yyyy\"年\"m\"月\"d\"日\"", "yyyy年m月d日", true },
        { "[$-F800]dddd, mmmm dd, yyyy", "dddd, mmmm dd, yyyy", true },
        { "0.00\"m\"", "0.00m", false },
    };
    for (const Case& c : cases) {
        xls::Workbook book;
        // The model is filled in directly, without a stream: cell format 0 points to number format
        // 200, which holds the code under test.
        book.formats[200] = c.code;
        book.cellFormats.resize(1);
        book.cellFormats[0].format = 200;
        EXPECT_EQ(xls::NumberFormatLocal(book, 0), c.local) << c.code;
        EXPECT_EQ(xls::NumberKind(book, 0) == xls::ValueKind::Date, c.date) << c.code;
    }
}

TEST(XlsFilters, AnAutomaticFilterGivesItsColumnCountAndCriteria)
{
    auto book = BuildWorkbook([](StreamBuilder& s) {
        Bytes info;
        Put16(info, 4);
        s.Record(0x009D, info);
        Bytes filter;
        Put16(filter, 2);
        Put16(filter, 0);
        filter.insert(filter.end(), { 4, 4 }); // number, greater than
        PutDouble(filter, 15);
        // A filter record has room for two conditions of ten bytes; zeros leave the second one
        // unused.
        filter.insert(filter.end(), 10, 0);
        s.Record(0x009E, filter);
        Bytes text;
        Put16(text, 3);
        Put16(text, 0);
        // A text condition has no room for its text: these ten bytes hold the type 6, the operator
        // 2 for equal, and the length 2. The characters come after both conditions, behind a flag
        // byte.
        text.insert(text.end(), { 6, 2, 0, 0, 0, 0, 2, 1, 0, 0 });
        text.insert(text.end(), 10, 0);
        text.insert(text.end(), { 0, 'o', 'k' });
        s.Record(0x009E, text);
    });
    excel::Worksheet sheet = book->Worksheets("Sheet1");
    auto filters = sheet.AutoFilter();
    ASSERT_TRUE(filters);
    EXPECT_EQ(filters->Count(), 4);
    EXPECT_EQ(filters->Item(3).Criteria1(), excel::Variant::String(">15"));
    EXPECT_EQ(filters->Item(4).Criteria1(), excel::Variant::String("=ok"));
    // Filter 1 lies within the four columns but has no condition, so the item exists and asking
    // for its criterion throws. Filter 5 lies beyond the count, so the item itself throws.
    EXPECT_THROW(filters->Item(1).Criteria1(), excel::AutomationError);
    EXPECT_THROW(filters->Item(5), excel::AutomationError);
    EXPECT_FALSE(BuildWorkbook([](StreamBuilder&) {})->Worksheets("Sheet1").AutoFilter());
}

TEST(XlsWorkbook, AnEncryptedOrForeignStreamIsRefused)
{
    StreamBuilder s;
    s.Bof(0x0005);
    // This record directly after the opening one marks the stream as encrypted, and opening must
    // then fail rather than give unreadable cells.
    s.Record(0x002F, { 1, 0 });
    s.Eof();
    EXPECT_THROW(excel::Workbook::FromStream(s.out()), excel::AutomationError);
    // Read as a record, this noise has type 0x0909 instead of the opening 0x0809, and a length of
    // 2313 that runs far past its 64 bytes.
    Bytes noise(64, 0x09);
    EXPECT_THROW(excel::Workbook::FromStream(noise), excel::AutomationError);
    // Here the workbook opens normally; the exception comes from asking for a sheet it does not
    // have.
    EXPECT_THROW(BuildWorkbook([](StreamBuilder&) {})->Worksheets("Sheet9"), excel::AutomationError);
}

} // namespace

namespace {

TEST(XlsCharts, ChartTypesAndLegendPositionsReadAsTheModelsConstants)
{
    struct Case {
        xls::Chart::Group group;
        bool transposed, stacked, threeD, clustered3D, markers;
        int type;
    };
    // Markers decide between 4 and 65 for lines; the bar and pie cases set them too and must still
    // give their usual types. The two 3-D bar cases differ in clustered3D alone, 54 against -4100.
    const Case cases[] = {
        { xls::Chart::Group::Line, false, false, false, false, false, 4 },
        { xls::Chart::Group::Line, false, false, false, false, true, 65 },
        { xls::Chart::Group::Bar, false, false, false, false, true, 51 },
        { xls::Chart::Group::Bar, true, false, false, false, true, 57 },
        { xls::Chart::Group::Bar, false, true, false, false, true, 52 },
        { xls::Chart::Group::Bar, false, false, true, true, true, 54 },
        { xls::Chart::Group::Bar, false, false, true, false, true, -4100 },
        { xls::Chart::Group::Pie, false, false, false, false, true, 5 },
    };
    for (const Case& c : cases) {
        xls::Chart chart;
        chart.group = c.group;
        chart.transposed = c.transposed;
        chart.stacked = c.stacked;
        chart.threeD = c.threeD;
        chart.clustered3D = c.clustered3D;
        chart.series.push_back({});
        chart.series.back().markers = c.markers;
        EXPECT_EQ(xls::ChartType(chart), c.type);
    }

    xls::Chart chart;
    chart.hasLegend = true;
    // The stored positions 0 to 4 are bottom, corner, top, right and left, and map to the model's
    // constants whichever program wrote the file.
    for (auto [stored, position] : { std::pair(0, -4107), { 1, 2 }, { 2, -4160 }, { 3, -4152 }, { 4, -4131 } }) {
        chart.legendType = stored;
        EXPECT_EQ(xls::LegendPosition(chart, false), position);
    }
    // placed freely in the top right corner: the corner for another program's file only
    chart.legendType = 7;
    // Left edge plus width is 3606 + 393 = 3999, so the legend reaches the chart's right edge;
    // with a top of 0 it sits in the corner. The second argument of LegendPosition tells whether
    // another program wrote the file.
    chart.legendX = 3606;
    chart.legendY = 0;
    chart.legendWidth = 393;
    EXPECT_EQ(xls::LegendPosition(chart, true), 2);
    EXPECT_EQ(xls::LegendPosition(chart, false), -4161);
    chart.legendY = 1800; // the middle of the right edge
    EXPECT_EQ(xls::LegendPosition(chart, true), -4161);
}

TEST(XlsPivots, DataFieldCaptionsReadAsTheChineseInterfaceGeneratesThem)
{
    struct Case {
        int function;
        std::optional<std::string> stored;
        const char* caption;
    };
    // Function 0 is a sum and 1 a count. Without a stored caption one is generated; a stored "Sum
    // - " or "Count - " caption is translated when it names this very field, and other captions
    // are kept as stored.
    const Case cases[] = {
        { 0, std::nullopt, "求和项:产量" }, { 1, std::nullopt, "计数项:产量" }, { 0, "求和项:产量", "求和项:产量" },
        { 0, "Sum - 产量", "求和项:产量" }, { 1, "Count - 产量", "计数项:产量" }, { 0, "求和 - 产量", "求和项:产量" },
        { 0, "产量", "产量" }, { 0, "Sum - 数量", "Sum - 数量" }, // another field's caption stays as it is
    };
    for (const Case& c : cases) {
        xls::PivotDataField field;
        field.function = c.function;
        field.name = c.stored;
        EXPECT_EQ(xls::PivotDataCaption(field, "产量"), c.caption);
    }
}

} // namespace

namespace {

// A compound file holding one "Workbook" stream, as the spreadsheet saves it.
void WriteCompoundFile(const std::filesystem::path& path, const Bytes& stream)
{
    std::filesystem::create_directories(path.parent_path());
    GError* error = nullptr;
    GsfOutput* sink = gsf_output_stdio_new(path.c_str(), &error);
    // A fatal assertion returns from this helper alone, which must therefore return void; the
    // calling test runs on.
    ASSERT_TRUE(sink) << (error ? error->message : "");
    GsfOutfile* file = gsf_outfile_msole_new(sink);
    GsfOutput* child = gsf_outfile_new_child(file, "Workbook", FALSE);
    gsf_output_write(child, stream.size(), stream.data());
    // The stream is closed before its container, since closing the container writes the directory
    // that records the stream's size and place. The references are released after that.
    gsf_output_close(child);
    g_object_unref(child);
    gsf_output_close(GSF_OUTPUT(file));
    g_object_unref(file);
    g_object_unref(sink);
}

TEST(XlsCentredAcross, ATitleMergedAndCentredCountsOnlyInAWorkbookAnotherProgramWrote)
{
    // question 4009 reads A1:E1 of "Sheet5": here merged as one area and centred
    auto cells = [](StreamBuilder& s) {
        for (unsigned column = 0; column < 5; ++column)
            s.Record(0x0201, CellHead(0, column, 20));
        // One merged area: rows 0 to 0 and columns 0 to 4, which is A1:E1.
        Bytes merged;
        Put16(merged, 1);
        Put16(merged, 0);
        Put16(merged, 0);
        Put16(merged, 0);
        Put16(merged, 4);
        s.Record(0x00E5, merged);
    };
    // The process id keeps test runs going on at the same time out of each other's folders.
    std::filesystem::path root = std::filesystem::temp_directory_path() / ("centred-" + std::to_string(::getpid()));
    // The same cells are checked twice with a different history word: the spreadsheet's own file
    // must fail the first check point, the other program's must pass it.
    for (auto [history, passed] : { std::pair(0x80C9u, 0), { 0u, 1 } }) {
        std::filesystem::remove_all(root);
        WriteCompoundFile(root / "excel2003_02" / "考试.xls", BuildStream(cells, history, {}, "Sheet5"));
        ClearCheckPoints();
        CheckAnswer(root.c_str(), 4009);
        // Fatal, because the next line indexes the list and must not run on an empty one.
        ASSERT_EQ(g_checkPoints.size(), 3u);
        EXPECT_EQ(g_checkPoints[0]->m_passed, passed) << history;
    }
    std::filesystem::remove_all(root);
    ClearCheckPoints();
}

// An automatic filter over four columns of "Sheet3" (question 4003 reads its filters 3 and 4), with the
// given (column from 0, value) conditions "greater than".
Bytes FilteredSheet(const std::vector<std::pair<unsigned, double>>& conditions)
{
    return BuildStream(
        [&](StreamBuilder& s) {
            Bytes info;
            Put16(info, 4);
            s.Record(0x009D, info);
            // A column left out of the conditions gets no filter record at all, though it still
            // counts among the four columns; the test below relies on this to make Criteria1
            // throw.
            for (auto [column, value] : conditions) {
                Bytes filter;
                Put16(filter, column);
                Put16(filter, 0);
                filter.insert(filter.end(), { 4, 4 }); // number, greater than
                PutDouble(filter, value);
                filter.insert(filter.end(), 10, 0);
                s.Record(0x009E, filter);
            }
        },
        0x80C9, {}, "Sheet3");
}

TEST(XlsFilterCheck, AFilteredColumnWithoutCriterionEndsTheCheckInTheWorkbooksErrorBox)
{
    // Must outlive the whole loop, as it collects the message boxes that the checks raise.
    HeadlessHost host;
    const struct {
        const char* filter;
        std::vector<std::pair<unsigned, double>> conditions;
        const char* item; // 400301: id, points, passed or not, message
        std::size_t boxes;
    } cases[] = {
        { "both columns", { { 2, 15 }, { 3, 40 } }, "400301 3 + 按要求进行自动筛选", 0 },
        { "a wrong criterion", { { 2, 15 }, { 3, 39 } }, "400301 3 - 未按要求进行自动筛选", 0 },
        { "the price only", { { 2, 15 } }, "400301 3 - ", 1 },
        { "the stock only", { { 3, 40 } }, "400301 3 - ", 1 },
    };
    std::filesystem::path root = std::filesystem::temp_directory_path() / ("filter-" + std::to_string(::getpid()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        std::filesystem::remove_all(root);
        WriteCompoundFile(root / "excel2003_01" / "考试.xls", FilteredSheet(c.conditions));
        // The host keeps its boxes from case to case, so each case compares the growth of the list
        // and not its size.
        std::size_t before = host.MessageBoxes().size();
        ClearCheckPoints();
        CheckAnswer(root.c_str(), 4003);
        EXPECT_EQ(check_results::ItemLines(), std::string(c.item) + "\n");
        // Fatal, so that back() below is not called on an empty list.
        ASSERT_EQ(host.MessageBoxes().size() - before, c.boxes);
        if (c.boxes) {
            EXPECT_EQ(host.MessageBoxes().back().text, "应用程序定义或对象定义错误。");
        }
    }
    std::filesystem::remove_all(root);
    // The check points are global and would otherwise be left over for the tests that run next.
    ClearCheckPoints();
}

} // namespace

// The word-processor document reader and model over records built by hand: the forms the word
// processor itself writes (indents in characters, spacing in lines, old colour indexes, single-byte text,
// margins of 567 twips a centimetre), and damaged files.

#include "checkers/office/doc_file.h"
#include "checkers/office/doc_sprm.h"
#include "checkers/office/word_model.h"
#include "tests/checkers/doc_builder.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace doc_test;
namespace word = office::word;
namespace sprm = office::sprm;

// Cuts toward zero after scaling, so with factor 100 two decimals of a point value are compared
// without rounding.
int Trunc(float value, int factor = 1) { return int(double(value) * factor); }

// Adds a test failure with the reader's error text and returns null when the streams are refused,
// so callers assert the result before using it. The document takes over the file.
std::unique_ptr<word::Document> Build(const DocBuilder& builder)
{
    auto [wordStream, table] = builder.Build();
    std::string error;
    auto file = office::DocFile::FromStreams(wordStream, table, &error);
    EXPECT_TRUE(file) << error;
    return file ? std::make_unique<word::Document>(std::move(file)) : nullptr;
}

TEST(DocFile, ReadsParagraphFormatsStoredInCharactersAndLines)
{
    DocBuilder builder;
    builder.text = u"标题\r正文一\r正文二\r";
    // Font sizes are stored in half points: 24 is 12 pt.
    builder.normalCharModifiers = Sprm(sprm::kCHps, 24, 2);
    // Ends count the paragraph marks: 2 + 1 = 3, then 3 + 4 = 7 and 7 + 4 = 11. The kPDxc and
    // kPDyl values are hundredths of a character or line, the kPDxa ones twips. The first two
    // paragraphs set their alignment through different opcodes, kPJc80 and kPJc, and both must
    // show up in Alignment().
    builder.paraRuns = {
        { 3, Sprm(sprm::kPJc80, 1, 1) },
        { 7,
            Sprm(sprm::kPDxcLeft1, 200, 2) + Sprm(sprm::kPDxaLeft1, 480, 2) + Sprm(sprm::kPDylBefore, 100, 2)
                + Sprm(sprm::kPDyaLine, 360 | (1 << 16), 4) + Sprm(sprm::kPJc, 3, 1) },
        { 11,
            Sprm(sprm::kPDxcLeft1, -200, 2) + Sprm(sprm::kPDylAfter, 50, 2) + Sprm(sprm::kPDyaLine, -300 & 0xFFFF, 4)
                + Sprm(sprm::kPDxaLeft, 720, 2) },
    };
    auto doc = Build(builder);
    ASSERT_TRUE(doc);
    word::Paragraphs paragraphs = doc->Paragraphs();
    ASSERT_EQ(paragraphs.Count(), 3);
    EXPECT_EQ(paragraphs.Item(1).Range().ParagraphFormat().Alignment(), 1);

    word::ParagraphFormat second = paragraphs.Item(2).Range().ParagraphFormat();
    EXPECT_EQ(second.Alignment(), 3);
    EXPECT_EQ(Trunc(second.CharacterUnitFirstLineIndent()), 2);
    // 480 twips / 20 = 24 pt, which is also two characters of 12 pt.
    EXPECT_EQ(Trunc(second.FirstLineIndent()), 24);
    EXPECT_EQ(Trunc(second.LineUnitBefore(), 100), 100);
    // Bit 16 of the operand makes the spacing a multiple of 240: 360 / 240 = 1.5 lines, at 12 pt a
    // line.
    EXPECT_EQ(Trunc(second.LineSpacing()), 18); // 1.5 lines

    word::ParagraphFormat third = paragraphs.Item(3).Range().ParagraphFormat();
    EXPECT_EQ(Trunc(third.CharacterUnitFirstLineIndent()), -2);
    EXPECT_EQ(Trunc(third.LineUnitAfter(), 100), 50);
    // A negative value means an exact height: 300 / 20 = 15 pt.
    EXPECT_EQ(Trunc(third.LineSpacing()), 15); // exactly 15 pt
    EXPECT_EQ(Trunc(third.LeftIndent()), 36);

    // Over both body paragraphs a value they share is reported, one they do not is mixed.
    word::Range body = paragraphs.Item(2).Range();
    body.SetEnd(paragraphs.Item(3).Range().End());
    // 9999999 is the model's value for a property that differs within the range; the two
    // paragraphs are aligned 3 and by default.
    EXPECT_EQ(body.ParagraphFormat().Alignment(), 9999999);
    EXPECT_EQ(body.Text(), "正文一\r正文二\r");
}

TEST(DocFile, ReadsIndentsAndSpacingGivenInPointsAsCharactersAndLinesOfTheFontSize)
{
    DocBuilder builder;
    builder.text = u"正文\r";
    builder.normalCharModifiers = Sprm(sprm::kCHps, 21, 2); // 10.5 pt
    // Only twips are stored here, so the character and line units have to be derived: 420 / 20 =
    // 21 pt is two characters of 10.5 pt, and 105 / 20 = 5.25 pt is half a line when a line counts
    // as the font size.
    builder.paraRuns = { { 3, Sprm(sprm::kPDxaLeft1, 420, 2) + Sprm(sprm::kPDyaBefore, 105, 2) } };
    auto doc = Build(builder);
    ASSERT_TRUE(doc);
    word::ParagraphFormat format = doc->Paragraphs().Item(1).Range().ParagraphFormat();
    EXPECT_EQ(Trunc(format.CharacterUnitFirstLineIndent()), 2);
    EXPECT_EQ(Trunc(format.LineUnitBefore(), 100), 50);
}

TEST(DocFile, ReadsFontsColoursAndFlagsOfTheTextNotOfTheParagraphMark)
{
    DocBuilder builder;
    builder.text = u"蓝色标题\rAbc\r红\r";
    builder.fonts = { u"Times New Roman", u"宋体", u"黑体" };
    builder.normalCharModifiers = Sprm(sprm::kCFBold, 1, 1) + Sprm(sprm::kCHps, 24, 2);
    // Text and mark of each paragraph are separate runs, with the marks ending at 5, 9 and 11. If
    // the marks were counted in, the first title would have a mixed font and size.
    builder.charRuns = {
        { 4,
            Sprm(sprm::kCIco, 2, 1) + Sprm(sprm::kCRgFtc1, 2, 2) + Sprm(sprm::kCHps, 44, 2)
                + Sprm(sprm::kCFBold, 0x81, 1) },
        { 5, {} }, // the mark keeps the style's font
        { 8, Sprm(sprm::kCFItalic, 1, 1) },
        { 9, {} },
        { 10, Sprm(sprm::kCCv, 0x0000FF, 4) },
        { 11, {} },
    };
    auto doc = Build(builder);
    ASSERT_TRUE(doc);
    word::Font title = doc->Paragraphs().Item(1).Range().Font();
    EXPECT_EQ(title.Name(), "黑体");
    EXPECT_EQ(Trunc(title.Size(), 10), 220);
    // Colours are reported with red in the lowest byte, so blue is 0xFF0000 = 16711680.
    EXPECT_EQ(title.Color(), 16711680);
    // The operand 0x81 means the opposite of the style's setting, unlike 0 and 1, which set the
    // flag outright.
    EXPECT_EQ(title.Bold(), 0); // the style's bold, turned over

    word::Font latin = doc->Paragraphs().Item(2).Range().Font();
    EXPECT_EQ(latin.Name(), "Times New Roman");
    // A flag that is set reads as -1, not 1.
    EXPECT_EQ(latin.Italic(), -1);
    EXPECT_EQ(latin.Bold(), -1);
    EXPECT_EQ(latin.Color(), -16777216); // automatic

    EXPECT_EQ(doc->Paragraphs().Item(3).Range().Font().Color(), 255);
    word::Range all = doc->Content();
    EXPECT_EQ(all.Font().Italic(), 9999999);
    // A mixed size gives the same 9999999 as a float, while a mixed font name gives an empty
    // string.
    EXPECT_EQ(all.Font().Size(), 9999999.0f);
    EXPECT_EQ(all.Font().Name(), "");
}

TEST(DocFile, ReadsSingleByteText)
{
    DocBuilder builder;
    // The builder keeps only the low byte of each character. U+201C left as it is would be written
    // as 0x1C, so the two quotation marks are replaced by their code page bytes below; é is 0xE9
    // in both.
    builder.compressed = true;
    builder.text = u"caf\u00E9 \u201Cquoted\u201D\r";
    // stored as code page 1252: the quotation marks are bytes 0x93 and 0x94
    builder.text[5] = 0x93;
    builder.text[12] = 0x94;
    auto doc = Build(builder);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->Paragraphs().Item(1).Range().Text(), "café “quoted”\r");
}

TEST(DocFile, ReportsMarginsAndPaperAsTheWordProcessorKeepsThem)
{
    struct Case {
        int width, height, top, left;
        long paper;
        int top100, left100;
    };
    // The last two columns are points times 100, cut off. 1304 / 20 = 65.2, but the nearest float
    // lies just below that, hence 6519. 850 twips is reported like 851, the form that 1.5 cm takes
    // at 567 twips a centimetre: 42.55 pt, cut to 4254. 849 is no such value and stays 42.45.
    // Paper 11 is B5, 7 is A4 in either orientation and 41 is a custom size.
    const Case cases[] = {
        { 10318, 14570, 1304, 964, 11, 6519, 4820 }, // B5 (JIS), 2.3 cm and 1.7 cm as the word processor keeps them
        { 9978, 14173, 1304, 964, 11, 6519, 4820 }, // B5 (ISO)
        { 11906, 16838, 851, 680, 7, 4254, 3400 }, // A4, 1.5 cm and 1.2 cm
        { 11906, 16838, 850, 992, 7, 4254, 4959 }, // 1.5 cm converted exactly (850 twips), 1.75 cm
        { 16838, 11906, 1418, 992, 7, 7090, 4959 }, // landscape A4, 2.5 cm
        { 11906, 16838, 849, 1000, 7, 4245, 5000 }, // not a typed centimetre value: as stored
        { 12000, 12000, 1440, 1800, 41, 7200, 9000 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top);
        DocBuilder builder;
        builder.text = u"x\r";
        builder.sectionModifiers = Sprm(sprm::kSXaPage, c.width, 2) + Sprm(sprm::kSYaPage, c.height, 2)
            + Sprm(sprm::kSDyaTop, c.top, 2) + Sprm(sprm::kSDxaLeft, c.left, 2);
        auto doc = Build(builder);
        ASSERT_TRUE(doc);
        word::PageSetup setup = doc->Sections().Item(1).PageSetup();
        EXPECT_EQ(setup.PaperSize(), c.paper);
        EXPECT_EQ(Trunc(setup.TopMargin(), 100), c.top100);
        EXPECT_EQ(Trunc(setup.LeftMargin(), 100), c.left100);
    }
}

// Paragraph runs for text whose marks are, in order, of the kinds given: 'c' a cell, 'r' a row (with the
// row's modifiers, taken in turn), 'p' a paragraph outside the table.
std::vector<std::pair<std::uint32_t, Bytes>> MarkRuns(
    const std::u16string& text, const std::string& kinds, const std::vector<Bytes>& rows)
{
    std::vector<std::pair<std::uint32_t, Bytes>> runs;
    std::size_t mark = 0, row = 0;
    for (std::uint32_t cp = 0; cp < text.size(); ++cp) {
        // Cell and row marks are the same character 0x07, so the text alone cannot tell them
        // apart; the kinds string does.
        if (text[cp] != 0x07 && text[cp] != u'\r')
            continue;
        char kind = mark < kinds.size() ? kinds[mark++] : 'p';
        // rows needs one entry for every 'r' in kinds. Marks beyond the end of kinds count as
        // plain paragraphs.
        Bytes modifiers = kind == 'c' ? Sprm(sprm::kPFInTable, 1, 1) : kind == 'r' ? rows[row++] : Bytes();
        runs.push_back({ cp + 1, modifiers });
    }
    return runs;
}

// The modifiers of a table row: two cells of 1000 twips, the first merged down when mergeDown.
Bytes RowModifiers(int firstFlags)
{
    // Opcode 0xD608, low byte first, written by hand because its operand has a variable length.
    Bytes define { 0x08, 0xD6 };
    // The stored length is one more than the bytes that follow it. Those are a count byte, three
    // cell edges of 2 bytes and two cells of 20 bytes, so 47 bytes follow and 48 is stored.
    Put16(define, 1 + 3 * 2 + 2 * 20 + 1);
    define.push_back(2);
    for (int edge : { 0, 1000, 2000 })
        Put16(define, unsigned(edge));
    for (int cell = 0; cell < 2; ++cell) {
        // In these flags 0x20 says the cell takes part in a vertical merge and 0x40 that it starts
        // one; 0x80 centres it vertically. A first row with 0x60 and a second with 0x20 therefore
        // form one tall cell.
        Put16(define, cell == 0 ? unsigned(firstFlags) : 0x80); // vertically centred
        Put16(define, 1000);
        for (int side = 0; side < 4; ++side) // single 1 pt lines, old palette green (11)
            define = define + Bytes { 8, 1, 11, 0 };
    }
    // Six lines of 8 bytes make the 48. Each has its colour in the first four bytes, red first,
    // then the width in eighths of a point and the kind of line.
    Bytes tableBorders { 0x13, 0xD6, 48 }; // double 0.5 pt red outer lines, single blue inner ones
    for (int side = 0; side < 6; ++side)
        tableBorders
            = tableBorders + (side < 4 ? Bytes { 0xFF, 0, 0, 0, 4, 3, 0, 0 } : Bytes { 0, 0, 0xFF, 0, 4, 1, 0, 0 });
    Bytes shading { 0x09, 0xD6, 4 };
    Put16(shading, 0); // none, then a yellow background of the old palette
    // The background index sits in bits 5 to 9.
    Put16(shading, 7 << 5);
    // kPFTtp is what makes this mark the end of a row. The negative height means exactly 340
    // twips.
    return Sprm(sprm::kPFInTable, 1, 1) + Sprm(sprm::kPFTtp, 1, 1) + define + Sprm(sprm::kTJc, 1, 2)
        + Sprm(sprm::kTDyaRowHeight, -340 & 0xFFFF, 2) + tableBorders + shading;
}

TEST(DocFile, ReadsTablesAsTheWordProcessorStoresThem)
{
    DocBuilder builder;
    // Row 1 is "a", "b" and the row mark. Row 2 is an empty cell, a cell with a field, and the row
    // mark. In a field, 0x13 opens the code, 0x14 separates it from the result and 0x15 closes it.
    builder.text = u"a\u0007b\u0007\u0007\u0007\u0013 =SUM(<B1:B1>) \u00145\u0015\u0007\u0007\r";
    builder.paraRuns = MarkRuns(builder.text, "ccrccrp", { RowModifiers(0x60 | 0x80), RowModifiers(0x20 | 0x80) });
    auto doc = Build(builder);
    ASSERT_TRUE(doc);
    ASSERT_EQ(doc->Tables().Count(), 1);
    word::Table table = doc->Tables().Item(1);
    EXPECT_EQ(table.Rows().Count(), 2);
    EXPECT_EQ(table.Columns().Count(), 2);
    EXPECT_EQ(table.Rows().Alignment(), 1);
    // 340 / 20 = 17 pt.
    EXPECT_EQ(Trunc(table.Rows().Item(1).Height()), 17);
    word::Cells cells = table.Range().Cells();
    ASSERT_EQ(cells.Count(), 3); // the first cell of row 2 continues the one above
    EXPECT_EQ(cells.Item(3).RowIndex(), 2);
    EXPECT_EQ(cells.Item(3).ColumnIndex(), 2);
    // Column 1 has just the merged cell, although both rows store a cell there.
    EXPECT_EQ(table.Columns().Item(1).Cells().Count(), 1);
    EXPECT_EQ(cells.Item(1).Range().Text(), "a\r\a");
    EXPECT_EQ(Trunc(cells.Item(2).Width()), 50);
    EXPECT_EQ(cells.Item(2).Range().Cells().VerticalAlignment(), 1);
    EXPECT_EQ(cells.Item(2).Range().Cells().Shading().BackgroundPatternColor(), 65535);
    // Borders are picked by negative numbers: -1 is the top, -3 the bottom and -5 the inner
    // horizontal line.
    word::Border inner = cells.Item(1).Borders().Item(-3);
    EXPECT_EQ(inner.LineStyle(), 1);
    // Eighths of a point, so 8 is 1 pt.
    EXPECT_EQ(inner.LineWidth(), 8);
    EXPECT_EQ(inner.Color(), 32768);

    // The table's own borders win over those of its cells.
    word::Border top = table.Borders().Item(-1);
    // The stored kind 3 and the reported style 7 both mean a double line.
    EXPECT_EQ(top.LineStyle(), 7);
    EXPECT_EQ(top.LineWidth(), 4);
    EXPECT_EQ(top.Color(), 255);
    EXPECT_EQ(table.Borders().Item(-5).Color(), 16711680);

    // A sum of the cells above written with a cell range reads as the sum of the cells above.
    word::Fields fields = cells.Item(3).Range().Fields();
    ASSERT_EQ(fields.Count(), 1);
    EXPECT_EQ(fields.Item(1).Code().Text(), " =SUM(ABOVE) ");
    // The text of a range shows the field's result only, not its code or its marks.
    EXPECT_EQ(cells.Item(3).Range().Text(), "5\r\a");
}

TEST(DocFile, ReadsASumFieldOnlyOverTheCellsAboveAsASumOfThem)
{
    struct Case {
        const char16_t* code;
        const char* reported;
    };
    // In a table of one column and two rows, A1 is the only cell above the field. A range covering
    // just that cell is reported as ABOVE, with or without parentheses and in either letter case.
    // Other codes come back unchanged, without added spaces.
    const Case cases[] = {
        { u"=SUM(<A1:A1>)", " =SUM(ABOVE) " },
        { u"=sum <A1:A1>", " =SUM(ABOVE) " },
        { u"=SUM(<A1:B1>)", "=SUM(<A1:B1>)" }, // two columns
        { u"=SUM(<A2:A2>)", "=SUM(<A2:A2>)" }, // its own row
        { u"=SUM(LEFT)", "=SUM(LEFT)" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reported);
        DocBuilder builder;
        std::u16string code = c.code;
        builder.text = u"1\u0007\u0007\u0013" + code + u"\u00141\u0015\u0007\u0007\r";
        // These rows carry no cell definitions, so the cells have to be found from the marks
        // alone.
        Bytes row = Sprm(sprm::kPFInTable, 1, 1) + Sprm(sprm::kPFTtp, 1, 1);
        builder.paraRuns = MarkRuns(builder.text, "crcrp", { row, row });
        auto doc = Build(builder);
        ASSERT_TRUE(doc);
        word::Cells cells = doc->Tables().Item(1).Range().Cells();
        ASSERT_EQ(cells.Count(), 2);
        EXPECT_EQ(cells.Item(2).Range().Fields().Item(1).Code().Text(), c.reported);
    }
}

TEST(DocFile, ReadsShapesAsTheWordProcessorStoresThem)
{
    // Flags of the anchor record: frames (1 page, 0 margin) in bits 1-4, wrapping in bits 5-8, its side
    // in bits 9-12, below the text in bit 14.
    auto flags
        = [](unsigned frame, unsigned wrap, unsigned side) { return frame << 1 | frame << 3 | wrap << 5 | side << 9; };
    DocBuilder builder;
    // The 0x08 characters at 0, 4 and 6 are the anchors that the shapes below refer to.
    builder.text = u"\u0008正文\r\u0008\r\u0008\r";
    builder.textBoxText = u"现代科学\r";
    // Four characters and the mark end at 5; 1025 ties the story to the first shape.
    builder.textBoxStories = { { 5, 1025 } };
    // Edges are in twips and drawing properties in EMU, 12700 to a point. So 31750 is 2.5 pt,
    // 36830 is 2.9 pt, 108000 is 0.3 cm and 360000 is 1 cm.
    builder.shapes = {
        { 0, 1025, 1701, 2268, 1701 + 2267, 2268 + 1700, flags(1, 2, 1),
            { { 0x0181, 0xFF0000 }, { 0x01C0, 0x0000FF }, { 0x01CB, 31750 }, { 0x0385, 108000 }, { 0x0387, 108000 } } },
        { 4, 1026, 2268, 2835, 2268 + 2385, 2835 + 1785, flags(0, 1, 0),
            { { 0x0385, 360000 }, { 0x0387, 360000 }, { 0x01CB, 12700 }, { 0x0390, 2 } } },
        { 6, 1027, 0, 0, 100, 100, flags(1, 3, 0) | 1 << 14, { { 0x01CB, 36830 } } },
    };
    auto doc = Build(builder);
    ASSERT_TRUE(doc);
    word::Shapes shapes = doc->Shapes();
    ASSERT_EQ(shapes.Count(), 3);

    word::Shape box = shapes.Item(1);
    // Stored and reported wrapping use different numbers: 2 becomes type 0, 1 becomes type 4, and
    // 3 with the below-text bit becomes type 5.
    EXPECT_EQ(box.WrapFormat().Type(), 0);
    EXPECT_EQ(box.WrapFormat().Side(), 1);
    EXPECT_EQ(Trunc(box.WrapFormat().DistanceTop()), 8); // 0.3 cm
    EXPECT_EQ(Trunc(box.WrapFormat().DistanceBottom()), 8);
    // 1700 / 20 = 85 pt. The width, 2267 / 20 = 113.35, is cut to 113.
    EXPECT_EQ(Trunc(box.Height()), 85);
    EXPECT_EQ(Trunc(box.Width()), 113);
    EXPECT_EQ(box.Fill().ForeColor().RGB(), 16711680);
    EXPECT_EQ(box.Line().ForeColor().RGB(), 255);
    EXPECT_EQ(Trunc(box.Line().Weight()), 2); // 2.5 pt
    EXPECT_EQ(box.RelativeHorizontalPosition(), 1);
    // The story's closing paragraph mark is left out.
    EXPECT_EQ(box.TextFrame().TextRange().Text(), "现代科学");

    word::Shape picture = shapes.Item(2);
    EXPECT_EQ(picture.WrapFormat().Type(), 4);
    EXPECT_EQ(Trunc(picture.WrapFormat().DistanceTop()), 28); // 1 cm
    EXPECT_EQ(Trunc(picture.Height(), 100), 8925);
    EXPECT_EQ(Trunc(picture.Width(), 100), 11925);
    EXPECT_EQ(Trunc(picture.Left()), 113);
    EXPECT_EQ(Trunc(picture.Top()), 141);
    EXPECT_EQ(picture.RelativeHorizontalPosition(), 2); // the drawing property wins over the anchor's frame
    EXPECT_EQ(picture.RelativeVerticalPosition(), 0);
    EXPECT_EQ(Trunc(picture.Line().Weight()), 1);
    EXPECT_EQ(picture.Fill().ForeColor().RGB(), 0xFFFFFF); // defaults
    EXPECT_EQ(picture.Line().ForeColor().RGB(), 0);
    // No text box story carries the id 1026, so this shape has no text to give.
    EXPECT_THROW(picture.TextFrame(), word::AutomationError);

    word::Shape behind = shapes.Item(3);
    EXPECT_EQ(behind.WrapFormat().Type(), 5);
    EXPECT_EQ(Trunc(behind.Line().Weight()), 2); // 2.9 pt stays 2.9 pt
    // Without a distance property the distance is 0.
    EXPECT_EQ(Trunc(behind.WrapFormat().DistanceTop()), 0);
}

TEST(DocFile, ReadsHeadersFootersAndTheirPageNumbers)
{
    DocBuilder builder;
    builder.text = u"正文\r";
    // Six empty note separators, then section 1: even header, primary header, even footer, primary footer.
    builder.headerText = u"考试通知\r\r第\u0013 PAGE \u00141\u0015页\r\r";
    // Story 7, the primary header, is 0 to 6, and story 9, the primary footer, is 6 to 20:
    // fourteen characters with the field's code and marks. Each story ends with one extra
    // paragraph mark, which the model does not report.
    builder.headerStories = { 0, 0, 0, 0, 0, 0, 0, 0, 6, 6, 20, 20, 20, 20 };
    builder.paraRuns = { { 3, {} } };
    auto doc = Build(builder);
    ASSERT_TRUE(doc);
    word::Section section = doc->Sections().Item(1);
    word::HeaderFooter header = section.Headers().Item(1);
    EXPECT_EQ(header.Range().Text(), "考试通知\r");
    EXPECT_EQ(header.PageNumbers().Count(), 0);
    word::HeaderFooter footer = section.Footers().Item(1);
    EXPECT_EQ(footer.Range().Text(), "第1页\r");
    // A page number is recognised by the PAGE field in the footer's text; the header has no field
    // and so counts none.
    ASSERT_EQ(footer.PageNumbers().Count(), 1);
    EXPECT_EQ(footer.PageNumbers().Item(1).Alignment(), 0);
    // Index 1 is the primary header and 2 the one for a first page.
    EXPECT_EQ(section.Headers().Item(2).Range().Text(), ""); // no first-page header
    EXPECT_THROW(section.Headers().Item(4), word::AutomationError);
}

TEST(DocFile, AnIndexOutsideACollectionRaisesTheModelsError)
{
    DocBuilder builder;
    builder.text = u"一段\r";
    auto doc = Build(builder);
    ASSERT_TRUE(doc);
    EXPECT_THROW(doc->Paragraphs().Item(2), word::AutomationError);
    // Collections count from 1, so 0 is outside as well.
    EXPECT_THROW(doc->Paragraphs().Item(0), word::AutomationError);
    EXPECT_THROW(doc->Sections().Item(2), word::AutomationError);
}

TEST(DocFile, RefusesDamagedDocumentsWithAReason)
{
    DocBuilder builder;
    builder.text = u"一段\r";
    auto [good, table] = builder.Build();
    struct Case {
        const char* what;
        std::function<void(Bytes&, Bytes&)> damage;
    };
    // Each case breaks one thing in a document that is otherwise whole. Cutting the stream to
    // kTextAt + 2 leaves one of the three characters that the piece table promises. The piece
    // table is the last 21 bytes of the table stream, a tag, a 4-byte size and 16 bytes of data,
    // so the last case overwrites its tag.
    const Case cases[] = {
        { "wrong identifier", [](Bytes& w, Bytes&) { w[0] = 0; } },
        { "encrypted",
            [](Bytes& w, Bytes&) {
                w[0x0A] |= 0x01;
                w[0x0B] |= 0x01;
            } },
        { "header cut short", [](Bytes& w, Bytes&) { w.resize(100); } },
        { "empty table stream", [](Bytes&, Bytes& t) { t.clear(); } },
        { "piece beyond the document", [](Bytes& w, Bytes&) { w.resize(DocBuilder::kTextAt + 2); } },
        { "no piece table", [](Bytes&, Bytes& t) { t[t.size() - 21] = 7; } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh copies, so that the damage of one case does not carry over to the next.
        Bytes w = good, t = table;
        c.damage(w, t);
        std::string error;
        EXPECT_FALSE(office::DocFile::FromStreams(w, t, &error));
        // A refusal must also say why, not just return null.
        EXPECT_FALSE(error.empty());
    }
}

} // namespace

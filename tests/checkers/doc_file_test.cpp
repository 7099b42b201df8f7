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

int Trunc(float value, int factor = 1) { return int(double(value) * factor); }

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
    builder.normalCharModifiers = Sprm(sprm::kCHps, 24, 2);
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
    EXPECT_EQ(Trunc(second.FirstLineIndent()), 24);
    EXPECT_EQ(Trunc(second.LineUnitBefore(), 100), 100);
    EXPECT_EQ(Trunc(second.LineSpacing()), 18); // 1.5 lines

    word::ParagraphFormat third = paragraphs.Item(3).Range().ParagraphFormat();
    EXPECT_EQ(Trunc(third.CharacterUnitFirstLineIndent()), -2);
    EXPECT_EQ(Trunc(third.LineUnitAfter(), 100), 50);
    EXPECT_EQ(Trunc(third.LineSpacing()), 15); // exactly 15 pt
    EXPECT_EQ(Trunc(third.LeftIndent()), 36);

    // Over both body paragraphs a value they share is reported, one they do not is mixed.
    word::Range body = paragraphs.Item(2).Range();
    body.SetEnd(paragraphs.Item(3).Range().End());
    EXPECT_EQ(body.ParagraphFormat().Alignment(), 9999999);
    EXPECT_EQ(body.Text(), "正文一\r正文二\r");
}

TEST(DocFile, ReadsIndentsAndSpacingGivenInPointsAsCharactersAndLinesOfTheFontSize)
{
    DocBuilder builder;
    builder.text = u"正文\r";
    builder.normalCharModifiers = Sprm(sprm::kCHps, 21, 2); // 10.5 pt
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
    EXPECT_EQ(title.Color(), 16711680);
    EXPECT_EQ(title.Bold(), 0); // the style's bold, turned over

    word::Font latin = doc->Paragraphs().Item(2).Range().Font();
    EXPECT_EQ(latin.Name(), "Times New Roman");
    EXPECT_EQ(latin.Italic(), -1);
    EXPECT_EQ(latin.Bold(), -1);
    EXPECT_EQ(latin.Color(), -16777216); // automatic

    EXPECT_EQ(doc->Paragraphs().Item(3).Range().Font().Color(), 255);
    word::Range all = doc->Content();
    EXPECT_EQ(all.Font().Italic(), 9999999);
    EXPECT_EQ(all.Font().Size(), 9999999.0f);
    EXPECT_EQ(all.Font().Name(), "");
}

TEST(DocFile, ReadsSingleByteText)
{
    DocBuilder builder;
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

TEST(DocFile, AnIndexOutsideACollectionRaisesTheModelsError)
{
    DocBuilder builder;
    builder.text = u"一段\r";
    auto doc = Build(builder);
    ASSERT_TRUE(doc);
    EXPECT_THROW(doc->Paragraphs().Item(2), word::AutomationError);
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
        Bytes w = good, t = table;
        c.damage(w, t);
        std::string error;
        EXPECT_FALSE(office::DocFile::FromStreams(w, t, &error));
        EXPECT_FALSE(error.empty());
    }
}

} // namespace

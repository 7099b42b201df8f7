/*
 * Checks how the text of a step file turns into steps, hint lines and focus figures. Some tests
 * hand single values straight to ParseHintLine and ParseFocusSpec; the others send a whole INI
 * text through Parse, which makes padded GBK bytes of it and answers from a set of names whether a
 * picture exists. Inputs that are malformed, cut short or too long stand beside good ones, because
 * the reader has to skip or bound them without losing what follows. The last test reads back what
 * the course builder writes, which ties writer and reader to one format.
 */
#include "engine/step_file.h"

#include "platform/base/gbk.h"
#include "tools/mkcourse/question_source.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(StepFile, AHintLineIsItsColourAndEverythingAfterTheCommaThatFollowsTheFirstParenthesis)
{
    struct Case {
        const char* value;
        bool wellFormed;
        COLORREF color;
        const char* text;
    };
    // COLORREF keeps red in its lowest byte, so (0,0,255) becomes 0xFF0000. A part outside 0 to
    // 255 keeps its low byte: 256 gives 0, while 511 and -1 give 255, hence 0xFFFF00. A blank
    // before the comma is dropped, and an empty text after it is still well formed.
    const Case cases[] = {
        { "(0,0,255),a,b", true, 0xFF0000, "a,b" },
        { "(255,0,0),x(1),y", true, 0x0000FF, "x(1),y" },
        { "(1,2,3),", true, 0x030201, "" },
        { "(256,511,-1),low bytes", true, 0xFFFF00, "low bytes" },
        { "(0,128,0) ,单击“开始”按钮", true, 0x008000, "单击“开始”按钮" },
        { "(1,2,3)no comma", false, 0, "" },
        { "(1,2),two parts", false, 0, "" },
        { "red,text", false, 0, "" },
        { "", false, 0, "" },
    };
    for (const Case& c : cases) {
        std::optional<HintLineSpec> line = ParseHintLine(c.value);
        ASSERT_EQ(line.has_value(), c.wellFormed) << c.value;
        // A malformed row has no value to look into, so its colour and text in the table are
        // placeholders.
        if (!line)
            continue;
        EXPECT_EQ(line->color, c.color) << c.value;
        EXPECT_EQ(line->text, c.text) << c.value;
    }
}

// Writes the figures as one string, such as "line#FF0000(1,1)(5,5)", so that a table row can hold
// the expected result. No figures give "".
std::string Describe(const std::vector<FigureSpec>& figures)
{
    std::string text;
    for (const FigureSpec& f : figures) {
        char head[32];
        // The colour is printed as the COLORREF stands, blue first, so a red (255,0,0) reads
        // 0000FF.
        std::snprintf(head, sizeof head, "%s#%06X", f.rectangle ? "rect" : "line", unsigned(f.color));
        text += text.empty() ? "" : " ";
        text += head;
        if (f.rectangle) {
            text += "(" + std::to_string(f.rect.left) + "," + std::to_string(f.rect.top) + ","
                + std::to_string(f.rect.right) + "," + std::to_string(f.rect.bottom) + ")";
            continue;
        }
        for (const POINT& p : f.points)
            text += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
    }
    return text;
}

TEST(StepFile, FocusFiguresAreRectanglesOfFourValuesAndPolylinesOfHalfTheirCountAndMalformedOnesAreSkipped)
{
    // The figure has the four values its count asks for, but the last runs to 250 digits. It has
    // to be skipped without taking the good figure behind it along.
    const std::string tooLong = "<(255,0,0),4,1,2,3," + std::string(250, '4') + ">";
    struct Case {
        std::string value;
        const char* figures;
    };
    // The number after the colour is the count of values: 4 makes a rectangle, another count a
    // polyline of half as many points, so 5 values give (1,1)(5,5) and the 9 is left over. Too few
    // values or one that is not a number drops that figure alone.
    const Case cases[] = {
        { "<(255,0,0),4,10,20,110,70>", "rect#0000FF(10,20,110,70)" },
        { "<(0,0,255),6,1,1,5,5,9,1>", "line#FF0000(1,1)(5,5)(9,1)" },
        { "<(0,0,255),5,1,1,5,5,9>", "line#FF0000(1,1)(5,5)" },
        { "text <(0,255,0),4,1,2,3,4> between <(0,0,255),2,7,8> after", "rect#00FF00(1,2,3,4) line#FF0000(7,8)" },
        { "<(255,0,0),4,1,2,3>", "" },
        { "<(255,0,0)4,1,2,3,4>", "" },
        { "<(a,b,c),4,1,2,3,4>", "" },
        { "<(255,0,0),4,1,x,3,4>", "" },
        { "<(255,0,0),0>", "" },
        { "<(255,0,0),4,1,2,3,4", "" },
        { "<(255,0,0),4,1,2,3><(0,0,255),4,5,6,7,8>", "rect#FF0000(5,6,7,8)" },
        { tooLong + "<(0,0,255),4,5,6,7,8>", "rect#FF0000(5,6,7,8)" },
        { "", "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Describe(ParseFocusSpec(c.value)), c.figures) << c.value;
}

// The GBK form of a step file's INI text, as it is after deciphering, with some block padding.
std::string Deciphered(const std::string& utf8) { return Utf8ToGbkLossy(utf8) + std::string(7, '\0'); }

// A picture exists if its name is in images; the default knows 1.jpg to 4.jpg, so a text that
// needs an unknown picture just uses another name.
std::vector<StepSpec> Parse(
    const std::string& text, std::set<std::string> images = { "1.jpg", "2.jpg", "3.jpg", "4.jpg" })
{
    return ParseStepFile(Deciphered(text), [&images](const CString& name) { return images.contains(name.str()); });
}

TEST(StepFile, StepsAreNumberedWithoutGapsAndEndAtTheFirstBackgroundThatIsMissingOrUnknown)
{
    struct Case {
        const char* text;
        size_t steps;
    };
    // In the first row number 3 is absent, so step 4 is never reached. The last row shows that
    // letter case, blanks around the name and CRLF line ends make no difference.
    const Case cases[] = {
        { "[Course]\nbackG_1=1.jpg\nbackG_2=2.jpg\nbackG_4=4.jpg\n", 2 },
        { "[Course]\nbackG_1=1.jpg\nbackG_2=gone.jpg\nbackG_3=3.jpg\n", 1 },
        { "[Course]\nbackG_1=\nbackG_2=2.jpg\n", 0 },
        { "[Other]\nbackG_1=1.jpg\n", 0 },
        { "", 0 },
        { "[course]\nBACKG_1=1.jpg\r\nbackg_2 = 2.jpg \r\n", 2 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Parse(c.text).size(), c.steps) << c.text;

    // Every one of the 101 backgrounds is a known picture, so only the limit of 100 steps can end
    // this list.
    std::string hundredAndOne = "[Course]\n";
    for (int n = 1; n <= 101; ++n)
        hundredAndOne += "backG_" + std::to_string(n) + "=1.jpg\n";
    EXPECT_EQ(Parse(hundredAndOne).size(), 100u);
}

TEST(StepFile, PositionsAndTheHintBoxTakeTheNumbersThatAreThere)
{
    std::vector<StepSpec> steps
        = Parse("[Course]\n"
                "backG_1=1.jpg\nBGPos_1=5,6\nViceG_1=2.jpg\nVGPos_1=300,200\nTISHI_1=20,420,220,60\n"
                "backG_2=2.jpg\nVGPos_2=300,200\nTISHI_2=20,420\n"
                "backG_3=3.jpg\nViceG_3=3.jpg\nTISHI_3=x,1\nTISHI_3_TRANS=0x10\n");
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].ptBack.x, 5);
    EXPECT_EQ(steps[0].ptBack.y, 6);
    EXPECT_EQ(steps[0].vice, "2.jpg");
    EXPECT_EQ(steps[0].ptVice.x, 300);
    EXPECT_EQ(steps[0].ptVice.y, 200);
    EXPECT_EQ((std::vector<int> { steps[0].boxX, steps[0].boxY, steps[0].boxWidth, steps[0].boxHeight }),
        (std::vector<int> { 20, 420, 220, 60 }));
    // A position without its second image is not read; the box keeps 0 for numbers that are missing.
    EXPECT_EQ(steps[1].vice, "");
    EXPECT_EQ(steps[1].ptVice.x, 0);
    EXPECT_EQ((std::vector<int> { steps[1].boxX, steps[1].boxY, steps[1].boxWidth, steps[1].boxHeight }),
        (std::vector<int> { 20, 420, 0, 0 }));
    // A second image without a position stands at (0,0); a box that does not start with a number is all 0.
    EXPECT_EQ(steps[2].vice, "3.jpg");
    EXPECT_EQ(steps[2].ptVice.x, 0);
    EXPECT_EQ(steps[2].boxX, 0);
    // The file says 0x10, so the number is read as hexadecimal.
    EXPECT_EQ(steps[2].trans, 16);
}

TEST(StepFile, HintLinesKeepTheirMethodNumbersWhenOneIsMalformedAndTheirCountIsBounded)
{
    std::vector<StepSpec> steps = Parse("[Course]\n"
                                        "backG_1=1.jpg\nTISHI_1_LC=3\nTISHI_1_LINE_1=(0,0,255),一\n"
                                        "TISHI_1_LINE_2=broken\nTISHI_1_LINE_3=(255,0,0),三\n"
                                        "backG_2=2.jpg\nTISHI_2_LC=0\nTISHI_2_LINE_1=(0,0,255),never read\n"
                                        "backG_3=3.jpg\nTISHI_3_LC=2000000000\n"
                                        "backG_4=4.jpg\nTISHI_4_LC=-3\n");
    ASSERT_EQ(steps.size(), 4u);
    ASSERT_EQ(steps[0].lines.size(), 3u);
    EXPECT_EQ(steps[0].lines[0].text, "一");
    // The malformed line stays as an empty entry. If it were dropped, the third text would move up
    // and pass for method 2.
    EXPECT_EQ(steps[0].lines[1].text, "");
    EXPECT_EQ(steps[0].lines[2].text, "三");
    EXPECT_EQ(steps[0].lines[2].color, COLORREF(0x0000FF));
    EXPECT_TRUE(steps[1].lines.empty());
    // No line is given for this step, only a huge count; the limit decides how many empty entries
    // are made.
    EXPECT_EQ(steps[2].lines.size(), size_t(kMaxHintLines));
    EXPECT_TRUE(steps[3].lines.empty());
}

TEST(StepFile, AValueIsReadAsIntoABufferOf1023Bytes)
{
    std::string longText(1500, 'a');
    std::string chinese;
    // 600 characters of two GBK bytes make 1200 bytes, which is past the buffer as well.
    for (int i = 0; i < 600; ++i)
        chinese += "字";
    std::vector<StepSpec> steps = Parse("[Course]\nbackG_1=1.jpg\nTISHI_1_LC=2\nTISHI_1_LINE_1=(0,0,0)," + longText
        + "\nTISHI_1_LINE_2=(0,0,0)," + chinese + "\n");
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].lines[0].text.GetLength(), 1022 - 8); // "(0,0,0)," takes 8 of the 1022 bytes
    // 1022 less the 8 bytes of the colour leaves 1014, that is 507 whole characters.
    EXPECT_EQ(GbkByteLength(steps[0].lines[1].text.view()), 1014u);
}

TEST(StepFile, TheCourseBuilderWritesWhatTheReaderReads)
{
    mkcourse::StepSource step { .background = "1.jpg",
        .vice = "2.jpg",
        .vicePos = "3,4",
        .focus = "<(255,0,0),4,1,2,3,4>",
        .box = "1,2,3,4",
        .lines = { "(0,0,255),甲", "(0,0,255),乙" } };
    std::vector<StepSpec> steps = Parse(mkcourse::StepFileText({ step, { .background = "2.jpg" } }));
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].vice, "2.jpg");
    EXPECT_EQ(steps[0].ptVice.y, 4);
    EXPECT_EQ(steps[0].focus, "<(255,0,0),4,1,2,3,4>");
    ASSERT_EQ(steps[0].lines.size(), 2u);
    EXPECT_EQ(steps[0].lines[1].text, "乙");
    // A step given only a background comes back without hint lines.
    EXPECT_TRUE(steps[1].lines.empty());
}

} // namespace

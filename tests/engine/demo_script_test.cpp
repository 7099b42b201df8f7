/*
 * Checks how a demonstration script in GBK text turns into CRecEvent records, and how an open
 * question takes such a script from its container. Describe flattens a record into a short string,
 * so the tests compare whole lists of strings and a missing or extra record shows up as well as a
 * wrong field. The parser and the key table are called directly; the last test goes through
 * Install, Open and LoadDemoScript and reads the records from the question and the complaints from
 * the message boxes.
 */
#include "tests/engine/question_harness.h"
#include "tests/engine/test_questions.h"

#include "engine/rec_event.h"
#include "platform/base/gbk.h"

namespace {

using namespace enginetest;

// A text that cannot be converted becomes an empty script, so the case fails by its missing
// records and not by an exception.
std::string Gbk(const std::string& utf8) { return Utf8ToGbk(utf8).value_or(""); }

// A record as "type msg x value [text]".
std::string Describe(const CRecEvent& event)
{
    std::string text = std::to_string(event.m_type) + " " + std::to_string(event.m_msg) + " "
        + std::to_string(event.m_x) + " " + std::to_string(event.m_value);
    // The text is printed for focus records alone, and in brackets, so that an empty text still
    // shows: InputFocus "" gives "12 0 0 0 []".
    if (event.m_type == CRecEvent::kInputFocus)
        text += " [" + event.m_text.str() + "]";
    return text;
}

// Drops the parser's unknownWords, so a line with an unknown word looks the same here as an empty
// line: no record.
std::vector<std::string> Records(const std::string& utf8Script)
{
    std::vector<std::string> out;
    for (const auto& event : ParseDemoScript(Gbk(utf8Script)).events)
        out.push_back(Describe(*event));
    return out;
}

TEST(DemoScript, EachLineBecomesItsCommand)
{
    // A command with one number keeps it in m_value. MoveTo keeps x in m_x and y in m_value;
    // KeyDown keeps the key code in m_x and the number after the comma in m_value. A single letter
    // keeps its case (97 for "a", 65 for "A") while key names ignore it. An unknown key name still
    // gives a record, with code 0, but a missing comma or closing quote gives none.
    const struct {
        const char* line;
        const char* record; // nullptr: the line yields no command
    } cases[] = {
        { "Delay 250\r\n", "1 0 0 250" },
        { "delay 250\r\n", "1 0 0 250" }, // words in any case
        { "MoveTo 120,340\r\n", "2 512 120 340" },
        { "MoveTo -5,+7\r\n", "2 512 -5 7" },
        { "MoveTo 120\r\n", "2 512 120 0" }, // no comma: no y
        { "LeftDown 1\r\n", "3 513 0 1" },
        { "LeftUp 1\r\n", "4 514 0 1" },
        { "RightDown 2\r\n", "5 516 0 2" },
        { "RightUp 2\r\n", "6 517 0 2" },
        { "LeftClick 1\r\n", "7 0 0 1" },
        { "LeftDoubleClick 1\r\n", "8 0 0 1" },
        { "RightClick 1\r\n", "9 0 0 1" },
        { "KeyDown \"a\",30\r\n", "10 256 97 30" },
        { "KeyDown \"A\",30\r\n", "10 256 65 30" },
        { "KeyDown \"Ctrl\",29\r\n", "10 256 17 29" },
        { "KeyUp \"ctrl\",29\r\n", "11 257 17 29" },
        { "KeyDown \"Print Screen\",55\r\n", "10 256 44 55" },
        { "KeyDown \"F5\",63\r\n", "10 256 116 63" },
        { "KeyDown \"Nothing\",1\r\n", "10 256 0 1" },
        { "KeyDown \"Ctrl\"\r\n", nullptr }, // no comma
        { "InputFocus \"新建文件夹\"\r\n", "12 0 0 0 [新建文件夹]" },
        { "InputFocus \"a\"b\"\r\n", "12 0 0 0 [a\"b]" }, // from the first quote to the last
        { "InputFocus \"\"\r\n", "12 0 0 0 []" },
        { "InputFocus \"half\r\n", nullptr },
        { "Goto 3\r\n", "13 0 0 3" },
        { "Goto -1\r\n", "13 0 0 -1" },
        { "BeginMouse \r\n", "14 0 0 0" },
        { "BeginMouse\r\n", nullptr }, // a word without a space after it
        { "EndMouse \n", "15 0 0 0" },
        { "GoDirect 0\r\n", "16 0 0 0" },
        { "MoveMode 1\r\n", "17 0 0 1" },
        { "FocusMode 0", "18 0 0 0" }, // the last line needs no line end
        { "\r\n", nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<std::string> expected;
        if (c.record)
            expected.push_back(c.record);
        EXPECT_EQ(Records(c.line), expected);
    }
}

TEST(DemoScript, WordsOutsideTheTableAreReportedWithTheRestOfTheirLine)
{
    // The reported text starts after the word's space and keeps its line end, so Jump itself is
    // not in it. NoSpace has no space after it and is neither a command nor reported.
    DemoScript script = ParseDemoScript(Gbk("Goto 1\r\nJump 10,20\r\nWait a moment\r\nNoSpace\r\nDelay 5\n"));
    ASSERT_EQ(script.events.size(), 2u);
    EXPECT_EQ(script.events[0]->m_type, CRecEvent::kGoto);
    EXPECT_EQ(script.events[1]->m_type, CRecEvent::kDelay);
    std::vector<std::string> reported;
    for (const CString& text : script.unknownWords)
        reported.push_back(text.str());
    EXPECT_EQ(reported, (std::vector<std::string> { "10,20\r\n", "a moment\r\n" }));
}

TEST(DemoScript, ALongLineGoesOnAsTheNextLine)
{
    // 3022 bytes are read at a time: the rest of a longer line is read as a line of its own.
    std::string line = "InputFocus \"" + std::string(3022 - 12, 'x') + "Delay 40\"\r\n";
    // The opening InputFocus and quote take 12 bytes, so the 3010 letters fill the first read
    // exactly. That piece has no closing quote and yields nothing; the next read begins at Delay
    // 40, where the quote after the number is ignored.
    std::vector<std::string> records = Records(line);
    EXPECT_EQ(records, (std::vector<std::string> { "1 0 0 40" }));
}

TEST(DemoScript, KeyNamesGiveTheirCodes)
{
    const struct {
        const char* name;
        int code;
    } cases[] = { { "BackSpace", 8 }, { "Tab", 9 }, { "Enter", 13 }, { "Shift", 16 }, { "Ctrl", 17 }, { "Alt", 18 },
        { "CapsLock", 20 }, { "Esc", 27 }, { "Space", 32 }, { "Left", 37 }, { "Up", 38 }, { "Right", 39 },
        { "Down", 40 }, { "Print Screen", 44 }, { "Insert", 45 }, { "Delete", 46 }, { "Win", 91 }, { "F1", 112 },
        { "f12", 123 }, { "F13", 0 }, { "z", 122 }, { "7", 55 }, { "", 0 }, { "ab", 0 } };
    // A single character gives its own code, as "7" gives 55, and F1 to F12 run from 112 to 123.
    // Names that fit neither these nor the table, such as F13, "ab" or an empty one, give 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DemoKeyCode(c.name), c.code);
    }
}

class DemoScriptLoading : public QuestionTest { };

TEST_F(DemoScriptLoading, TheContainersScriptIsReadOnceWithABoxForEachUnknownWord)
{
    mkcourse::QuestionSource source = Screens({ { "(0,0,255),a" }, {} });
    // Hop is the one unknown word, so three records and a single box with the rest of its line are
    // expected.
    source.demoScript = "Goto 1\r\nMoveTo 10,20\r\nHop 1\r\nInputFocus \"文件\"\r\n";
    Install(kScriptedQuestion, source);
    ASSERT_TRUE(Open(kScriptedQuestion));
    question->LoadDemoScript();
    std::vector<std::string> records;
    for (const auto& event : question->m_demoEvents)
        records.push_back(Describe(*event));
    EXPECT_EQ(records, (std::vector<std::string> { "13 0 0 1", "2 512 10 20", "12 0 0 0 [文件]" }));
    EXPECT_EQ(MessageBoxTexts(), (std::vector<std::string> { "1\r\n" }));

    // The script is used up, as the extracted file was: a second reading finds nothing.
    question->m_demoEvents.clear();
    // The list was emptied first, so a record found now could only come from a second reading. The
    // box count staying at 1 shows that Hop was not met again either.
    question->LoadDemoScript();
    EXPECT_TRUE(question->m_demoEvents.empty());
    EXPECT_EQ(MessageBoxTexts().size(), 1u);
}

} // namespace

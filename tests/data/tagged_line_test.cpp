#include "data/tagged_line.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Tags as the readers ask for them: short and long (more than 8 bytes), tags that are prefixes of others,
// a lone mark, and strings that are no tag at all.
const std::vector<std::string> kTags = { "<type:", "<id:", "<kmid:", "<tmid:", "<tmindex", "<file",
    "<filename:", "<disabled:", "<zsddesc:", "<tmdesc:", "<a", "<", "<<", "type:", ">", "" };

// Lines as the course files hold them, and damaged ones: tags in any order, marks inside values, tags cut
// off at the line's end, zero bytes, more marks than a line usually has.
std::vector<std::string> Lines()
{
    std::vector<std::string> lines = { "", "<", "<type:", "<type", "<disabled:1>", "<disabled:", "<disabled",
        "<type:tm><tmid:1001><leix:0><kmid:1><zjid:1><zsdid:1><diff:2><disabled:1><jifen:1><zsddesc:点><tmdesc:题>",
        "<type:km><kmid:2><id:3><name:<type:x>>", "<filename:a.wmv><file:zt1><tmindex:3><tmid:7>",
        std::string("<type:zj>\0<kmid:1><zjid:3>", 25), "x<id:1><id:2>",
        "<<<<<<<type:<tmid:", "<disabledx:1><disabled:2>", "<zsddescr:a><zsddesc:b>" };
    std::string many;
    for (int n = 0; n < 40; ++n)
        many += "<a" + std::to_string(n) + ">";
    lines.push_back(many + "<type:tm><tmid:5><disabled:1>");
    lines.push_back("<tmid:4>" + many + "<tmid:5><zsddesc:x>");
    // And lines put together at random from pieces of tags.
    const std::vector<std::string> pieces = { "<", ">", "<type:", "tm>", "<tmid:", "12", "<disabled:", "<disab",
        "<zsddesc:", "<zsddesc", "<zsd", "题", "<disabled", "<file", "name:", "<id:", "<kmid:", "<tmindex", "<a", " " };
    std::mt19937 random(7);
    for (int n = 0; n < 300; ++n) {
        std::string line;
        for (int count = int(random() % 60); count > 0; --count)
            line += pieces[random() % pieces.size()];
        lines.push_back(line);
    }
    return lines;
}

// Every tag is found where a search through the whole line finds it, from any place on.
TEST(TaggedLine, FindsTheFirstOccurrenceAsASearchOfTheLineDoes)
{
    for (const std::string& text : Lines()) {
        TaggedLine line(text);
        for (const std::string& tag : kTags) {
            for (size_t from = 0; from <= text.size() + 1; ++from)
                ASSERT_EQ(line.Find(tag, from), std::string_view(text).find(tag, from))
                    << "line \"" << text << "\" tag \"" << tag << "\" from " << from;
        }
    }
}

// A line is a view into a larger text (the whole file): nothing past its end is part of it.
TEST(TaggedLine, FindsNothingPastTheEndOfItsView)
{
    const std::string text = "<type:zsd><disabled:1><zsddesc:a>";
    for (size_t length = 0; length <= text.size(); ++length) {
        std::string_view view(text.data(), length);
        TaggedLine line(view);
        for (const std::string& tag : kTags)
            EXPECT_EQ(line.Find(tag), view.find(tag)) << "line \"" << view << "\" tag \"" << tag << "\"";
    }
}

// Every value and number ends at the first '>' after its tag, as a search of the whole line finds it,
// in lines with marks before, between and past the ones noted, and in lines without any '>'.
TEST(TaggedLine, ValuesEndWhereASearchOfTheLineFindsTheirBracket)
{
    std::vector<std::string> lines = Lines();
    std::string many;
    for (int n = 0; n < 40; ++n)
        many += "<b" + std::to_string(n) + (n % 3 ? ">" : "");
    lines.push_back(many + "<type:x<tmid:7>");
    lines.push_back("<type:" + many);
    for (const std::string& text : lines) {
        TaggedLine line(text);
        const std::string_view view = text;
        for (const std::string& tag : kTags) {
            if (tag.empty())
                continue;
            size_t at = view.find(tag);
            size_t end = at == std::string_view::npos ? at : view.find('>', at);
            std::optional<std::string_view> value = line.Value(tag);
            std::optional<int> number = line.Number(tag);
            if (at == std::string_view::npos) {
                EXPECT_EQ(value, std::nullopt) << text << " " << tag;
                EXPECT_EQ(number, std::nullopt) << text << " " << tag;
                continue;
            }
            std::string_view expected = end == std::string_view::npos || end < at + tag.size()
                ? std::string_view()
                : view.substr(at + tag.size(), end - at - tag.size());
            ASSERT_EQ(value, expected) << "line \"" << text << "\" tag \"" << tag << "\"";
            ASSERT_EQ(line.Text(tag), CString(expected));
            EXPECT_EQ(number, end == std::string_view::npos ? 0 : DecimalAt(view.substr(0, end), at + tag.size()));
        }
    }
}

TEST(TaggedLine, ReadsValuesOfTheFirstOccurrence)
{
    TaggedLine line("<type:km><kmid:2><id:3><name:<type:x>><id:4><n:-12><m:7");
    EXPECT_EQ(line.Text("<type:"), CString("km"));
    EXPECT_EQ(line.Number("<id:"), 3);
    EXPECT_EQ(line.Number("<id:", line.Find("<name:")), 4);
    EXPECT_EQ(line.Text("<name:"), CString("<type:x"));
    EXPECT_EQ(line.Number("<n:"), -12);
    EXPECT_EQ(line.Number("<m:"), 0); // no closing '>'
    EXPECT_EQ(line.Text("<m:"), CString());
    EXPECT_EQ(line.Text("<none:"), std::nullopt);
    EXPECT_EQ(line.TextToLastBracket("<kmid:"), CString("2><id:3><name:<type:x>><id:4><n:-12"));
}

} // namespace

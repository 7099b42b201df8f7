#include "platform/base/gbk.h"

#include <gtest/gtest.h>

namespace {
// "中文" in GBK.
const std::string kGbkChinese = "\xD6\xD0\xCE\xC4";
}

TEST(Gbk, RoundTripKeepsEveryByte)
{
    std::string text = "中文Windows XP操作系统";
    std::optional<std::string> gbk = Utf8ToGbk(text);
    ASSERT_TRUE(gbk);
    EXPECT_EQ(gbk->substr(0, 4), kGbkChinese);
    EXPECT_EQ(gbk->size(), 4 + 10 + 8u);
    EXPECT_EQ(GbkToUtf8(*gbk), text);
}

TEST(Gbk, InvalidInputIsRefusedOrReplaced)
{
    std::string truncated = kGbkChinese.substr(0, 3); // a lead byte without its trail byte
    EXPECT_FALSE(GbkToUtf8(truncated));
    EXPECT_EQ(GbkToUtf8Lossy(truncated), "中?");
    EXPECT_EQ(GbkToUtf8Lossy("a\xFF"
                             "b"),
        "a?b");

    EXPECT_FALSE(Utf8ToGbk("\xC3")); // broken UTF-8
    EXPECT_FALSE(Utf8ToGbk("😀")); // no GBK form
    EXPECT_EQ(Utf8ToGbkLossy("a😀b").front(), 'a');
    EXPECT_EQ(Utf8ToGbkLossy("a😀b").back(), 'b');
}

// Texts longer than any buffer of the conversion, with damage spread through them and texts that grow
// more than any size guessed from their length.
TEST(Gbk, LongTextsConvertWhole)
{
    struct Case {
        std::string gbkUnit;
        std::string utf8Unit;
    };
    const Case kCases[] = {
        { kGbkChinese + "a\xFF", "中文a?" }, // two-byte characters, ASCII and damage
        { "\x80", "€" }, // one byte that takes three in UTF-8
        { "\xD6 ", "? " }, // lead bytes without a trail byte
    };
    for (const Case& c : kCases) {
        std::string gbk;
        std::string utf8;
        for (int n = 0; n < 20000; ++n) {
            gbk += c.gbkUnit;
            utf8 += c.utf8Unit;
        }
        EXPECT_EQ(GbkToUtf8Lossy(gbk), utf8) << c.utf8Unit;
        EXPECT_EQ(GbkToUtf8Lossy(Utf8ToGbkLossy(utf8)), utf8) << c.utf8Unit;
    }
    EXPECT_EQ(GbkToUtf8(std::string(20000, '\x80')).value_or("").size(), 60000u);
}

TEST(Gbk, ByteRulesCountTheStoredForm)
{
    EXPECT_EQ(GbkByteLength("ab中文"), 6u);
    EXPECT_EQ(TruncateToGbkBytes("ab中文", 5), "ab中");
    EXPECT_EQ(TruncateToGbkBytes("ab中文", 3), "ab");
    EXPECT_EQ(TruncateToGbkBytes("ab中文", 0), "");
    EXPECT_EQ(TruncateToGbkBytes("ab中文", 99), "ab中文");
}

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

TEST(Gbk, ByteRulesCountTheStoredForm)
{
    EXPECT_EQ(GbkByteLength("ab中文"), 6u);
    EXPECT_EQ(TruncateToGbkBytes("ab中文", 5), "ab中");
    EXPECT_EQ(TruncateToGbkBytes("ab中文", 3), "ab");
    EXPECT_EQ(TruncateToGbkBytes("ab中文", 0), "");
    EXPECT_EQ(TruncateToGbkBytes("ab中文", 99), "ab中文");
}

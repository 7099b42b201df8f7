#include "platform/base/gbk.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>
#include <random>

namespace {
// "中文" in GBK.
const std::string kGbkChinese = "\xD6\xD0\xCE\xC4";

// The system's own GBK converter, the reference the program's decoder must match byte for byte: nullopt
// where it finds a byte that does not begin a character (or a lead byte with no trail that makes one), or
// with lossy set, '?' for that byte and on with the next.
class SystemDecoder {
public:
    SystemDecoder()
        : m_cd(iconv_open("UTF-8", "GBK"))
    {
    }
    ~SystemDecoder() { iconv_close(m_cd); }
    SystemDecoder(const SystemDecoder&) = delete;
    SystemDecoder& operator=(const SystemDecoder&) = delete;

    std::optional<std::string> operator()(std::string_view gbk, bool lossy) const
    {
        std::string out;
        char* in = const_cast<char*>(gbk.data());
        size_t inLeft = gbk.size();
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        while (inLeft > 0) {
            char buffer[64];
            char* to = buffer;
            size_t room = sizeof buffer;
            size_t rc = iconv(m_cd, &in, &inLeft, &to, &room);
            out.append(buffer, size_t(to - buffer));
            if (rc != size_t(-1) || errno == E2BIG)
                continue;
            if (!lossy)
                return std::nullopt;
            out += '?';
            ++in;
            --inLeft;
            iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        }
        return out;
    }

private:
    iconv_t m_cd;
};

void ExpectDecodedAsTheSystemDoes(const SystemDecoder& system, const std::string& gbk)
{
    EXPECT_EQ(GbkToUtf8(gbk), system(gbk, false)) << testing::PrintToString(gbk);
    EXPECT_EQ(GbkToUtf8Lossy(gbk), system(gbk, true).value()) << testing::PrintToString(gbk);
}
} // namespace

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

// Every byte alone, every pair of bytes (each lead with every trail, valid or not) and each pair before
// more text: the decoder's table and its handling of damage agree with the system's converter everywhere.
TEST(Gbk, EveryByteAndEveryPairOfBytesDecodesAsTheSystemConverterDoes)
{
    SystemDecoder system;
    for (int first = 0; first < 256; ++first) {
        ExpectDecodedAsTheSystemDoes(system, std::string(1, char(first)));
        for (int second = 0; second < 256; ++second) {
            std::string two { char(first), char(second) };
            ExpectDecodedAsTheSystemDoes(system, two);
            ExpectDecodedAsTheSystemDoes(system, two + "\xD6\xD0");
        }
        if (testing::Test::HasFailure())
            return; // one lead's failures say enough
    }
}

// Texts of damaged and whole characters mixed, long enough that ASCII runs, lead bytes at the end of a run
// and the buffer's growth all meet the decoder.
TEST(Gbk, MixedAndDamagedTextsDecodeAsTheSystemConverterDoes)
{
    SystemDecoder system;
    const std::string pieces[] = { "abcdefgh", "a", std::string(1, '\0'), kGbkChinese, "\x80", "\xFF", "\x81",
        "\xA1\x7F", "\xFE\xFE", "\x81\x40", "\xD6", "\x7F" };
    std::mt19937 random(20261215);
    for (int text = 0; text < 3000; ++text) {
        std::string gbk;
        int count = int(random() % 40);
        for (int n = 0; n < count; ++n)
            gbk += pieces[random() % std::size(pieces)];
        ExpectDecodedAsTheSystemDoes(system, gbk);
        if (testing::Test::HasFailure())
            return;
    }
}

TEST(Gbk, ByteRulesCountTheStoredForm)
{
    EXPECT_EQ(GbkByteLength("ab中文"), 6u);
    EXPECT_EQ(TruncateToGbkBytes("ab中文", 5), "ab中");
    EXPECT_EQ(TruncateToGbkBytes("ab中文", 3), "ab");
    EXPECT_EQ(TruncateToGbkBytes("ab中文", 0), "");
    EXPECT_EQ(TruncateToGbkBytes("ab中文", 99), "ab中文");
}

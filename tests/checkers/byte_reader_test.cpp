/*
 * Checks a reader that takes little-endian values off a byte vector in sequence. The first read
 * that does not fit turns ok() false, and later reads then give zero or empty. UTF-16 text comes
 * back as UTF-8.
 */
#include "checkers/office/byte_reader.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ByteReader, ReadsLittleEndianFieldsAndFailsWithoutTouchingMemoryPastTheEnd)
{
    const std::vector<std::uint8_t> bytes { 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 0x07 };
    office::ByteReader reader(bytes);
    EXPECT_EQ(reader.U16(), 0x1234);
    EXPECT_EQ(reader.I32(), -2);
    EXPECT_TRUE(reader.ok());
    EXPECT_EQ(reader.U16(), 0); // one byte left
    EXPECT_FALSE(reader.ok());
    EXPECT_EQ(reader.U8(), 0); // stays failed
    EXPECT_TRUE(reader.Bytes(1).empty());

    office::ByteReader beyond(bytes, 8);
    EXPECT_FALSE(beyond.ok());
    office::ByteReader huge(bytes);
    // The largest size_t: a count far beyond the seven bytes must fail, not move the position.
    huge.Skip(static_cast<std::size_t>(-1));
    EXPECT_FALSE(huge.ok());
}

TEST(ByteReader, ReadsUtf16TextWithSurrogatesAndReplacesBrokenOnes)
{
    // "A中" then U+1F600 as a surrogate pair, then a lone high surrogate.
    const std::vector<std::uint8_t> bytes { 0x41, 0x00, 0x2D, 0x4E, 0x3D, 0xD8, 0x00, 0xDE, 0x3D, 0xD8 };
    office::ByteReader reader(bytes);
    EXPECT_EQ(reader.Utf16(5), "A中\xF0\x9F\x98\x80\xEF\xBF\xBD");
    EXPECT_TRUE(reader.ok());
    office::ByteReader shortText(bytes);
    // Six units need 12 bytes and there are 10, so no partial text is returned.
    EXPECT_EQ(shortText.Utf16(6), "");
    EXPECT_FALSE(shortText.ok());
}

} // namespace

/*
 * Checks the AES block cipher and the data-file cipher built on it in three ways: against a
 * published vector, by round trips over chosen sizes, and against a plain block-by-block
 * reference. The in-memory and file functions must agree byte for byte, with the last block padded
 * with zeros. The file functions are handed a CAes and so work with the key given to it; the
 * in-memory ones take no key and are compared under kDataFileKey.
 */
#include "data/aes.h"
#include "data/data_file_cipher.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Gives two lowercase digits per byte, high nibble first, so a failed comparison prints readable
// bytes.
std::string Hex(const std::uint8_t* bytes, size_t count)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 15];
    }
    return text;
}

TEST(AesTest, MatchesTheFips197Vector)
{
    const char key[16] = { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15 };
    const std::uint8_t plain[16]
        = { 0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff };
    CAes aes(16, key);
    std::uint8_t cipher[16], back[16];
    aes.Cipher(plain, cipher);
    // A round trip alone would also pass for a cipher that is wrong in the same way in both
    // directions; the fixed result rules that out.
    EXPECT_EQ(Hex(cipher, 16), "69c4e0d86a7b0430d8cdb78070b4c55a");
    aes.InvCipher(cipher, back);
    EXPECT_EQ(Hex(back, 16), Hex(plain, 16));
}

TEST(AesTest, UsesTheFirstSixteenKeyBytesWhateverTheKeySize)
{
    // The first sixteen characters equal the short key below, so the X tail would change the
    // result if it entered the key schedule.
    const char longKey[] = "0123456789abcdefXXXXXXXXXXXXXXXX";
    const std::uint8_t plain[16] = { 'p', 'l', 'a', 'i', 'n' };
    std::uint8_t fromLong[16], fromShort[16];
    CAes(32, longKey).Cipher(plain, fromLong);
    CAes(16, "0123456789abcdef").Cipher(plain, fromShort);
    EXPECT_EQ(Hex(fromLong, 16), Hex(fromShort, 16));
    // Ten rounds belong to a 16-byte key; standard AES with 24 bytes would use twelve.
    EXPECT_EQ(CAes(24, longKey).Nr, 10);
}

TEST(DataFileCipherTest, IdenticalBlocksEncipherAlike)
{
    // Nothing chains the blocks, so equal blocks give equal halves. A length that is already a
    // multiple of 16 also gains no extra padding block.
    std::string twice = EncryptData(std::string(32, 'A'));
    ASSERT_EQ(twice.size(), 32u);
    EXPECT_EQ(twice.substr(0, 16), twice.substr(16));
    EXPECT_NE(twice.substr(0, 16), std::string(16, 'A'));
}

struct SizeCase {
    size_t enciphered; // size of the file given to DecryptDataFile
    size_t plain; // size of its deciphered target
    bool complete;
};

class DecryptSizeTest : public ::testing::TestWithParam<SizeCase> { };

TEST_P(DecryptSizeTest, WritesWholeBlocksAndReportsATail)
{
    TempFolder dir;
    std::string source = dir.Write("in.dat", std::string(GetParam().enciphered, '\x5A'));
    CAes aes(kDataFileKeySize, kDataFileKey);
    // FALSE does not mean an empty target: 17 bytes still give the 16 bytes of the first block,
    // and only the one-byte tail is left out.
    BOOL result = DecryptDataFile(source.c_str(), (dir / "out.txt").c_str(), &aes);
    EXPECT_EQ(result, GetParam().complete ? TRUE : FALSE);
    EXPECT_EQ(dir.Read("out.txt").size(), GetParam().plain);
}

INSTANTIATE_TEST_SUITE_P(Sizes, DecryptSizeTest,
    ::testing::Values(SizeCase { 0, 0, true }, SizeCase { 1, 0, false }, SizeCase { 15, 0, false },
        SizeCase { 16, 16, true }, SizeCase { 17, 16, false }, SizeCase { 48, 48, true }));

class EncryptSizeTest : public ::testing::TestWithParam<size_t> { };

// Enciphering pads the last block with zeros; deciphering gives the text back followed by that padding.
TEST_P(EncryptSizeTest, RoundTripsWithZeroPadding)
{
    TempFolder dir;
    std::string plain;
    for (size_t i = 0; i < GetParam(); ++i)
        plain += char('a' + i % 26);
    std::string source = dir.Write("plain.txt", plain);
    CAes aes(kDataFileKeySize, kDataFileKey);
    ASSERT_TRUE(EncryptDataFile(source.c_str(), (dir / "enc.dat").c_str(), &aes));
    std::string enciphered = dir.Read("enc.dat");
    // Rounds up to whole blocks: 0 stays 0, 1 gives 16, 16 stays 16 and 17 gives 32.
    EXPECT_EQ(enciphered.size(), (GetParam() + 15) / 16 * 16);
    EXPECT_EQ(enciphered, EncryptData(plain));

    ASSERT_TRUE(DecryptDataFile((dir / "enc.dat").c_str(), (dir / "back.txt").c_str(), &aes));
    std::string expected = plain + std::string(enciphered.size() - plain.size(), '\0');
    EXPECT_EQ(dir.Read("back.txt"), expected);
    EXPECT_EQ(DecryptData(enciphered), expected);
    // The text holds only the letters a to z, so the first zero byte, if there is one, is where
    // the padding starts.
    EXPECT_EQ(UpToFirstZero(DecryptData(enciphered)), plain);
}

INSTANTIATE_TEST_SUITE_P(Sizes, EncryptSizeTest, ::testing::Values(0, 1, 15, 16, 17, 100));

// CAes, block by block, over the data zero-padded to whole blocks: the reference the data files' cipher
// must agree with byte for byte.
std::string BlockByBlock(std::string data, const char* key, bool encipher)
{
    // Input to be deciphered is already whole blocks, so this changes nothing for it.
    data.resize((data.size() + 15) / 16 * 16, '\0');
    CAes aes(kDataFileKeySize, key);
    std::string out(data.size(), '\0');
    for (size_t at = 0; at < data.size(); at += 16) {
        auto* in = reinterpret_cast<const std::uint8_t*>(data.data() + at);
        auto* to = reinterpret_cast<std::uint8_t*>(out.data() + at);
        encipher ? aes.Cipher(in, to) : aes.InvCipher(in, to);
    }
    return out;
}

std::string Varied(size_t size)
{
    // i * 131 alone repeats every 256 bytes. Adding i / 251 makes bytes 65536 apart differ by 5 or
    // 6, so a repeated or swapped 64 KiB chunk would show.
    std::string text;
    for (size_t i = 0; i < size; ++i)
        text += char((i * 131 + i / 251) & 0xFF);
    return text;
}

class SameBytesAsTheBlockCipherTest : public ::testing::TestWithParam<size_t> { };

// Sizes around a block and around the 64 KiB the file operations read at a time.
TEST_P(SameBytesAsTheBlockCipherTest, InMemoryAndInFilesWithEitherKey)
{
    std::string plain = Varied(GetParam());
    std::string enciphered = BlockByBlock(plain, kDataFileKey, true);
    EXPECT_EQ(EncryptData(plain), enciphered);
    EXPECT_EQ(DecryptData(enciphered), BlockByBlock(enciphered, kDataFileKey, false));

    TempFolder dir;
    const char otherKey[] = "0000111122223333";
    CAes other(kDataFileKeySize, otherKey);
    std::string source = dir.Write("plain.txt", plain);
    ASSERT_TRUE(EncryptDataFile(source.c_str(), (dir / "enc.dat").c_str(), &other));
    EXPECT_EQ(dir.Read("enc.dat"), BlockByBlock(plain, otherKey, true));
    ASSERT_TRUE(DecryptDataFile((dir / "enc.dat").c_str(), (dir / "back.txt").c_str(), &other));
    EXPECT_EQ(dir.Read("back.txt"), BlockByBlock(dir.Read("enc.dat"), otherKey, false));
}

// 65536 + 17 leaves a block and one byte after a full read, which pads to 32 bytes; 3 * 65536 + 48
// leaves three whole blocks after three full reads.
INSTANTIATE_TEST_SUITE_P(
    Sizes, SameBytesAsTheBlockCipherTest, ::testing::Values(1, 16, 31, 4096, 65535, 65536, 65536 + 17, 3 * 65536 + 48));

TEST(DataFileCipherTest, AMissingSourceCreatesNoTarget)
{
    TempFolder dir;
    CAes aes(kDataFileKeySize, kDataFileKey);
    // The source has to be opened before the target is created, or a failed call would leave an
    // empty file behind.
    EXPECT_FALSE(DecryptDataFile((dir / "missing.dat").c_str(), (dir / "out.txt").c_str(), &aes));
    EXPECT_FALSE(EncryptDataFile((dir / "missing.txt").c_str(), (dir / "out.dat").c_str(), &aes));
    EXPECT_FALSE(std::filesystem::exists(dir / "out.txt"));
    EXPECT_FALSE(std::filesystem::exists(dir / "out.dat"));
}

} // namespace

// Writes the table the GBK decoder reads (gbk.cpp), taken from the system's own GBK converter when the
// program is built, so that the two convert every byte alike. Each character is written as its UTF-8
// bytes, first byte lowest, with their count in the top byte, so that the decoder stores it with one write:
//   kGbkHighByte[b - 0x80]   the character a byte 0x80..0xFF stands for alone, kGbkLead where it starts a
//                            two-byte character, 0 where it is never valid
//   kGbkPair[(lead - 0x80) * 256 + trail]   the character of a lead and a trail byte, 0 where the two are
//                            not one
// The build stops here if the system's converter does something the decoder does not expect (a sequence
// of more than two bytes, a character of more than three bytes in UTF-8, a lead that swallows an invalid
// trail).
//
// Usage: gbk_table_gen OUTPUT_FILE

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

namespace {

constexpr std::uint32_t kLead = 0xFFFFFFFF;

struct Result {
    enum Kind { Character, Incomplete, Invalid, Unexpected } kind;
    std::uint32_t character { 0 }; // as the table holds it
};

// The table's form of one UTF-8 character that fills the whole of text, or nothing.
std::optional<std::uint32_t> OneCharacter(const unsigned char* text, size_t size)
{
    size_t expected = text[0] < 0x80 ? 1 : (text[0] & 0xE0) == 0xC0 ? 2 : (text[0] & 0xF0) == 0xE0 ? 3 : 0;
    if (size == 0 || size != expected || (size == 1 && text[0] == 0))
        return std::nullopt;
    std::uint32_t packed = std::uint32_t(size) << 24;
    for (size_t i = 0; i < size; ++i)
        packed |= std::uint32_t(text[i]) << (8 * i);
    return packed;
}

Result Convert(iconv_t cd, const unsigned char* bytes, size_t size)
{
    char in[2] = { char(bytes[0]), size > 1 ? char(bytes[1]) : '\0' };
    unsigned char out[16];
    char* inPtr = in;
    size_t inLeft = size;
    char* outPtr = reinterpret_cast<char*>(out);
    size_t outLeft = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    size_t written = sizeof out - outLeft;
    if (rc == size_t(-1)) {
        if (inPtr != in) // part of the input taken before the failure
            return { Result::Unexpected };
        return { errno == EINVAL ? Result::Incomplete : errno == EILSEQ ? Result::Invalid : Result::Unexpected };
    }
    std::optional<std::uint32_t> character = OneCharacter(out, written);
    if (inLeft != 0 || !character)
        return { Result::Unexpected };
    return { Result::Character, *character };
}

bool Fail(const std::string& why)
{
    std::fprintf(stderr, "gbk_table_gen: %s\n", why.c_str());
    return false;
}

bool Write(const char* path)
{
    iconv_t cd = iconv_open("UTF-8", "GBK");
    if (cd == iconv_t(-1))
        return Fail("the system has no GBK converter");
    std::array<std::uint32_t, 128> high {};
    std::array<std::uint32_t, 128 * 256> pair {};
    bool ok = true;
    for (int b = 0x80; b <= 0xFF && ok; ++b) {
        const unsigned char one[1] = { static_cast<unsigned char>(b) };
        Result alone = Convert(cd, one, 1);
        if (alone.kind == Result::Character)
            high[b - 0x80] = alone.character;
        else if (alone.kind == Result::Incomplete)
            high[b - 0x80] = kLead;
        else if (alone.kind != Result::Invalid)
            ok = Fail("byte " + std::to_string(b) + " alone converts unexpectedly");
        if (high[b - 0x80] != kLead)
            continue;
        for (int trail = 0; trail <= 0xFF && ok; ++trail) {
            const unsigned char two[2] = { static_cast<unsigned char>(b), static_cast<unsigned char>(trail) };
            Result both = Convert(cd, two, 2);
            if (both.kind == Result::Character)
                pair[(b - 0x80) * 256 + trail] = both.character;
            else if (both.kind != Result::Invalid)
                ok = Fail("bytes " + std::to_string(b) + " " + std::to_string(trail) + " convert unexpectedly");
        }
    }
    iconv_close(cd);
    if (!ok)
        return false;

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "// Made by gbk_table_gen from the system's GBK converter when the program was built.\n"
           "inline constexpr std::uint32_t kGbkLead = 0x"
        << std::hex << kLead << ";\ninline constexpr std::uint32_t kGbkHighByte[128] = {";
    for (size_t i = 0; i < high.size(); ++i)
        out << (i % 8 ? " " : "\n    ") << "0x" << high[i] << ',';
    out << "\n};\ninline constexpr std::uint32_t kGbkPair[128 * 256] = {";
    for (size_t i = 0; i < pair.size(); ++i)
        out << (i % 8 ? " " : "\n    ") << "0x" << pair[i] << ',';
    out << "\n};\n";
    out.close();
    return out ? true : Fail(std::string("cannot write ") + path);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: gbk_table_gen OUTPUT_FILE\n");
        return 2;
    }
    return Write(argv[1]) ? 0 : 1;
}

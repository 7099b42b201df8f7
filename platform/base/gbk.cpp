#include "platform/base/gbk.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iconv.h>

namespace {

// The table holds each character's UTF-8 bytes first byte lowest, to be stored with one write.
static_assert(std::endian::native == std::endian::little);
#include "gbk_table.inc"

// UTF-8 to GBK by the system's converter. One descriptor per thread: opening it is costly, and a
// descriptor keeps state.
class Converter {
public:
    Converter(const char* to, const char* from)
        : m_cd(iconv_open(to, from))
    {
    }
    ~Converter()
    {
        if (m_cd != iconv_t(-1))
            iconv_close(m_cd);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts input; an invalid sequence fails the whole conversion unless a replacement is given, in
    // which case it stands for the character and conversion goes on after one byte of input. The output
    // is written in place into a string sized for the whole result, so that iconv runs once over the whole
    // input (a small buffer in between makes it stop and start again each time the buffer fills). No
    // character takes more bytes in GBK than in UTF-8, which sets the size; growing it is only a safeguard.
    std::optional<std::string> Run(std::string_view input, const char* replacement) const
    {
        if (m_cd == iconv_t(-1))
            return std::nullopt;
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        const size_t replacementSize = replacement ? std::strlen(replacement) : 0;
        std::string out(input.size() + 16, '\0');
        size_t written = 0;
        char* in = const_cast<char*>(input.data());
        size_t inLeft = input.size();
        while (inLeft > 0) {
            char* outPtr = out.data() + written;
            size_t outLeft = out.size() - written;
            size_t rc = iconv(m_cd, &in, &inLeft, &outPtr, &outLeft);
            written = size_t(outPtr - out.data());
            if (rc != size_t(-1))
                continue;
            if (errno == E2BIG) {
                out.resize(out.size() * 2);
                continue;
            }
            if (!replacement)
                return std::nullopt;
            if (out.size() - written < replacementSize)
                out.resize(out.size() * 2 + replacementSize);
            std::memcpy(out.data() + written, replacement, replacementSize);
            written += replacementSize;
            ++in;
            --inLeft;
            iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        }
        out.resize(written);
        return out;
    }

private:
    iconv_t m_cd;
};

const Converter& ToGbk()
{
    thread_local Converter converter("GBK", "UTF-8");
    return converter;
}

// GBK to UTF-8 by the table taken from the system's converter when the program was built: the same
// result as that converter, a few times faster on the course's texts, which are half Chinese. A byte that
// does not begin a character (or a lead byte whose trail does not make one with it) fails the conversion,
// or becomes replacement ('?') and the conversion goes on at the next byte, as the converter's would.
std::optional<std::string> DecodeGbk(std::string_view gbk, bool lossy)
{
    // Decoded a piece at a time into a buffer on the stack, then added to the result: the result's memory
    // is written once, not cleared first. Two bytes of GBK take at most three of UTF-8.
    std::string out;
    out.reserve(gbk.size() + gbk.size() / 2);
    char piece[16384];
    char* to = piece;
    char* const full = piece + sizeof piece - 16;
    const auto* from = reinterpret_cast<const unsigned char*>(gbk.data());
    const unsigned char* end = from + gbk.size();
    while (from < end) {
        if (to >= full) {
            out.append(piece, size_t(to - piece));
            to = piece;
        }
        // Plain ASCII eight bytes at a time.
        std::uint64_t eight;
        if (end - from >= 8 && (std::memcpy(&eight, from, 8), (eight & 0x8080808080808080u) == 0)) {
            std::memcpy(to, from, 8);
            from += 8;
            to += 8;
            continue;
        }
        unsigned char byte = *from;
        if (byte < 0x80) {
            *to++ = char(byte);
            ++from;
            continue;
        }
        std::uint32_t character = kGbkHighByte[byte - 0x80];
        size_t used = 1;
        if (character == kGbkLead) {
            character = end - from >= 2 ? kGbkPair[(byte - 0x80) * 256 + from[1]] : 0;
            used = 2;
        }
        if (character == 0) {
            if (!lossy)
                return std::nullopt;
            *to++ = '?';
            ++from;
            continue;
        }
        from += used;
        std::memcpy(to, &character, 4); // its UTF-8 bytes, then their count, written over next
        to += character >> 24;
    }
    out.append(piece, size_t(to - piece));
    return out;
}

// Length of the UTF-8 sequence that starts with lead, 1 for a stray byte.
size_t Utf8SequenceLength(unsigned char lead)
{
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

} // namespace

std::optional<std::string> GbkToUtf8(std::string_view gbk) { return DecodeGbk(gbk, false); }
std::optional<std::string> Utf8ToGbk(std::string_view utf8) { return ToGbk().Run(utf8, nullptr); }
std::string GbkToUtf8Lossy(std::string_view gbk) { return *DecodeGbk(gbk, true); }

// The input itself stands for a conversion that could not be made (no converter); it is copied only then
// (value_or would copy it every time, before the conversion).
std::string Utf8ToGbkLossy(std::string_view utf8)
{
    std::optional<std::string> converted = ToGbk().Run(utf8, "?");
    return converted ? std::move(*converted) : std::string(utf8);
}

size_t GbkByteLength(std::string_view utf8) { return Utf8ToGbkLossy(utf8).size(); }

std::string TruncateToGbkBytes(std::string_view utf8, size_t maxBytes)
{
    size_t gbkBytes = 0;
    size_t pos = 0;
    while (pos < utf8.size()) {
        size_t length = std::min(Utf8SequenceLength((unsigned char)utf8[pos]), utf8.size() - pos);
        size_t width = length == 1 ? 1 : GbkByteLength(utf8.substr(pos, length));
        if (gbkBytes + width > maxBytes)
            break;
        gbkBytes += width;
        pos += length;
    }
    return std::string(utf8.substr(0, pos));
}

/*
 * Converts a counted run of UTF-16 code units from a binary record into UTF-8, replacing broken
 * surrogates with U+FFFD.
 */
#include "checkers/office/byte_reader.h"

namespace office {

std::string ByteReader::Utf16(std::size_t count)
{
    std::string text;
    // Dividing the remainder avoids the overflow that doubling a huge count could cause.
    if (count > Remaining() / 2) {
        Fail();
        return text;
    }
    for (std::size_t i = 0; i < count; ++i) {
        char32_t unit = U16();
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < count) {
            char32_t low = U16();
            ++i;
            // D83D followed by DE00 gives 10000 + F400 + 200 = 1F600 in hex. A wrong second unit
            // is consumed too, so the pair yields one replacement character.
            unit = (low >= 0xDC00 && low < 0xE000) ? 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00) : 0xFFFD;
        } else if (unit >= 0xD800 && unit < 0xE000) {
            // A low surrogate without a high one, or a high one ending the run.
            unit = 0xFFFD;
        }
        if (unit < 0x80) {
            text += static_cast<char>(unit);
        } else if (unit < 0x800) {
            text += static_cast<char>(0xC0 | (unit >> 6));
            text += static_cast<char>(0x80 | (unit & 0x3F));
        } else if (unit < 0x10000) {
            text += static_cast<char>(0xE0 | (unit >> 12));
            text += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (unit & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | (unit >> 18));
            text += static_cast<char>(0x80 | ((unit >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (unit & 0x3F));
        }
    }
    return text;
}

} // namespace office

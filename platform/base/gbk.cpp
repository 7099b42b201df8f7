#include "platform/base/gbk.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iconv.h>

namespace {

// One iconv descriptor per direction and thread: opening them is costly, and a descriptor keeps state.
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
    // input (a small buffer in between makes it stop and start again each time the buffer fills). GBK's
    // two-byte characters take three bytes in UTF-8, which sets the size; the rare text that needs more (a
    // run of the one-byte euro sign) grows it.
    std::optional<std::string> Run(std::string_view input, const char* replacement) const
    {
        if (m_cd == iconv_t(-1))
            return std::nullopt;
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        const size_t replacementSize = replacement ? std::strlen(replacement) : 0;
        std::string out(input.size() + input.size() / 2 + 16, '\0');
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

const Converter& FromGbk()
{
    thread_local Converter converter("UTF-8", "GBK");
    return converter;
}

const Converter& ToGbk()
{
    thread_local Converter converter("GBK", "UTF-8");
    return converter;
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

std::optional<std::string> GbkToUtf8(std::string_view gbk) { return FromGbk().Run(gbk, nullptr); }
std::optional<std::string> Utf8ToGbk(std::string_view utf8) { return ToGbk().Run(utf8, nullptr); }
// The input itself stands for a conversion that could not be made; it is copied only then (value_or
// would copy it every time, before the conversion).
std::string GbkToUtf8Lossy(std::string_view gbk)
{
    std::optional<std::string> converted = FromGbk().Run(gbk, "?");
    return converted ? std::move(*converted) : std::string(gbk);
}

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

#include "platform/base/gbk.h"

#include <algorithm>
#include <cerrno>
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
    // which case it stands for the character and conversion goes on after one byte of input.
    std::optional<std::string> Run(std::string_view input, const char* replacement) const
    {
        if (m_cd == iconv_t(-1))
            return std::nullopt;
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        std::string out;
        out.reserve(input.size() * 3 / 2 + 8);
        char* in = const_cast<char*>(input.data());
        size_t inLeft = input.size();
        char buffer[4096];
        while (inLeft > 0) {
            char* outPtr = buffer;
            size_t outLeft = sizeof buffer;
            size_t rc = iconv(m_cd, &in, &inLeft, &outPtr, &outLeft);
            out.append(buffer, size_t(outPtr - buffer));
            if (rc != size_t(-1))
                continue;
            if (errno == E2BIG)
                continue;
            if (!replacement)
                return std::nullopt;
            out += replacement;
            ++in;
            --inLeft;
            iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        }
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
std::string GbkToUtf8Lossy(std::string_view gbk) { return FromGbk().Run(gbk, "?").value_or(std::string(gbk)); }
std::string Utf8ToGbkLossy(std::string_view utf8) { return ToGbk().Run(utf8, "?").value_or(std::string(utf8)); }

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

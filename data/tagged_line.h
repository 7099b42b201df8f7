#pragma once
// The tagged lines of the course's text files: a line is a run of tags "<key:value>" in any order. A tag is
// found by its first occurrence; its value runs from after the tag to the next '>' (empty when there is
// none), unless the caller names another end mark. The tag marks are ASCII, below every GBK trail byte, so
// a line may be read in its GBK form as well as in UTF-8.

#include "platform/base/cstring.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The C runtime's decimal conversion: leading blanks, an optional sign, digits up to the first other
// character; 0 without digits. Values beyond int are clamped.
inline int DecimalAt(std::string_view text, size_t at)
{
    size_t i = at;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min<long long>(value * 10 + (text[i] - '0'), 1LL << 32);
    value = negative ? -value : value;
    return int(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// One line and its tags. A reader looks for a dozen tags in a line, each from the line's start; so the
// line's '<' marks are noted once, each with the bytes that follow it and the first '>' after it, and a
// tag is looked for among them instead of through the whole line again. The marks are found in one pass
// over the line, sixteen bytes at a time where the processor can compare that many at once.
class TaggedLine {
public:
    explicit TaggedLine(std::string_view text)
        : m_text(text)
    {
        NoteMarks();
    }

    // The first occurrence of tag from from on, as std::string_view::find answers it.
    size_t Find(std::string_view tag, size_t from = 0) const { return Locate(tag, from).at; }

    // The value of the first occurrence of tag, without a copy: empty when no '>' follows the tag.
    std::optional<std::string_view> Value(std::string_view tag, size_t from = 0) const
    {
        Found found = Locate(tag, from);
        if (found.at == std::string_view::npos)
            return std::nullopt;
        return Between(found.at + tag.size(), Close(found));
    }

    std::optional<CString> Text(std::string_view tag, size_t from = 0) const
    {
        std::optional<std::string_view> value = Value(tag, from);
        return value ? std::optional<CString>(CString(*value)) : std::nullopt;
    }

    // The value up to an end mark of its own ("/tmdesc>").
    std::optional<CString> TextUpTo(std::string_view tag, std::string_view endMark) const
    {
        size_t at = Find(tag);
        if (at == std::string_view::npos)
            return std::nullopt;
        return CString(Between(at + tag.size(), m_text.find(endMark, at)));
    }

    // The value up to the last '>' of the line, so that it may hold '>' itself.
    std::optional<CString> TextToLastBracket(std::string_view tag) const
    {
        size_t at = Find(tag);
        if (at == std::string_view::npos)
            return std::nullopt;
        return CString(Between(at + tag.size(), m_text.rfind('>')));
    }

    // The value read as a number; a tag without its closing '>' has an empty value, which reads as 0.
    std::optional<int> Number(std::string_view tag, size_t from = 0) const
    {
        Found found = Locate(tag, from);
        if (found.at == std::string_view::npos)
            return std::nullopt;
        size_t end = Close(found);
        return end == std::string_view::npos ? 0 : DecimalAt(m_text.substr(0, end), found.at + tag.size());
    }

    std::string_view view() const { return m_text; }

private:
    static constexpr size_t kMarks = 32; // marks beyond these are looked for in the text
    static constexpr size_t kWordBytes = sizeof(std::uint64_t);
    static constexpr size_t kNotNoted = std::string_view::npos - 1; // a close not known: look for it
    // Without start values: a line notes its marks before any is read, and filling all kMarks of them
    // first would cost as much as noting a line's marks.
    struct Mark {
        size_t at;
        size_t close; // the first '>' after the mark
        std::uint64_t word; // the bytes from the mark on, zero past the line's end
    };
    struct Found {
        size_t at { std::string_view::npos };
        size_t close { kNotNoted };
    };

    // Notes the marks and their closes in one pass. The bits of lt and gt are the '<' and '>' of the
    // sixteen bytes from base on; false once kMarks marks are noted, with the marks still open closed.
    bool NoteBytes(size_t base, unsigned lt, unsigned gt)
    {
        for (unsigned both = lt | gt; both != 0; both &= both - 1) {
            const int bit = std::countr_zero(both);
            const size_t at = base + size_t(bit);
            if ((gt >> bit) & 1) {
                for (; m_open < m_marks; ++m_open)
                    m_mark[m_open].close = at;
                continue;
            }
            if (m_marks == kMarks) {
                m_allMarked = false;
                // No '>' stands between the open marks and this one: their close is the first after it.
                const size_t close = m_text.find('>', at);
                for (; m_open < m_marks; ++m_open)
                    m_mark[m_open].close = close;
                return false;
            }
            m_mark[m_marks++] = Mark { at, std::string_view::npos, WordAt(at) };
        }
        return true;
    }

    void NoteMarks()
    {
        const char* bytes = m_text.data();
        const size_t size = m_text.size();
        size_t at = 0;
#if defined(__SSE2__)
        const __m128i lt = _mm_set1_epi8('<');
        const __m128i gt = _mm_set1_epi8('>');
        for (; at + 16 <= size; at += 16) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + at));
            const auto ltBits = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, lt)));
            const auto gtBits = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, gt)));
            if ((ltBits | gtBits) != 0 && !NoteBytes(at, ltBits, gtBits))
                return;
        }
#endif
        for (; at < size; at += 16) {
            unsigned ltBits = 0;
            unsigned gtBits = 0;
            for (size_t i = 0; i < 16 && at + i < size; ++i) {
                ltBits |= unsigned(bytes[at + i] == '<') << i;
                gtBits |= unsigned(bytes[at + i] == '>') << i;
            }
            if (!NoteBytes(at, ltBits, gtBits))
                return;
        }
    }

    Found Locate(std::string_view tag, size_t from) const
    {
        if (tag.empty() || tag[0] != '<')
            return Found { m_text.find(tag, from) };
        const size_t head = std::min(tag.size(), kWordBytes);
        std::uint64_t want = 0;
        std::uint64_t mask = 0;
        TagHead(tag, want, mask);
        for (size_t i = 0; i < m_marks; ++i) {
            const Mark& mark = m_mark[i];
            if (mark.at < from || (mark.word & mask) != want || tag.size() > m_text.size() - mark.at)
                continue;
            if (tag.size() <= kWordBytes
                || std::memcmp(m_text.data() + mark.at + head, tag.data() + head, tag.size() - head) == 0)
                return Found { mark.at, mark.close };
        }
        if (m_allMarked)
            return Found {};
        return Found { m_text.find(tag, std::max(from, m_mark[kMarks - 1].at + 1)) };
    }

    // The first bytes of tag (up to a word's) as a mark's word holds them, and the mask of those bytes.
    // Read from the tag's own bytes, two overlapping halves for a tag shorter than a word.
    static void TagHead(std::string_view tag, std::uint64_t& want, std::uint64_t& mask)
    {
        const size_t head = std::min(tag.size(), kWordBytes);
        if constexpr (std::endian::native == std::endian::little) {
            if (head == kWordBytes) {
                std::memcpy(&want, tag.data(), kWordBytes);
                mask = ~std::uint64_t(0);
                return;
            }
            if (head >= 4) {
                std::uint32_t low = 0;
                std::uint32_t high = 0;
                std::memcpy(&low, tag.data(), 4);
                std::memcpy(&high, tag.data() + head - 4, 4);
                want = low | std::uint64_t(high) << (8 * (head - 4));
                mask = (std::uint64_t(1) << (8 * head)) - 1;
                return;
            }
        }
        want = 0;
        mask = 0;
        for (size_t i = 0; i < head; ++i) {
            want |= ByteInWord(tag[i], i);
            mask |= ByteInWord(char(0xFF), i);
        }
    }

    size_t Close(const Found& found) const
    {
        return found.close != kNotNoted ? found.close : m_text.find('>', found.at);
    }

    // A byte as the byte at offset of a word loaded from memory: built in registers, as a word stored
    // byte by byte and loaded whole makes the processor wait.
    static std::uint64_t ByteInWord(char byte, size_t offset)
    {
        const size_t shift = std::endian::native == std::endian::little ? 8 * offset : 8 * (kWordBytes - 1 - offset);
        return std::uint64_t(static_cast<unsigned char>(byte)) << shift;
    }

    std::uint64_t WordAt(size_t at) const
    {
        std::uint64_t word = 0;
        if (m_text.size() - at >= kWordBytes) {
            std::memcpy(&word, m_text.data() + at, kWordBytes);
            return word;
        }
        for (size_t i = 0; at + i < m_text.size(); ++i)
            word |= ByteInWord(m_text[at + i], i);
        return word;
    }

    std::string_view Between(size_t start, size_t end) const
    {
        if (end == std::string_view::npos || end < start || start > m_text.size())
            return std::string_view();
        return m_text.substr(start, end - start);
    }

    std::string_view m_text;
    Mark m_mark[kMarks];
    size_t m_marks { 0 };
    size_t m_open { 0 }; // the first mark whose close is not yet seen
    bool m_allMarked { true };
};

// Reads required tags into fields, in the order asked: once a tag is missing, nothing more is read and
// every later Read answers false, so that the caller drops the record or keeps what was read before.
class RequiredTags {
public:
    explicit RequiredTags(const TaggedLine& line)
        : m_line(line)
    {
    }

    bool Read(std::string_view tag, int& field) { return Keep(m_ok ? m_line.Number(tag) : std::nullopt, field); }
    bool Read(std::string_view tag, CString& field) { return Keep(m_ok ? m_line.Text(tag) : std::nullopt, field); }
    bool ReadUpTo(std::string_view tag, std::string_view endMark, CString& field)
    {
        return Keep(m_ok ? m_line.TextUpTo(tag, endMark) : std::nullopt, field);
    }
    bool ReadToLastBracket(std::string_view tag, CString& field)
    {
        return Keep(m_ok ? m_line.TextToLastBracket(tag) : std::nullopt, field);
    }

private:
    template <typename T> bool Keep(std::optional<T> value, T& field)
    {
        if (value)
            field = std::move(*value);
        return m_ok = value.has_value();
    }

    const TaggedLine& m_line;
    bool m_ok { true };
};

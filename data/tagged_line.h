#pragma once
// The tagged lines of the course's text files: a line is a run of tags "<key:value>" in any order. A tag is
// found by its first occurrence; its value runs from after the tag to the next '>' (empty when there is
// none), unless the caller names another end mark. The tag marks are ASCII, below every GBK trail byte, so
// a line may be read in its GBK form as well as in UTF-8.

#include "platform/base/cstring.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <string_view>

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

// One line and its tags.
class TaggedLine {
public:
    explicit TaggedLine(std::string_view text)
        : m_text(text)
    {
    }

    size_t Find(std::string_view tag, size_t from = 0) const { return m_text.find(tag, from); }

    std::optional<CString> Text(std::string_view tag, size_t from = 0) const
    {
        size_t at = Find(tag, from);
        if (at == std::string_view::npos)
            return std::nullopt;
        return Between(at + tag.size(), m_text.find('>', at));
    }

    // The value up to an end mark of its own ("/tmdesc>").
    std::optional<CString> TextUpTo(std::string_view tag, std::string_view endMark) const
    {
        size_t at = Find(tag);
        if (at == std::string_view::npos)
            return std::nullopt;
        return Between(at + tag.size(), m_text.find(endMark, at));
    }

    // The value up to the last '>' of the line, so that it may hold '>' itself.
    std::optional<CString> TextToLastBracket(std::string_view tag) const
    {
        size_t at = Find(tag);
        if (at == std::string_view::npos)
            return std::nullopt;
        return Between(at + tag.size(), m_text.rfind('>'));
    }

    // The value read as a number; a tag without its closing '>' has an empty value, which reads as 0.
    std::optional<int> Number(std::string_view tag, size_t from = 0) const
    {
        size_t at = Find(tag, from);
        if (at == std::string_view::npos)
            return std::nullopt;
        size_t end = m_text.find('>', at);
        return end == std::string_view::npos ? 0 : DecimalAt(m_text.substr(0, end), at + tag.size());
    }

    std::string_view view() const { return m_text; }

private:
    CString Between(size_t start, size_t end) const
    {
        if (end == std::string_view::npos || end < start || start > m_text.size())
            return CString();
        return CString(m_text.substr(start, end - start));
    }

    std::string_view m_text;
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

/*
 * Edits, searches and compares the bytes in m_text through std::string, after bringing int
 * positions and counts into the range its calls accept. Mid, Left and Right share SubString, while
 * Format and AppendFormat take their text from FormatV. A search that finds nothing answers -1 in
 * place of npos. The Make and Trim methods change the string itself and return it, so calls can be
 * chained; Tokenize leaves it alone and keeps its place in the caller's start.
 */
#include "platform/base/cstring.h"

#include "platform/base/format.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kWhitespace = " \t\r\n\v\f";

char AsciiToUpper(char ch) { return (ch >= 'a' && ch <= 'z') ? char(ch - 'a' + 'A') : ch; }

// Clamps a start position and a count to the string, the way the framework's Mid, Left and Right do.
std::string SubString(const std::string& text, int first, int count)
{
    int length = int(text.size());
    // The start is clamped first, since the room left for count depends on it: with length 5,
    // first 3 and count 9 give the last 2 bytes.
    first = std::clamp(first, 0, length);
    count = std::clamp(count, 0, length - first);
    return text.substr(size_t(first), size_t(count));
}

} // namespace

// Bytes of multi-byte UTF-8 characters lie outside A to Z whether char is signed or not, so they
// pass through unchanged.
char AsciiToLower(char ch) { return (ch >= 'A' && ch <= 'Z') ? char(ch - 'A' + 'a') : ch; }

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    // The sizes must match first, because std::equal reads as many bytes from b as a has.
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiToLower(x) == AsciiToLower(y); });
}

CString::CString(const char* text, int length)
{
    // Takes at most length bytes and stops earlier at a NUL, so text needs no terminator within
    // length.
    if (text && length > 0)
        m_text.assign(text, strnlen(text, size_t(length)));
}

CString::CString(char ch, int repeat)
    : m_text(size_t(std::max(repeat, 0)), ch)
{
}

char CString::GetAt(int index) const { return (index >= 0 && index < GetLength()) ? m_text[size_t(index)] : '\0'; }

void CString::SetAt(int index, char ch)
{
    if (index >= 0 && index < GetLength())
        m_text[size_t(index)] = ch;
}

void CString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // FormatV builds a separate string before m_text changes, so an argument may point into this
    // string's own text.
    m_text = FormatV(format, args);
    va_end(args);
}

void CString::AppendFormat(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    m_text += FormatV(format, args);
    va_end(args);
}

int CString::Find(const char* sub, int start) const
{
    // A start equal to the length is allowed here, unlike in the char search, since an empty sub
    // can still match at the end.
    if (!sub || start < 0 || start > GetLength())
        return -1;
    size_t pos = m_text.find(sub, size_t(start));
    return pos == std::string::npos ? -1 : int(pos);
}

int CString::Find(char ch, int start) const
{
    if (start < 0 || start >= GetLength())
        return -1;
    size_t pos = m_text.find(ch, size_t(start));
    return pos == std::string::npos ? -1 : int(pos);
}

int CString::ReverseFind(char ch) const
{
    size_t pos = m_text.rfind(ch);
    return pos == std::string::npos ? -1 : int(pos);
}

int CString::FindOneOf(const char* chars) const
{
    if (!chars)
        return -1;
    size_t pos = m_text.find_first_of(chars);
    return pos == std::string::npos ? -1 : int(pos);
}

CString CString::Mid(int first) const { return SubString(m_text, first, GetLength()); }
CString CString::Mid(int first, int count) const { return SubString(m_text, first, count); }
CString CString::Left(int count) const { return SubString(m_text, 0, count); }
CString CString::Right(int count) const
{
    count = std::clamp(count, 0, GetLength());
    return SubString(m_text, GetLength() - count, count);
}

CString CString::Tokenize(const char* tokens, int& start) const
{
    if (start < 0 || !tokens) {
        start = -1;
        return {};
    }
    // Leading delimiters are skipped, so no empty token comes out. With "a,,b" and ",", start goes
    // from 0 to 2 for "a", then to 4 for "b"; the next call finds nothing and sets -1.
    size_t begin = m_text.find_first_not_of(tokens, size_t(start));
    if (begin == std::string::npos) {
        start = -1;
        return {};
    }
    size_t end = m_text.find_first_of(tokens, begin);
    if (end == std::string::npos)
        end = m_text.size();
    // Steps over the delimiter that ended the token, but not past the end of the string.
    start = int(std::min(end + 1, m_text.size()));
    return CString(m_text.substr(begin, end - begin));
}

CString& CString::MakeLower()
{
    std::transform(m_text.begin(), m_text.end(), m_text.begin(), AsciiToLower);
    return *this;
}

CString& CString::MakeUpper()
{
    std::transform(m_text.begin(), m_text.end(), m_text.begin(), AsciiToUpper);
    return *this;
}

CString& CString::MakeReverse()
{
    std::reverse(m_text.begin(), m_text.end());
    return *this;
}

CString& CString::Trim() { return Trim(kWhitespace); }
CString& CString::TrimLeft() { return TrimLeft(kWhitespace); }
CString& CString::TrimRight() { return TrimRight(kWhitespace); }
CString& CString::Trim(const char* chars) { return TrimRight(chars).TrimLeft(chars); }

CString& CString::TrimLeft(const char* chars)
{
    size_t pos = m_text.find_first_not_of(chars ? chars : "");
    m_text.erase(0, pos == std::string::npos ? m_text.size() : pos);
    return *this;
}

CString& CString::TrimRight(const char* chars)
{
    size_t pos = m_text.find_last_not_of(chars ? chars : "");
    // When every byte is in chars, the whole string goes.
    m_text.erase(pos == std::string::npos ? 0 : pos + 1);
    return *this;
}

int CString::Replace(const char* old, const char* replacement)
{
    if (!old || !*old)
        return 0;
    std::string with = replacement ? replacement : "";
    size_t oldLength = std::strlen(old);
    int count = 0;
    // The search resumes after the inserted text, so a replacement containing old ends too: "a" to
    // "aa" turns "aba" into "aabaa" with a count of 2.
    for (size_t pos = m_text.find(old); pos != std::string::npos; pos = m_text.find(old, pos + with.size())) {
        m_text.replace(pos, oldLength, with);
        ++count;
    }
    return count;
}

int CString::Replace(char old, char replacement)
{
    int count = 0;
    for (char& ch : m_text) {
        if (ch == old) {
            ch = replacement;
            ++count;
        }
    }
    return count;
}

int CString::Remove(char ch)
{
    size_t before = m_text.size();
    std::erase(m_text, ch);
    return int(before - m_text.size());
}

int CString::Insert(int index, const char* text)
{
    index = std::clamp(index, 0, GetLength());
    m_text.insert(size_t(index), text ? text : "");
    return GetLength();
}

int CString::Delete(int index, int count)
{
    // Only the index needs an upper check: erase throws for one past the end, but cuts an
    // excessive count to what remains.
    if (index >= 0 && index < GetLength() && count > 0)
        m_text.erase(size_t(index), size_t(count));
    return GetLength();
}

// Stops at the first NUL, whereas operator== compares the full stored length.
int CString::Compare(const char* other) const { return std::strcmp(m_text.c_str(), other ? other : ""); }

int CString::CompareNoCase(const char* other) const
{
    const char* a = m_text.c_str();
    const char* b = other ? other : "";
    for (;; ++a, ++b) {
        // Compared as unsigned values, as strcmp does, so UTF-8 bytes from 0x80 up sort after
        // ASCII.
        int x = (unsigned char)AsciiToLower(*a);
        int y = (unsigned char)AsciiToLower(*b);
        // Equal bytes that are 0 mean both texts ended together, giving 0.
        if (x != y || x == 0)
            return x - y;
    }
}

CString& CString::operator+=(const CString& other)
{
    m_text += other.m_text;
    return *this;
}

CString& CString::operator+=(const char* other)
{
    if (other)
        m_text += other;
    return *this;
}

CString& CString::operator+=(char ch)
{
    m_text += ch;
    return *this;
}

// Joining through str() keeps each CString's full stored length; a null pointer adds nothing.
CString operator+(const CString& a, const CString& b) { return CString(a.str() + b.str()); }
CString operator+(const CString& a, const char* b) { return CString(a.str() + (b ? b : "")); }
CString operator+(const char* a, const CString& b) { return CString((a ? a : "") + b.str()); }
CString operator+(const CString& a, char b) { return CString(a.str() + b); }

#include "platform/base/profile.h"

#include "platform/base/files.h"
#include "platform/base/gbk.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

constexpr std::string_view kBlanks = " \t\r\v\f";

std::string_view TrimView(std::string_view text)
{
    size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    size_t last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

std::string_view Unquote(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

IniDocument LoadDocument(std::string_view file)
{
    std::optional<std::string> bytes = ReadWholeFile(file);
    return bytes ? IniDocument(*bytes) : IniDocument();
}

bool IsTextByte(unsigned char byte)
{
    return (byte >= 0x20 && byte < 0x7F) || byte == '\t' || byte == '\r' || byte == '\n';
}

// How many bytes of text start at bytes[at]: 1 for a text byte, 2 for a GBK character, 0 for damage.
size_t TextLengthAt(std::string_view bytes, size_t at)
{
    auto lead = static_cast<unsigned char>(bytes[at]);
    if (lead < 0x80)
        return IsTextByte(lead) ? 1 : 0;
    if (lead == 0x80 || lead == 0xFF || at + 1 >= bytes.size())
        return 0;
    return GbkToUtf8(bytes.substr(at, 2)) ? 2 : 0;
}

// Where the section line starts in a line that other text ran into ("xx[Settings]"): the last "[" after
// which the line, blanks trimmed, is a section name of letters, digits and "_" closed by "]". npos for a line
// that starts with its "[", a comment, or a line with no section line at its end.
size_t RunInSectionAt(std::string_view line)
{
    std::string_view trimmed = TrimView(line);
    if (trimmed.size() < 3 || trimmed.front() == '[' || trimmed.front() == ';' || trimmed.back() != ']')
        return std::string_view::npos;
    size_t open = trimmed.rfind('[');
    if (open == std::string_view::npos)
        return open;
    std::string_view name = TrimView(trimmed.substr(open + 1, trimmed.size() - open - 2));
    if (name.empty())
        return std::string_view::npos;
    for (char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
            return std::string_view::npos;
    }
    return size_t(trimmed.data() - line.data()) + open;
}

// Whether a line lost its end to a cut: a section line not closed, a name with no "=" after it, or a key with
// nothing after its "=". Every other line is whole in form (a key and its value, a closed section line, a
// comment, blanks) and reads as it stands.
bool IsCutLine(std::string_view line)
{
    std::string_view trimmed = TrimView(line);
    if (trimmed.empty() || trimmed.front() == ';')
        return false;
    if (trimmed.front() == '[')
        return trimmed.find(']') == std::string_view::npos;
    size_t equals = trimmed.find('=');
    return equals == std::string_view::npos || TrimView(trimmed.substr(equals + 1)).empty();
}

} // namespace

IniDocument::IniDocument(std::string_view gbkBytes)
{
    // Reading stops at a NUL byte (deciphered files end in zero padding); what follows is only kept.
    if (size_t nul = gbkBytes.find('\0'); nul != std::string_view::npos) {
        m_tail = gbkBytes.substr(nul);
        gbkBytes = gbkBytes.substr(0, nul);
    }
    size_t start = 0;
    while (start < gbkBytes.size()) {
        size_t newline = gbkBytes.find('\n', start);
        size_t end = newline == std::string_view::npos ? gbkBytes.size() : newline;
        std::string_view body = gbkBytes.substr(start, end - start);
        std::string ending = newline == std::string_view::npos ? "" : "\n";
        if (!body.empty() && body.back() == '\r') {
            body.remove_suffix(1);
            ending = "\r" + ending;
        }
        m_lines.push_back(ParseLine(std::string(body), ending));
        start = end + 1;
    }
}

IniDocument IniDocument::Salvaged(std::string_view gbkBytes)
{
    std::string text;
    text.reserve(gbkBytes.size());
    bool damagedLine = false;
    for (size_t at = 0; at < gbkBytes.size();) {
        size_t length = TextLengthAt(gbkBytes, at);
        // On a line with damage in it a pair whose second byte is ASCII is no character to trust: random
        // bytes often end in a byte that would take the "[" of a section header or a key's first letter.
        if (length == 0 || (damagedLine && length == 2 && static_cast<unsigned char>(gbkBytes[at + 1]) < 0x80)) {
            text += '\n';
            ++at;
            damagedLine = true;
            continue;
        }
        text.append(gbkBytes.substr(at, length));
        at += length;
        damagedLine = damagedLine && gbkBytes[at - 1] != '\n';
    }
    // What ran into a section line is no line of the file: the section line is kept, the text before it not.
    std::string lines;
    lines.reserve(text.size());
    for (size_t start = 0; start < text.size();) {
        size_t newline = text.find('\n', start);
        std::string_view line = std::string_view(text).substr(start, newline - start);
        size_t header = RunInSectionAt(line);
        lines.append(header == std::string_view::npos ? line : line.substr(header));
        if (newline == std::string::npos)
            break;
        lines += '\n';
        start = newline + 1;
    }
    return IniDocument(lines);
}

IniDocument::Line IniDocument::ParseLine(std::string raw, std::string ending)
{
    Line line;
    line.raw = std::move(raw);
    line.ending = std::move(ending);
    std::string text = GbkToUtf8Lossy(line.raw);
    std::string_view trimmed = TrimView(text);
    if (trimmed.empty() || trimmed.front() == ';')
        return line;
    if (trimmed.front() == '[') {
        size_t close = trimmed.find(']');
        line.kind = Kind::Section;
        line.name = TrimView(trimmed.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
        return line;
    }
    size_t equals = trimmed.find('=');
    if (equals == std::string_view::npos)
        return line;
    line.name = TrimView(trimmed.substr(0, equals));
    if (line.name.empty())
        return line;
    line.kind = Kind::Key;
    line.value = Unquote(TrimView(trimmed.substr(equals + 1)));
    return line;
}

std::optional<size_t> IniDocument::FindSection(std::string_view section) const
{
    for (size_t i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].kind == Kind::Section && EqualsNoCase(m_lines[i].name, TrimView(section)))
            return i;
    }
    return std::nullopt;
}

size_t IniDocument::SectionEnd(size_t header) const
{
    size_t i = header + 1;
    while (i < m_lines.size() && m_lines[i].kind != Kind::Section)
        ++i;
    return i;
}

std::optional<size_t> IniDocument::FindKey(size_t header, std::string_view key) const
{
    size_t end = SectionEnd(header);
    for (size_t i = header + 1; i < end; ++i) {
        if (m_lines[i].kind == Kind::Key && EqualsNoCase(m_lines[i].name, TrimView(key)))
            return i;
    }
    return std::nullopt;
}

std::optional<std::string> IniDocument::Get(std::string_view section, std::string_view key) const
{
    std::optional<size_t> header = FindSection(section);
    if (!header)
        return std::nullopt;
    std::optional<size_t> line = FindKey(*header, key);
    if (!line)
        return std::nullopt;
    return m_lines[*line].value;
}

void IniDocument::Insert(size_t at, Line line)
{
    // The line before a new one must end with a line feed, or the two would run together (a lone CR
    // ends no line for the reader).
    if (at > 0 && m_lines[at - 1].ending.find('\n') == std::string::npos)
        m_lines[at - 1].ending += m_lines[at - 1].ending.empty() ? "\r\n" : "\n";
    m_lines.insert(m_lines.begin() + std::ptrdiff_t(at), std::move(line));
}

void IniDocument::Set(std::string_view section, std::string_view key, std::string_view value)
{
    std::string keyLine(key);
    keyLine.append("=").append(value);
    std::string raw = Utf8ToGbkLossy(keyLine);
    std::optional<size_t> header = FindSection(section);
    if (!header) {
        std::string sectionLine("[");
        sectionLine.append(section).append("]");
        Insert(m_lines.size(), ParseLine(Utf8ToGbkLossy(sectionLine), "\r\n"));
        Insert(m_lines.size(), ParseLine(raw, "\r\n"));
        return;
    }
    if (std::optional<size_t> line = FindKey(*header, key)) {
        m_lines[*line] = ParseLine(raw, m_lines[*line].ending);
        return;
    }
    // A new key goes after the last non-blank line of its section, before any blank lines that part it
    // from the next section.
    size_t at = SectionEnd(*header);
    while (at > *header + 1 && TrimView(m_lines[at - 1].raw).empty())
        --at;
    Insert(at, ParseLine(raw, "\r\n"));
}

void IniDocument::RemoveKey(std::string_view section, std::string_view key)
{
    std::optional<size_t> header = FindSection(section);
    if (!header)
        return;
    if (std::optional<size_t> line = FindKey(*header, key))
        m_lines.erase(m_lines.begin() + std::ptrdiff_t(*line));
}

void IniDocument::RemoveSection(std::string_view section)
{
    std::optional<size_t> header = FindSection(section);
    if (!header)
        return;
    m_lines.erase(m_lines.begin() + std::ptrdiff_t(*header), m_lines.begin() + std::ptrdiff_t(SectionEnd(*header)));
}

std::string IniDocument::Serialize() const
{
    std::string out;
    for (const Line& line : m_lines)
        out += line.raw + line.ending;
    return out + m_tail;
}

void IniDocument::ForEachKey(
    const std::function<void(const std::string& section, const std::string& key, const std::string& value)>& visit)
    const
{
    std::string section;
    for (const Line& line : m_lines) {
        if (line.kind == Kind::Section)
            section = line.name;
        else if (line.kind == Kind::Key)
            visit(section, line.name, line.value);
    }
}

bool IsProfileText(std::string_view gbkBytes)
{
    for (size_t at = 0; at < gbkBytes.size();) {
        size_t length = TextLengthAt(gbkBytes, at);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

bool EndsInsideALine(std::string_view gbkBytes)
{
    size_t lastEnd = gbkBytes.rfind('\n');
    std::string_view last = gbkBytes.substr(lastEnd == std::string_view::npos ? 0 : lastEnd + 1);
    return !IsProfileText(last) || IsCutLine(last);
}

bool IsWholeProfile(std::string_view gbkBytes)
{
    if (gbkBytes.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos || EndsInsideALine(gbkBytes))
        return false;
    for (size_t start = 0; start < gbkBytes.size();) {
        size_t end = std::min(gbkBytes.find('\n', start), gbkBytes.size());
        std::string_view line = gbkBytes.substr(start, end - start);
        std::string_view trimmed = TrimView(line);
        if (!trimmed.empty() && trimmed.front() == '[' && trimmed.find(']') == std::string_view::npos)
            return false;
        if (RunInSectionAt(line) != std::string_view::npos)
            return false;
        start = end + 1;
    }
    return true;
}

DWORD GetPrivateProfileString(
    const char* section, const char* key, const char* defaultValue, CString& value, DWORD size, std::string_view file)
{
    std::optional<std::string> found;
    if (section && key)
        found = LoadDocument(file).Get(section, key);
    std::string text = found ? *found : std::string(TrimView(defaultValue ? defaultValue : ""));
    std::string cut = size == 0 ? std::string() : TruncateToGbkBytes(text, size - 1);
    value = CString(cut);
    return DWORD(GbkByteLength(cut));
}

UINT GetPrivateProfileInt(const char* section, const char* key, int defaultValue, std::string_view file)
{
    CString text;
    if (GetPrivateProfileString(section, key, "", text, 64, file) == 0)
        return UINT(defaultValue);
    const char* digits = text.GetString();
    bool hex = (digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'));
    return UINT(std::strtol(hex ? digits + 2 : digits, nullptr, hex ? 16 : 10));
}

BOOL WritePrivateProfileString(const char* section, const char* key, const char* value, std::string_view file)
{
    if (!section)
        return FALSE;
    std::optional<std::string> bytes = ReadWholeFile(file);
    if (!bytes && FileExists(file))
        return FALSE;
    IniDocument document = bytes ? IniDocument(*bytes) : IniDocument();
    if (!key)
        document.RemoveSection(section);
    else if (!value)
        document.RemoveKey(section, key);
    else
        document.Set(section, key, value);
    return WriteWholeFile(file, document.Serialize()) ? TRUE : FALSE;
}

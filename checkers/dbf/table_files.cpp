/*
 * Checks files by reading just their first bytes with ReadFileStart and comparing these with what
 * is expected. Each check works out how long a start it needs, and a file that cannot be opened,
 * is too short or differs gives the same answer, false. Expected texts arrive in UTF-8: the table
 * and index checks turn them into GBK and compare bytes, while the query check turns the file's
 * lines into UTF-8 instead.
 */
#include "checkers/dbf/table_files.h"

#include "checkers/office/byte_reader.h"
#include "platform/base/gbk.h"
#include "platform/base/path.h"

#include <fstream>

namespace {

constexpr std::size_t kHeaderSize = 32;
constexpr std::size_t kDescriptorSize = 32;
constexpr std::size_t kLinkAreaHeaderLength = 296; // header, end mark and link area, without any field
constexpr std::size_t kTagNameEnd = 1536;
constexpr std::size_t kKeyExpressionAt = 2048;
constexpr std::size_t kLinePiece = 2046;

// At most maxBytes from the start of a file; nullopt when it cannot be opened.
std::optional<std::string> ReadFileStart(const CString& path, std::size_t maxBytes)
{
    // Binary mode keeps carriage returns and byte offsets as they are in the file.
    std::ifstream in(ResolvePath(path.view()), std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes(maxBytes, '\0');
    in.read(bytes.data(), std::streamsize(maxBytes));
    // Reaching the end early sets the eof and fail bits but not bad, so a file shorter than
    // maxBytes is kept and cut to the count read.
    if (in.bad())
        return std::nullopt;
    bytes.resize(std::size_t(in.gcount()));
    return bytes;
}

bool DescriptorMatches(std::span<const std::uint8_t> descriptor, const DbfFieldSpec& expected)
{
    std::string_view stored(reinterpret_cast<const char*>(descriptor.data()), 11);
    // Without a NUL, find gives npos and all eleven bytes remain.
    stored = stored.substr(0, stored.find('\0'));
    if (stored != Utf8ToGbkLossy(expected.name) || char(descriptor[11]) != expected.type)
        return false;
    if (expected.type == 'C')
        return descriptor[16] == expected.width;
    if (expected.type == 'N')
        return descriptor[16] == expected.width && descriptor[17] == expected.decimals;
    // For the other types the name and the type letter are enough.
    return true;
}

bool HasBytesAt(const std::string& file, std::size_t offset, std::string_view expected)
{
    // The offset is tested first, because otherwise the unsigned subtraction could wrap and
    // compare could throw for a position past the end.
    return offset <= file.size() && file.size() - offset >= expected.size()
        && file.compare(offset, expected.size(), expected) == 0;
}

// The lines of a text as the C library's line reading gives them: line feeds after a carriage return
// dropped, each line with its line feed, a line longer than one piece cut into pieces.
std::vector<std::string> TextLines(const std::string& bytes)
{
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Only a carriage return directly before a line feed is dropped; a lone one stays in the
        // line.
        if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n'))
            text += bytes[i];
    }
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        // The line feed counts towards the piece: 3000 characters and a line feed give pieces of
        // 2046 and 955 bytes.
        std::size_t length = std::min(end == std::string::npos ? text.size() - at : end - at + 1, kLinePiece);
        lines.push_back(text.substr(at, length));
        at += length;
    }
    return lines;
}

std::string TrimmedLower(std::string text)
{
    const char* blanks = " \t\n\v\f\r";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return "";
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    for (char& ch : text) {
        if (ch >= 'A' && ch <= 'Z')
            ch = char(ch - 'A' + 'a');
    }
    return text;
}

} // namespace

bool CheckDbfStructure(const CString& tablePath, std::span<const DbfFieldSpec> expected)
{
    // The records are never read, only the header and as many descriptors as are expected.
    std::optional<std::string> start = ReadFileStart(tablePath, kHeaderSize + expected.size() * kDescriptorSize);
    if (!start || start->size() < kHeaderSize)
        return false;
    std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(start->data()), start->size());
    std::size_t headerLength = office::ByteReader(bytes, 8).U16();
    // The first test keeps the subtraction from wrapping. Four expected fields need a header of at
    // least 296 + 4 * 32 = 424 bytes, and further fields are allowed.
    if (headerLength < kLinkAreaHeaderLength
        || (headerLength - kLinkAreaHeaderLength) / kDescriptorSize < expected.size())
        return false;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        std::size_t at = kHeaderSize + i * kDescriptorSize;
        // The header may promise more descriptors than the file holds, so the bytes actually read
        // are tested too.
        if (bytes.size() < at + kDescriptorSize || !DescriptorMatches(bytes.subspan(at, kDescriptorSize), expected[i]))
            return false;
    }
    return true;
}

bool ProbeIndexFile(const CString& filePath, const char* tagName, const char* keyExpression)
{
    std::string tag(tagName);
    std::string key = Utf8ToGbkLossy(keyExpression);
    std::optional<std::string> file = ReadFileStart(filePath, kKeyExpressionAt + key.size());
    // The tag is placed by its end: a three-letter tag is compared at bytes 1533 to 1535.
    return file && HasBytesAt(*file, kTagNameEnd - tag.size(), tag) && HasBytesAt(*file, kKeyExpressionAt, key);
}

bool ProbeQueryFile(const CString& filePath, std::span<const char* const> expectedLines)
{
    // Four pieces of text, each of whose bytes may have come with a carriage return.
    std::optional<std::string> file = ReadFileStart(filePath, expectedLines.size() * kLinePiece * 2 + 1);
    if (!file)
        return false;
    std::vector<std::string> lines = TextLines(*file);
    if (lines.size() < expectedLines.size())
        return false;
    for (std::size_t i = 0; i < expectedLines.size(); ++i) {
        std::string line = TrimmedLower(GbkToUtf8Lossy(lines[i]));
        // The expected line may stand anywhere within the file's line, so extra text around it
        // does no harm.
        if (line.find(TrimmedLower(expectedLines[i])) == std::string::npos)
            return false;
    }
    return true;
}

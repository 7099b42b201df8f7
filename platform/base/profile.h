#pragma once
// INI profile files with the Windows profile functions' rules, for "cfg.ini", step files and the other
// settings files: section and key names match without regard to ASCII case, the first matching section
// and the first matching key in it win, values are trimmed and lose one pair of surrounding quotes,
// reading stops at a NUL byte (deciphered files end in zero padding), and the caller's buffer size cuts a
// value as a Windows buffer would. Files are GBK on disk; every text here is UTF-8. A settings file the
// program keeps (unlike a deciphered one) holds text only and ends every line but perhaps its last: IsProfileText
// and IsWholeProfile tell a damaged one, and IniDocument::Salvaged reads what is left of it.

#include "platform/base/cstring.h"
#include "platform/base/win_types.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One profile file in memory. Writing changes only the lines it must: every other line keeps its bytes,
// whatever its line end, and the bytes from the first NUL on (which reading ignores) are kept as they are.
class IniDocument {
public:
    IniDocument() = default;
    explicit IniDocument(std::string_view gbkBytes);
    // The lines of a damaged file that can still be read: every byte that is not text (see IsProfileText)
    // ends a line, where the plain reading stops at the first NUL, so no key after the damage is lost. On a
    // line with damage in it, a byte that would pair with an ASCII byte into a GBK character ends a line too.
    // A section line that other text ran into ("xx[Settings]") is read as the section line alone.
    static IniDocument Salvaged(std::string_view gbkBytes);

    std::optional<std::string> Get(std::string_view section, std::string_view key) const;
    void Set(std::string_view section, std::string_view key, std::string_view value);
    void RemoveKey(std::string_view section, std::string_view key);
    void RemoveSection(std::string_view section);
    std::string Serialize() const; // GBK bytes
    // Every key in file order with the section it is in ("" before the first section header).
    void ForEachKey(
        const std::function<void(const std::string& section, const std::string& key, const std::string& value)>& visit)
        const;

private:
    enum class Kind { Other, Section, Key };
    struct Line {
        std::string raw; // GBK bytes as stored, without the line end
        std::string ending; // "\r\n", "\n" or "" for an unterminated last line
        Kind kind { Kind::Other };
        std::string name; // section or key name, UTF-8, trimmed
        std::string value; // key value, UTF-8, trimmed and unquoted
    };

    static Line ParseLine(std::string raw, std::string ending);
    std::optional<size_t> FindSection(std::string_view section) const;
    size_t SectionEnd(size_t header) const;
    std::optional<size_t> FindKey(size_t header, std::string_view key) const;
    void Insert(size_t at, Line line);

    std::vector<Line> m_lines;
    std::string m_tail; // from the first NUL byte to the end
};

// Whether bytes are a profile file's text: printable ASCII, tabs and line ends, and GBK characters. A NUL,
// another control byte or a byte that starts no GBK character is not.
bool IsProfileText(std::string_view gbkBytes);

// Whether a file ends inside a line: its last line has no line end and is not whole as it stands, being a
// section line not closed, a name with no "=" after it, a key with nothing after its "=", or holding bytes that
// are no text. A last line whole in form (a key and its value, a closed section line, a comment) is read with
// or without its end, as an editor may leave it; a cut that falls inside a value leaves no mark.
bool EndsInsideALine(std::string_view gbkBytes);

// Whether a profile file that is text is whole: something besides blanks in it, not ending inside a line
// (see EndsInsideALine), every section line closed, and no text run into a section line ("xx[Settings]"). A
// file cut short, emptied or written over in part shows one of these marks; a file the program writes shows
// none.
bool IsWholeProfile(std::string_view gbkBytes);

// Copies the value (or the default, "" when it is NULL) into value, cut to size - 1 bytes of its GBK
// form, and returns that length. A missing file, section or key gives the default.
DWORD GetPrivateProfileString(
    const char* section, const char* key, const char* defaultValue, CString& value, DWORD size, std::string_view file);

// The value as an integer (decimal, or hexadecimal after "0x"); the default when the key is missing or
// its value is empty.
UINT GetPrivateProfileInt(const char* section, const char* key, int defaultValue, std::string_view file);

// Sets a key, creating the file and the section when missing. A NULL value removes the key; a NULL key
// removes the section. The file is replaced whole, never left half written. A file that is there but
// cannot be read whole is left as it is, and the answer is FALSE: its keys are not known, so a file made
// from nothing would lose them.
BOOL WritePrivateProfileString(const char* section, const char* key, const char* value, std::string_view file);

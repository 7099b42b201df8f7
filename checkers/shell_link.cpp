#include "checkers/shell_link.h"

#include "checkers/office/byte_reader.h"
#include "platform/base/files.h"
#include "platform/base/gbk.h"
#include "platform/base/path.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string_view>
#include <vector>

namespace {

constexpr std::uint32_t kHeaderSize = 0x4C;
constexpr std::array<std::uint8_t, 16> kShellLinkClassId
    = { 0x01, 0x14, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46 };

constexpr std::uint32_t kHasItemIdList = 0x01;
constexpr std::uint32_t kHasLinkInfo = 0x02;
constexpr std::uint32_t kLocalBasePath = 0x01; // link info flag: volume id and local base path present

// A NUL-terminated text in the system code page starting at offset, as UTF-8; nullopt when it has no end.
std::optional<std::string> AnsiText(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    if (offset >= bytes.size())
        return std::nullopt;
    std::string_view rest(reinterpret_cast<const char*>(bytes.data()) + offset, bytes.size() - offset);
    std::size_t end = rest.find('\0');
    if (end == std::string_view::npos)
        return std::nullopt;
    return GbkToUtf8Lossy(rest.substr(0, end));
}

// A NUL-terminated UTF-16 text starting at offset, as UTF-8.
std::optional<std::string> WideText(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    std::size_t units = 0;
    for (std::size_t at = offset; at + 1 < bytes.size(); at += 2, ++units) {
        if (bytes[at] == 0 && bytes[at + 1] == 0)
            return office::ByteReader(bytes, offset).Utf16(units);
    }
    return std::nullopt;
}

void AppendName(std::string& path, const std::string& name)
{
    if (!path.empty() && path.back() != '\\')
        path += '\\';
    path += name;
}

// The path the item list spells with its primary names: the volume item's drive, then one file item per
// level. "" when an item is of a kind that has no place in a local path (a network share, say).
std::string ShortPathOf(std::span<const std::uint8_t> list)
{
    std::string path;
    office::ByteReader reader(list);
    while (reader.Has(2)) {
        std::uint16_t size = reader.U16();
        if (size == 0)
            break;
        if (size < 3)
            return "";
        std::span<const std::uint8_t> item = reader.Bytes(size - 2u);
        if (!reader.ok())
            return "";
        std::uint8_t type = item[0];
        std::optional<std::string> name;
        if (type == 0x1F)
            continue; // the computer itself
        if ((type & 0x70) == 0x20)
            name = AnsiText(item, 1);
        else if ((type & 0x70) == 0x30)
            name = (type & 0x04) ? WideText(item, 12) : AnsiText(item, 12);
        if (!name || name->empty())
            return "";
        AppendName(path, *name);
    }
    return path;
}

// The local path of the link info: its base path and its common suffix, the Unicode forms when the
// header is long enough to offer them.
std::optional<std::string> LinkInfoPath(std::span<const std::uint8_t> info)
{
    office::ByteReader reader(info, 4);
    std::uint32_t headerSize = reader.U32();
    std::uint32_t flags = reader.U32();
    reader.Skip(4); // volume id offset
    std::uint32_t baseOffset = reader.U32();
    reader.Skip(4); // network link offset
    std::uint32_t suffixOffset = reader.U32();
    std::uint32_t wideBaseOffset = 0;
    std::uint32_t wideSuffixOffset = 0;
    if (headerSize >= 0x24) {
        wideBaseOffset = reader.U32();
        wideSuffixOffset = reader.U32();
    }
    if (!reader.ok() || !(flags & kLocalBasePath))
        return std::nullopt;
    std::optional<std::string> base = wideBaseOffset ? WideText(info, wideBaseOffset) : AnsiText(info, baseOffset);
    std::optional<std::string> suffix
        = wideSuffixOffset ? WideText(info, wideSuffixOffset) : AnsiText(info, suffixOffset);
    if (!base)
        return std::nullopt;
    std::string path = *base;
    if (suffix && !suffix->empty())
        AppendName(path, *suffix);
    return path;
}

} // namespace

std::optional<ShellLinkTarget> ReadShellLink(std::span<const std::uint8_t> bytes)
{
    office::ByteReader reader(bytes);
    if (reader.U32() != kHeaderSize)
        return std::nullopt;
    std::span<const std::uint8_t> classId = reader.Bytes(16);
    std::uint32_t flags = reader.U32();
    reader.Seek(kHeaderSize);
    if (!reader.ok() || !std::equal(classId.begin(), classId.end(), kShellLinkClassId.begin()))
        return std::nullopt;

    ShellLinkTarget target;
    if (flags & kHasItemIdList) {
        std::uint16_t listSize = reader.U16();
        std::span<const std::uint8_t> list = reader.Bytes(listSize);
        if (!reader.ok())
            return std::nullopt;
        target.shortPath = ShortPathOf(list);
    }
    if (flags & kHasLinkInfo) {
        std::size_t start = reader.Position();
        std::uint32_t infoSize = reader.U32();
        reader.Seek(start);
        if (infoSize < 0x1C)
            return std::nullopt;
        std::span<const std::uint8_t> info = reader.Bytes(infoSize);
        if (!reader.ok())
            return std::nullopt;
        target.path = LinkInfoPath(info).value_or("");
    }
    if (target.path.empty())
        target.path = target.shortPath;
    return target;
}

namespace {

// Where a symbolic link standing for the shortcut points, backslashed: a file manager here makes a link, not
// a shortcut file, and names it without the ".lnk" the task's name has. nullopt when neither name is a link.
std::optional<std::string> SymbolicLinkTarget(const CString& linkPath)
{
    namespace fs = std::filesystem;
    std::string path = ResolvePath(linkPath.view());
    std::vector<fs::path> names { path };
    if (path.size() > 4 && EqualsNoCase(std::string_view(path).substr(path.size() - 4), ".lnk"))
        names.emplace_back(path.substr(0, path.size() - 4));
    for (const fs::path& name : names) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(name, error)))
            continue;
        fs::path target = fs::read_symlink(name, error);
        if (error)
            return std::string();
        std::string full = (name.parent_path() / target).lexically_normal().string();
        std::replace(full.begin(), full.end(), '/', '\\');
        return full;
    }
    return std::nullopt;
}

} // namespace

int CheckShortcutTarget(const CString& linkPath, const CString& tail)
{
    std::optional<std::string> path = SymbolicLinkTarget(linkPath);
    if (!path) {
        std::optional<std::string> bytes = ReadWholeFile(linkPath.view());
        std::optional<ShellLinkTarget> target = bytes
            ? ReadShellLink(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()))
            : std::nullopt;
        if (!target)
            return -1;
        path = target->shortPath.empty() ? target->path : target->shortPath;
    }
    std::string_view wanted = tail.view();
    if (path->size() < wanted.size())
        return -2;
    return EqualsNoCase(std::string_view(*path).substr(path->size() - wanted.size()), wanted) ? 0 : -2;
}

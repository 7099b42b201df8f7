/*
 * Lays out a container as one string: filler, the entries' bytes, the tables that locate them,
 * then the magic. AppendData goes first and notes where each entry landed; AppendTable turns those
 * places into offsets, inside the recursion for folders and last for the top level. Lengths and
 * counts follow what they describe, so the result can be read back from its end. The other
 * functions convert, encipher, digest and write bytes.
 */
#include "tools/mkcourse/container.h"

#include "data/data_file_cipher.h"
#include "data/extract_files.h"
#include "platform/base/gbk.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

using namespace mkcourse;

// Low byte first on any host: 0x01020304 becomes 04 03 02 01.
void AppendU32(std::string& out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out += char((value >> (8 * i)) & 0xFF);
}

// The start counts from the beginning of the whole output; a table's base is subtracted only when
// the table is written.
struct Placed {
    std::uint32_t start { 0 };
    std::uint32_t size { 0 };
};

// Appends an entry table for entries whose bytes already lie at placed, relative to base.
void AppendTable(
    std::string& out, const std::vector<ContainerEntry>& entries, const std::vector<Placed>& placed, std::uint32_t base)
{
    // Testing before decrementing lets an unsigned index reach 0 without wrapping; an empty list
    // writes just base and count.
    for (size_t i = entries.size(); i-- > 0;) {
        AppendU32(out, placed[i].start - base);
        AppendU32(out, placed[i].size);
        out += char(entries[i].folder ? kFolderFlag : 0);
        // The length stored after the name counts GBK bytes, two for a Chinese character, not
        // UTF-8 bytes.
        std::string name = Utf8ToGbkLossy(entries[i].name);
        out += name;
        AppendU32(out, std::uint32_t(name.size()));
    }
    AppendU32(out, base);
    AppendU32(out, std::uint32_t(entries.size()));
}

// Appends the bytes of every entry (a folder's: its children's bytes, then its nested table) and tells
// where each landed.
std::vector<Placed> AppendData(std::string& out, const std::vector<ContainerEntry>& entries)
{
    std::vector<Placed> placed;
    for (const ContainerEntry& entry : entries) {
        if (entry.folder) {
            std::vector<Placed> inner = AppendData(out, entry.children);
            std::uint32_t tableStart = std::uint32_t(out.size());
            // Starts never decrease within a level, so the first is the lowest and no offset wraps
            // below zero. An empty folder has no first entry, hence 0.
            std::uint32_t base = inner.empty() ? 0 : inner.front().start;
            AppendTable(out, entry.children, inner, base);
            // A folder's size covers its table alone: one file named a.txt gives 18 + 8 = 26
            // bytes.
            placed.push_back({ tableStart, std::uint32_t(out.size()) - tableStart });
        } else {
            placed.push_back({ std::uint32_t(out.size()), std::uint32_t(entry.data.size()) });
            out += entry.data;
        }
    }
    return placed;
}

} // namespace

namespace mkcourse {

ContainerEntry ContainerEntry::File(std::string name, std::string data)
{
    return ContainerEntry { std::move(name), std::move(data), {}, false };
}

ContainerEntry ContainerEntry::Folder(std::string name, std::vector<ContainerEntry> children)
{
    return ContainerEntry { std::move(name), {}, std::move(children), true };
}

std::string BuildContainer(const std::vector<ContainerEntry>& entries, ContainerLayout layout)
{
    std::string out(layout.base, '\0');
    std::vector<Placed> placed = AppendData(out, entries);
    AppendTable(out, entries, placed, layout.base);
    std::string_view magic = layout.magic == Magic::Course ? kContainerMagic : kFileListMagic;
    out += magic;
    AppendU32(out, std::uint32_t(magic.size()));
    return out;
}

bool ToGbk(std::string_view utf8, std::string& gbk)
{
    std::optional<std::string> converted = Utf8ToGbk(utf8);
    if (!converted)
        return false;
    // Reached only on success; a failed conversion leaves the caller's string untouched.
    gbk = std::move(*converted);
    return true;
}

std::string EncipherText(std::string_view utf8)
{
    std::string gbk;
    return ToGbk(utf8, gbk) ? EncryptData(gbk) : std::string();
}

std::string ContentDigest(std::string_view bytes)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : bytes)
        hash = (hash ^ c) * 1099511628211ull;
    // Sixteen digits, zero-padded, plus the terminator.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}

bool WriteFileBytes(const std::string& path, std::string_view bytes)
{
    std::error_code ec;
    std::filesystem::path file(path);
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ec);
    // A folder that could not be made shows up here as a failed open, which the final flush
    // reports.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    // Flushing before the test brings out write errors that buffering would hide.
    return bool(out.flush());
}

} // namespace mkcourse

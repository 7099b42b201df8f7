#pragma once
// Writing the program's formats: containers, enciphered texts, GBK texts. The reader side lives in data/.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mkcourse {

// A file or a folder of a container. Names are UTF-8 and stored as GBK.
struct ContainerEntry {
    std::string name;
    std::string data; // a file's bytes
    std::vector<ContainerEntry> children; // a folder's entries
    bool folder { false };

    static ContainerEntry File(std::string name, std::string data);
    static ContainerEntry Folder(std::string name, std::vector<ContainerEntry> children);
};

enum class Magic { FileList, Course }; // "This is a file list ." or "2C3RIJUEHUESAPSPPPOSA"

struct ContainerLayout {
    Magic magic { Magic::FileList };
    // Base of the top-level table: the file starts with this many filler bytes, so that every stored
    // byte lies past it. Nested tables take the start of their first entry's bytes as their base.
    std::uint32_t base { 0 };
};

// The bytes of a container holding the entries, entry 0 nearest the end of each table.
std::string BuildContainer(const std::vector<ContainerEntry>& entries, ContainerLayout layout = {});

// UTF-8 text as GBK bytes; false when the text holds a character GBK lacks.
bool ToGbk(std::string_view utf8, std::string& gbk);

// UTF-8 text as the data files hold it: GBK, enciphered with the program's key. "" for a text GBK cannot hold.
std::string EncipherText(std::string_view utf8);

// A digest of bytes, as 16 hex digits (64-bit FNV-1a): it tells files made apart as the same or not, and is
// no defence against forgery.
std::string ContentDigest(std::string_view bytes);

// Writes bytes to a file, making the folders it needs; false when it cannot be written.
bool WriteFileBytes(const std::string& path, std::string_view bytes);

} // namespace mkcourse

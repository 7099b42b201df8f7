#pragma once
// A compound document file (the container of the binary office formats) opened for reading: its storages
// and streams by path, each stream read whole. Every format reader of the checkers starts here.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

typedef struct _GsfInfile GsfInfile;

namespace office {

class OleFile {
public:
    // The file at path (a path of this system), or nullptr when it is missing, unreadable or not a
    // compound file; *error then says why.
    static std::unique_ptr<OleFile> Open(const std::string& path, std::string* error = nullptr);
    ~OleFile();
    OleFile(const OleFile&) = delete;
    OleFile& operator=(const OleFile&) = delete;

    // A stream by its path from the root, storages separated by '/' ("ObjectPool/_1026/Ole"); nullopt
    // when there is no such stream or it cannot be read whole. Streams above kMaxStreamSize are refused.
    std::optional<std::vector<std::uint8_t>> ReadStream(std::string_view path) const;
    bool HasStream(std::string_view path) const;
    // The names of a storage's children, in the file's order; "" is the root.
    std::vector<std::string> Children(std::string_view storage = "") const;

    static constexpr std::size_t kMaxStreamSize = 256u << 20;

private:
    explicit OleFile(GsfInfile* root);
    GsfInfile* m_root;
};

} // namespace office

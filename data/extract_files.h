#pragma once
// The reader of the program's file containers ("db\1001.dll", "db\share\menu_smenu.dll"). A container is
// stored files followed by an entry table and a magic text, read from its end:
//
//   [stored data] [entry k-1] ... [entry 0] [u32 base] [u32 count k] [magic, 21 bytes] [u32 21]
//   entry: [u32 offset] [u32 size] [u8 flag] [name, n bytes] [u32 n]
//
// Integers are little-endian; names are GBK with no terminator. A file's bytes lie at base + offset. Flag
// bit 7 marks a folder, whose nested table [entries] [u32 base] [u32 count] ends at base + offset + size.
//
// The reader routes the few entries the program needs and ignores the rest: "course.dat" and "slide.dat"
// and decoded "*.jpg" screenshots go to a question, raw "*.jpg" images of a shared pack to the current
// subject's image store. Nothing read from the file is trusted: every length, count, offset and size is
// checked against the file before it is used.

#include "platform/base/cstring.h"
#include "platform/base/win_types.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class CQuestionFiles;

inline constexpr std::string_view kContainerMagic = "2C3RIJUEHUESAPSPPPOSA";
inline constexpr std::string_view kFileListMagic = "This is a file list .";
inline constexpr std::uint32_t kMaxEntryName = 259; // a name length of 260 or more spoils the table
inline constexpr std::uint8_t kFolderFlag = 0x80;
inline constexpr int kMaxFolderDepth = 16;

// One entry of a table.
class FileInfo {
public:
    virtual ~FileInfo() = default;

    bool IsFolder() const { return (m_byFlag & kFolderFlag) != 0; }

    CString m_strName;
    int m_nSize { -1 };
    int m_nOffset { -1 }; // absolute position of the stored bytes
    unsigned char m_byFlag { 0 };
};

// Where the images of a shared pack go, raw, each under "<pack>\\<entry>" (the image store of a subject).
class RawImageSink {
public:
    virtual void AddRawImage(const CString& name, std::vector<std::uint8_t> bytes) = 0;

protected:
    ~RawImageSink() = default;
};

class CExtractFiles {
public:
    // question receives what a question container yields; it may be nullptr for a shared pack.
    explicit CExtractFiles(CString path, CQuestionFiles* question = nullptr);
    virtual ~CExtractFiles() = default;

    // Reads the top-level table (the list is emptied first). FALSE for a missing file, an unknown magic,
    // or a table that is cut short or points outside the file.
    BOOL ReadFileList(std::vector<FileInfo>& list);
    // Extracts the entries in order; the first one that fails ends the extraction with FALSE, and what
    // was extracted before it stays. targetFolder must not be empty; no folder is created under it.
    BOOL Extract(const std::vector<FileInfo>& list, const CString& targetFolder);

    CString m_strPath;
    RawImageSink* m_pImageSink { nullptr }; // set by the image store before it extracts a shared pack
    CQuestionFiles* m_pQuestion { nullptr };

private:
    // An open container: reading goes backwards from pos and never below floor or past the file's end. A
    // table is many small fields: the bytes below pos are read from the file a block at a time.
    struct Cursor {
        FILE* file { nullptr };
        std::int64_t size { 0 };
        std::int64_t pos { 0 };
        std::int64_t floor { 0 };
        std::string block {}; // the file's bytes from blockStart on
        std::int64_t blockStart { 0 };
    };
    struct Extraction {
        FILE* file { nullptr };
        std::int64_t size { 0 };
        std::set<std::int64_t> tablesRead; // ends of the tables already read: a table is read once
    };

    static bool ReadBack(Cursor& at, void* out, std::int64_t count);
    static bool ReadTailString(std::string& out, Cursor& at);
    static bool ReadEntry(FileInfo& out, Cursor& at);
    static bool ReadEntries(std::vector<FileInfo>& list, Cursor& at);
    static bool ReadBytes(FILE* file, const FileInfo& info, std::string& out);

    BOOL ExtractEntries(const std::vector<FileInfo>& list, const CString& targetFolder, Extraction& run, int depth);
    BOOL ExtractFile(const FileInfo& info, const CString& targetFolder, FILE* file);
    BOOL ExtractFolder(const FileInfo& info, const CString& targetFolder, Extraction& run, int depth);
    BOOL FileWorkFile(std::optional<std::string>* destination, const FileInfo& info, FILE* file);
    BOOL FileImage(const FileInfo& info, FILE* file);
};

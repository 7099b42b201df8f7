#include "data/extract_files.h"

#include "data/data_messages.h"
#include "data/question_files.h"
#include "platform/base/files.h"
#include "platform/base/gbk.h"
#include "platform/base/path.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

namespace {

struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;

// Opens a container and takes its size; nullptr when it cannot be read.
FilePtr OpenContainer(const CString& path, std::int64_t& size)
{
    if (path.IsEmpty())
        return nullptr;
    FilePtr file(std::fopen(ResolvePath(path.view()).c_str(), "rb"));
    if (!file || fseeko(file.get(), 0, SEEK_END) != 0)
        return nullptr;
    size = ftello(file.get());
    return size < 0 ? nullptr : std::move(file);
}

// How much of a table is read from the file at once: the tables of a question's container fit.
constexpr std::int64_t kTableBlock = 16384;

std::uint32_t LittleEndian(const std::uint8_t bytes[4])
{
    return std::uint32_t(bytes[0]) | (std::uint32_t(bytes[1]) << 8) | (std::uint32_t(bytes[2]) << 16)
        | (std::uint32_t(bytes[3]) << 24);
}

} // namespace

CExtractFiles::CExtractFiles(CString path, CQuestionFiles* question)
    : m_strPath(std::move(path))
    , m_pQuestion(question)
{
}

bool CExtractFiles::ReadBack(Cursor& at, void* out, std::int64_t count)
{
    if (count < 0 || at.pos - at.floor < count || at.pos > at.size)
        return false;
    at.pos -= count;
    if (count == 0)
        return true;
    const std::int64_t end = at.pos + count;
    if (at.pos < at.blockStart || end > at.blockStart + std::int64_t(at.block.size())) {
        // The block of the file that ends where this read ends.
        const std::int64_t start = std::max(at.floor, end - std::max(count, kTableBlock));
        at.block.resize(size_t(end - start));
        if (fseeko(at.file, start, SEEK_SET) != 0
            || std::fread(at.block.data(), 1, at.block.size(), at.file) != at.block.size()) {
            at.block.clear();
            return false;
        }
        at.blockStart = start;
    }
    std::memcpy(out, at.block.data() + (at.pos - at.blockStart), size_t(count));
    return true;
}

bool CExtractFiles::ReadTailString(std::string& out, Cursor& at)
{
    std::uint8_t lengthBytes[4];
    if (!ReadBack(at, lengthBytes, 4))
        return false;
    std::uint32_t length = LittleEndian(lengthBytes);
    if (length > kMaxEntryName)
        return false;
    std::string bytes(length, '\0');
    if (!ReadBack(at, bytes.data(), length))
        return false;
    // A stored zero byte ends the text, as it ends a C string.
    bytes.resize(bytes.find('\0') == std::string::npos ? bytes.size() : bytes.find('\0'));
    out = std::move(bytes);
    return true;
}

bool CExtractFiles::ReadEntry(FileInfo& out, Cursor& at)
{
    std::string name;
    std::uint8_t flag, size[4], offset[4];
    if (!ReadTailString(name, at) || !ReadBack(at, &flag, 1) || !ReadBack(at, size, 4) || !ReadBack(at, offset, 4))
        return false;
    // No valid entry reaches past 2 GB: its range is checked against the file once the base is added.
    if (LittleEndian(size) > INT_MAX || LittleEndian(offset) > INT_MAX)
        return false;
    out.m_strName = GbkToUtf8Lossy(name);
    out.m_byFlag = flag;
    out.m_nSize = int(LittleEndian(size));
    out.m_nOffset = int(LittleEndian(offset));
    return true;
}

bool CExtractFiles::ReadEntries(std::vector<FileInfo>& list, Cursor& at)
{
    std::uint8_t countBytes[4], baseBytes[4];
    if (!ReadBack(at, countBytes, 4) || !ReadBack(at, baseBytes, 4))
        return false;
    std::uint32_t count = LittleEndian(countBytes);
    std::int64_t base = LittleEndian(baseBytes);
    std::int64_t limit = std::min<std::int64_t>(at.size, INT_MAX);
    list.clear();
    for (std::uint32_t i = 0; i < count; ++i) {
        FileInfo info;
        if (!ReadEntry(info, at))
            return false;
        std::int64_t start = base + info.m_nOffset;
        if (start + info.m_nSize > limit)
            return false;
        info.m_nOffset = int(start);
        list.push_back(std::move(info));
    }
    return true;
}

BOOL CExtractFiles::ReadFileList(std::vector<FileInfo>& list)
{
    list.clear();
    Cursor at;
    FilePtr file = OpenContainer(m_strPath, at.size);
    if (!file)
        return FALSE;
    at.file = file.get();
    at.pos = at.size;
    std::string magic;
    if (!ReadTailString(magic, at) || (magic != kContainerMagic && magic != kFileListMagic))
        return FALSE;
    if (!ReadEntries(list, at)) {
        list.clear();
        return FALSE;
    }
    return TRUE;
}

BOOL CExtractFiles::Extract(const std::vector<FileInfo>& list, const CString& targetFolder)
{
    Extraction run;
    FilePtr file = OpenContainer(m_strPath, run.size);
    if (!file)
        return FALSE;
    run.file = file.get();
    return ExtractEntries(list, targetFolder, run, 0);
}

BOOL CExtractFiles::ExtractEntries(
    const std::vector<FileInfo>& list, const CString& targetFolder, Extraction& run, int depth)
{
    for (const FileInfo& info : list) {
        BOOL ok = info.IsFolder() ? ExtractFolder(info, targetFolder, run, depth)
                                  : ExtractFile(info, targetFolder, run.file);
        if (!ok)
            return FALSE;
    }
    return TRUE;
}

// A folder's nested table lies in the folder's own byte range. Folders only nest the entries; their names
// play no part in where an entry goes, so no directory is made for them.
BOOL CExtractFiles::ExtractFolder(const FileInfo& info, const CString& targetFolder, Extraction& run, int depth)
{
    std::int64_t end = std::int64_t(info.m_nOffset) + info.m_nSize;
    if (depth >= kMaxFolderDepth || !run.tablesRead.insert(end).second)
        return FALSE;
    Cursor at { run.file, run.size, end, info.m_nOffset };
    std::vector<FileInfo> nested;
    if (!ReadEntries(nested, at))
        return FALSE;
    CString folder = targetFolder;
    if (!folder.IsEmpty() && folder[folder.GetLength() - 1] != '\\')
        folder += '\\';
    return ExtractEntries(nested, folder + info.m_strName, run, depth + 1);
}

bool CExtractFiles::ReadBytes(FILE* file, const FileInfo& info, std::string& out)
{
    out.assign(size_t(info.m_nSize), '\0');
    if (fseeko(file, info.m_nOffset, SEEK_SET) != 0)
        return false;
    return std::fread(out.data(), 1, out.size(), file) == out.size();
}

BOOL CExtractFiles::ExtractFile(const FileInfo& info, const CString& targetFolder, FILE* file)
{
    if (targetFolder.IsEmpty() || info.IsFolder())
        return FALSE;
    CString name = info.m_strName;
    name.MakeLower();
    if (name == "slide.dat")
        return FileWorkFile(m_pQuestion ? &m_pQuestion->m_demoScript : nullptr, info, file);
    if (name == "course.dat")
        return FileWorkFile(m_pQuestion ? &m_pQuestion->m_stepFile : nullptr, info, file);
    if (name.Find(".jpg") >= 0)
        return FileImage(info, file);
    return TRUE;
}

// The step file and the demonstration script stay enciphered; their readers decipher them in memory. A
// failed read is told by the caller, which names the container.
BOOL CExtractFiles::FileWorkFile(std::optional<std::string>* destination, const FileInfo& info, FILE* file)
{
    if (!destination)
        return TRUE;
    std::string bytes;
    if (!ReadBytes(file, info, bytes))
        return FALSE;
    *destination = std::move(bytes);
    return TRUE;
}

BOOL CExtractFiles::FileImage(const FileInfo& info, FILE* file)
{
    if (!m_pImageSink && !m_pQuestion)
        return TRUE;
    std::string bytes;
    if (!ReadBytes(file, info, bytes))
        return FALSE;
    if (m_pImageSink) {
        // Filed as "<pack>\<entry>": the pack is the container's file name without ".dll".
        CString pack = FileNameOf(m_strPath.view());
        pack = pack.Left(pack.GetLength() - 4);
        m_pImageSink->AddRawImage(pack + "\\" + info.m_strName, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
        return TRUE;
    }
    // A JPEG or PNG screen is read as far as its header: its pixels are decoded when the question first needs
    // them, so that opening a question costs about one screen.
    HBITMAP bitmap = Bitmap::DecodeLater(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    if (!bitmap)
        return FALSE;
    CString name = info.m_strName;
    m_pQuestion->AddImage(std::make_unique<CDBImage>(name.MakeLower(), std::move(bitmap)));
    return TRUE;
}

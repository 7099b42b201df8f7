/*
 * Turns a tree of source files into a program folder, depth first. BuildCourse checks the source
 * and starts Builder::Folder at the top. Plain directories recurse, a directory ending in .dll is
 * gathered in memory by Entries and written as one container, and other files go through Convert,
 * which picks name and bytes by suffix. Written paths and the first error collect in the caller's
 * BuildReport. A failure stops the walk and leaves the files already written in place.
 */
#include "tools/mkcourse/course_builder.h"

#include "data/data_file_cipher.h"
#include "data/extract_files.h"
#include "tools/mkcourse/container.h"
#include "tools/mkcourse/menu_sheet.h"
#include "tools/mkcourse/picture.h"
#include "tools/mkcourse/table_sheet.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

namespace fs = std::filesystem;

namespace {

using namespace mkcourse;

// The text must be longer than the suffix, so a name such as ".dll" alone does not match and a
// stripped name is never empty.
bool EndsWith(const std::string& text, std::string_view suffix)
{
    return text.size() > suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Directory iteration has no defined order. Sorting by file name fixes the order of container
// entries and of the report.
std::vector<fs::directory_entry> SortedEntries(const fs::path& folder)
{
    std::vector<fs::directory_entry> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        entries.push_back(entry);
    std::sort(entries.begin(), entries.end(),
        [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
    return entries;
}

// Serves one build. It keeps a reference to the report, which must outlive it.
class Builder {
public:
    Builder(fs::path source, fs::path target, BuildReport& report)
        : m_source(std::move(source))
        , m_target(std::move(target))
        , m_report(report)
    {
    }

    bool Folder(const fs::path& relative);

private:
    // The name and bytes a source file turns into; nullopt after an error.
    std::optional<std::pair<std::string, std::string>> Convert(const fs::path& file);
    // Sets magic if the folder holds a MAGIC file; nested folders pass null.
    std::optional<std::vector<ContainerEntry>> Entries(const fs::path& folder, Magic* magic);
    bool Write(const fs::path& relative, std::string_view bytes);
    // Keeps the first reason, so an outer step cannot overwrite the more exact one. It returns
    // false to let callers fail in one statement.
    bool Fail(const std::string& reason)
    {
        if (m_report.error.empty())
            m_report.error = reason;
        return false;
    }

    fs::path m_source;
    fs::path m_target;
    BuildReport& m_report;
};

// The whole suffix is dropped, so the wanted extension must stand before it: "1.jpg.img.txt"
// becomes "1.jpg", while "a.dbf.txt" becomes just "a". A name with no known suffix keeps its name
// and bytes.
std::optional<std::pair<std::string, std::string>> Builder::Convert(const fs::path& file)
{
    std::string name = file.filename().string();
    std::string content = ReadAll(file);
    // Call it only after EndsWith has matched the same suffix; otherwise the length subtraction
    // could wrap.
    auto stem = [&name](std::string_view suffix) { return name.substr(0, name.size() - suffix.size()); };
    // Both kinds need GBK first; enciphering works on the converted bytes, not on the UTF-8 text.
    if (EndsWith(name, ".enc.txt") || EndsWith(name, ".gbk.txt")) {
        std::string gbk;
        if (!ToGbk(content, gbk)) {
            Fail(file.string() + ": text that GBK cannot hold");
            return std::nullopt;
        }
        if (EndsWith(name, ".enc.txt"))
            return std::pair(stem(".enc.txt"), EncryptData(gbk));
        return std::pair(stem(".gbk.txt"), gbk);
    }
    if (EndsWith(name, ".img.txt")) {
        std::string error;
        std::optional<Picture> picture = ParsePicture(content, &error);
        // Empty bytes stand for either failure. A parse error brings its own text; when encoding
        // fails the error is still empty and the general message is used.
        std::string bytes = picture ? EncodePicture(*picture) : std::string();
        if (bytes.empty()) {
            Fail(file.string() + ": " + (error.empty() ? "picture cannot be encoded" : error));
            return std::nullopt;
        }
        return std::pair(stem(".img.txt"), bytes);
    }
    if (EndsWith(name, ".dbf.txt")) {
        std::string error;
        std::optional<std::string> table = BuildTableSheet(content, &error);
        if (!table) {
            Fail(file.string() + ": " + error);
            return std::nullopt;
        }
        return std::pair(stem(".dbf.txt"), std::move(*table));
    }
    return std::pair(name, content);
}

std::optional<std::vector<ContainerEntry>> Builder::Entries(const fs::path& folder, Magic* magic)
{
    std::vector<ContainerEntry> entries;
    for (const fs::directory_entry& entry : SortedEntries(folder)) {
        std::string name = entry.path().filename().string();
        if (entry.is_directory()) {
            // Null makes a file named MAGIC in a sub-folder an ordinary entry, because only the
            // container as a whole has a magic.
            std::optional<std::vector<ContainerEntry>> children = Entries(entry.path(), nullptr);
            if (!children)
                return std::nullopt;
            entries.push_back(ContainerEntry::Folder(name, std::move(*children)));
            continue;
        }
        if (magic && name == "MAGIC") {
            std::string text = ReadAll(entry.path());
            // Drops the line end an editor adds. For a blank file the search gives npos, and npos
            // + 1 is 0, so all is erased and the empty text is refused below.
            text.erase(text.find_last_not_of(" \r\n") + 1);
            if (text != kContainerMagic && text != kFileListMagic) {
                Fail(entry.path().string() + ": unknown magic");
                return std::nullopt;
            }
            *magic = text == kContainerMagic ? Magic::Course : Magic::FileList;
            continue;
        }
        // Handled here and not in Convert because one sheet yields several entries. They take the
        // sheet's place in the name order, in the order the expansion gives them.
        if (EndsWith(name, ".menus.txt")) {
            std::string error;
            auto pictures = ExpandMenuSheet(ReadAll(entry.path()), &error);
            if (!pictures) {
                Fail(entry.path().string() + ": " + error);
                return std::nullopt;
            }
            for (auto& [pictureName, bytes] : *pictures)
                entries.push_back(ContainerEntry::File(pictureName, std::move(bytes)));
            continue;
        }
        std::optional<std::pair<std::string, std::string>> converted = Convert(entry.path());
        if (!converted)
            return std::nullopt;
        entries.push_back(ContainerEntry::File(converted->first, std::move(converted->second)));
    }
    return entries;
}

bool Builder::Write(const fs::path& relative, std::string_view bytes)
{
    if (!WriteFileBytes((m_target / relative).string(), bytes))
        return Fail((m_target / relative).string() + ": cannot be written");
    // Recorded only after the write succeeded, with forward slashes on every platform.
    m_report.written.push_back(relative.generic_string());
    return true;
}

bool Builder::Folder(const fs::path& relative)
{
    std::error_code ec;
    // Made before the listing, so a source folder without files still appears in the target.
    fs::create_directories(m_target / relative, ec);
    for (const fs::directory_entry& entry : SortedEntries(m_source / relative)) {
        fs::path child = relative / entry.path().filename();
        std::string name = entry.path().filename().string();
        // Applies at the top only: a folder called "tasks" further down is built like any other.
        if (relative.empty() && (name == kTaskSheetFolder || name == kScreenSheetFolder))
            continue; // read by the question generator, not part of the program folder
        if (name == kFolderMark)
            continue; // keeps an empty folder in the source; the folder is made above
        // Must come before the plain directory branch, which would otherwise copy the folder as a
        // folder. An ordinary file ending in .dll goes to Convert instead.
        if (entry.is_directory() && EndsWith(name, ".dll")) {
            ContainerLayout layout;
            // Entries has to finish before BuildContainer reads the layout, since it may change
            // the magic from its default.
            std::optional<std::vector<ContainerEntry>> entries = Entries(entry.path(), &layout.magic);
            if (!entries || !Write(child, BuildContainer(*entries, layout)))
                return false;
        } else if (entry.is_directory()) {
            if (!Folder(child))
                return false;
        } else {
            std::optional<std::pair<std::string, std::string>> converted = Convert(entry.path());
            // The path is rebuilt from the converted name, as child still carries the source
            // suffix.
            if (!converted || !Write(relative / converted->first, converted->second))
                return false;
        }
    }
    return true;
}

} // namespace

namespace mkcourse {

// Pass a fresh report: it is not cleared here, and an old error text would hide the new one in
// Fail.
bool BuildCourse(const std::string& sourceFolder, const std::string& programFolder, BuildReport& report)
{
    std::error_code ec;
    if (!fs::is_directory(sourceFolder, ec)) {
        report.error = sourceFolder + ": no such folder";
        return false;
    }
    // Listing a directory or asking for an entry's type can throw; catching it here keeps the
    // promise of false plus an error text.
    try {
        return Builder(sourceFolder, programFolder, report).Folder("");
    } catch (const fs::filesystem_error& error) {
        report.error = error.what();
        return false;
    }
}

} // namespace mkcourse

/*
 * Finds the sheet files of a folder and takes their text apart into lines, columns and numbers,
 * with no state kept between calls. Lines and columns are views into the caller's text, not
 * copies, so that text must outlive them.
 */
#include "tools/mkcourse/sheet_lines.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace mkcourse {

std::vector<std::string> SheetFiles(const std::string& folder)
{
    std::vector<std::string> sheets;
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        return sheets;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".txt")
            sheets.push_back(entry.path().string());
    // A directory iterator promises no order. Sorting compares characters, so "10.txt" comes
    // before "2.txt".
    std::sort(sheets.begin(), sheets.end());
    return sheets;
}

std::string ReadSheetFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool ForEachSheetLine(std::string_view text, const std::function<bool(std::string_view, int)>& take)
{
    int number = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without '\n' leaves an empty view, which ends the loop; a '\n' at the very
        // end adds no extra line.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Counted before the skips below, so numbers match the file's own lines.
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // Must precede the '#' test, or a comment after the mark would reach take.
        if (number == 1 && line.substr(0, 3) == "\xEF\xBB\xBF")
            line.remove_prefix(3);
        if (line.empty() || line.front() == '#')
            continue;
        if (!take(line, number))
            return false;
    }
    return true;
}

std::vector<std::string_view> SheetColumns(std::string_view line)
{
    std::vector<std::string_view> columns;
    for (;;) {
        size_t tab = line.find('\t');
        // Empty columns are kept: "a\t\tb" gives "a", "" and "b".
        columns.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos)
            return columns;
        line.remove_prefix(tab + 1);
    }
}

bool ReadSheetInt(std::string_view text, int& value)
{
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12x" stops at 'x' and fails, though value already holds 12.
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

} // namespace mkcourse

#pragma once
// What the course's sheets (task sheets, screen sheets) share: their files in a folder, and their lines.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mkcourse {

// Every "*.txt" of folder, in name order; none when the folder does not exist.
std::vector<std::string> SheetFiles(const std::string& folder);

// The file's bytes; "" when it cannot be read.
std::string ReadSheetFile(const std::string& path);

// Calls take(line, number) for every line of text that is not blank and does not start with '#' (a
// byte-order mark and a carriage return at the end taken off), numbered from 1; stops at the first
// answer false and returns false then.
bool ForEachSheetLine(std::string_view text, const std::function<bool(std::string_view, int)>& take);

// Splits line at each tab.
std::vector<std::string_view> SheetColumns(std::string_view line);

// A whole decimal number, nothing else.
bool ReadSheetInt(std::string_view text, int& value);

} // namespace mkcourse

#pragma once
// Whether the trainer can keep its files in a folder. Everything the learner sees is a page written into the
// learner folder, and the progress, the session log and the settings are written beside it, so a folder
// that takes no files (read-only, or on a full disk) is found before anything is shown.

#include <cstddef>
#include <string>

enum class FolderWrite { Writable, ReadOnly, Full };

// How many bytes the check writes: about what a start writes before its first page shows (the session
// log, the record database and its journal, the home page).
inline constexpr std::size_t kFolderCheckBytes = 256 * 1024;

// Writes kFolderCheckBytes to a file of the folder, closes it and removes it. The file has a temporary
// file's name, which the next start removes should this one be killed in the middle.
FolderWrite CheckFolderWrite(const std::string& folder);

// What the learner is told when the check fails: what the folder is ("程序文件夹"), its path, and why.
std::string FolderWriteMessage(const char* what, const std::string& folder, FolderWrite result);

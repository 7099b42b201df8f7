#pragma once
// Windows-style paths on a POSIX file system. The trainer builds paths the Windows way ("%s\db\%d.dll");
// ResolvePath turns one into a path this system can open: backslashes become slashes, and a component
// that does not exist with its exact case is looked up without regard to ASCII case.

#include <string>
#include <string_view>

// Backslashes to slashes, repeated separators folded into one. No file-system access.
std::string ToPosixPath(std::string_view windowsPath);

// ToPosixPath, then each existing component matched without regard to case. Components that exist under
// no spelling are kept as written, so the result also names a file about to be created.
std::string ResolvePath(std::string_view windowsPath);

// Joins a folder and a name with a backslash, the trainer's way of building paths.
std::string JoinPath(std::string_view folder, std::string_view name);

// The folder part of a path (everything before its last separator of either kind), or "" when there is none.
std::string ParentFolder(std::string_view path);

// The file-name part of a path (everything after its last separator of either kind).
std::string FileNameOf(std::string_view path);

// The folder of the running executable, without a trailing separator.
std::string ExecutableFolder();

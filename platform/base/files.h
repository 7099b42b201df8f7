#pragma once
// Files and folders, addressed by Windows-style paths (see path.h). Every function resolves its paths
// itself, so callers pass the paths exactly as the trainer builds them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

bool FileExists(std::string_view path); // a file or a folder exists
bool FolderExists(std::string_view path);
bool CreateFolder(std::string_view path); // one level; false when it exists or cannot be made
bool CreateFolders(std::string_view path); // every missing level; true when the folder exists afterwards
bool CopyFileTo(std::string_view from, std::string_view to, bool failIfExists); // whole or not at all
bool DeleteFileAt(std::string_view path); // a file only
// The same, then the folder synced: a power cut soon after does not bring the file back.
bool DeleteFileDurably(std::string_view path);
bool RemoveFolder(std::string_view path); // an empty folder only
bool RemoveFolderTree(std::string_view path);

struct FolderEntry {
    std::string name;
    bool isFolder { false };
};

// The entries of a folder that match a pattern with the wildcards * and ?, without regard to ASCII case,
// as "dir\*.dll" asks; "." and ".." are never listed. Sorted by name.
std::vector<FolderEntry> FindEntries(std::string_view pattern);
bool MatchesWildcard(std::string_view name, std::string_view pattern);

// The whole content of a file, or nullopt when it cannot be read.
std::optional<std::string> ReadWholeFile(std::string_view path);

// The temporary file a whole-file write of the POSIX path target goes through: beside it, "name.tmp<pid>".
std::string TemporaryFileFor(const std::string& target);

// Writes a whole file through a temporary file in the same folder ("name.tmp<pid>") and a rename, then
// syncs the folder, so that a crash or a full disk never leaves a half-written file in place of the old one.
bool WriteWholeFile(std::string_view path, std::string_view content);

// The same, without the syncs, for a file the program writes anew whenever it needs it (a hint's page): a
// reader still never sees it half written, but a crash may leave the old one, which costs nothing.
bool WriteRegeneratedFile(std::string_view path, std::string_view content);

// Adds lines (each ended by "\n") at the end of a file of such lines, made when missing, in one write: a
// file the program adds to a line at a time, where writing the whole file again for each line would cost
// its whole length. The lines go in whole or not at all: a write the disk cuts short (full) is taken back,
// and a file made for them that gets none goes again, so that no file is ever left cut short by it. A last
// line that an earlier write left without its line end (a power cut in the middle of it) is taken off
// first, so that a reader of the file never meets a cut line and the new lines do not run into it. A kill
// of the program keeps the lines once the call returns; a power cut too, as soon as a thread of their own
// has synced the file (and, for a new file, its folder), which the caller does not wait for. False when
// the lines could not be written.
bool AppendLines(std::string_view path, std::string_view lines);
// Waits until every file AppendLines wrote so far is synced (the end of a run waits by itself).
void WaitForAppendedLinesSynced();

// Moves a damaged file out of the way, keeping its bytes: the POSIX path file takes the first free name of
// "name.unreadable", "name.unreadable.2", ".3", ..., so that no file kept earlier is ever replaced. Answers
// the name it took, or nullopt when it could not be moved (it is then where it was).
std::optional<std::string> KeepFileAside(const std::string& file);

// Removes the temporary files that writes killed in the middle left in a folder: those whose writing
// process is gone, or that are older than any save takes. Returns how many went.
int RemoveStaleTemporaryFiles(std::string_view folder);

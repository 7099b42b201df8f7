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

// Adds lines to files of lines that grow a line at a time (logs), where writing a whole file again for
// each line would cost its whole length. The file last added to stays open, so that each addition to it is
// one write at its end. Lines go in whole or not at all: a write the disk cuts short (full) is taken back,
// and a file made for lines that it never got goes again, so that no file is ever left cut short by it. A
// last line that an earlier write left without its line end (a power cut in the middle of it) is taken off
// when the file is opened, so that the lines after it do not run into it and a reader of the file never
// meets a cut line. A kill of the program keeps the lines once Append returns; a power cut keeps them once
// Sync has run, which the owner calls when waiting for the disk costs the learner nothing.
class LineAppender {
public:
    LineAppender() = default;
    // Syncs and closes what is open.
    ~LineAppender();
    LineAppender(const LineAppender&) = delete;
    LineAppender& operator=(const LineAppender&) = delete;

    // Adds lines (each ended by "\n") at the end of the file at path, made when missing. False when they
    // could not be written.
    bool Append(std::string_view path, std::string_view lines);
    // Syncs the data of every file added to since the last sync, and the folder of each file made.
    void Sync();
    // Syncs, and closes the open file.
    void Close();
    // The POSIX path of the file last added to.
    const std::string& File() const { return m_file; }

private:
    bool Open(std::string_view path);
    bool StillOpen(std::string_view path) const;

    std::string m_path; // the open file's path as given
    std::string m_file; // and as a POSIX path
    int m_fd { -1 };
    bool m_made { false }; // the open file was made for lines it has not got yet
    long long m_size { 0 }; // where its whole lines end
    std::vector<std::string> m_unsynced; // files added to since the last sync
    std::vector<std::string> m_newFolders; // folders of files made since the last sync
};

// Moves a damaged file out of the way, keeping its bytes: the POSIX path file takes the first free name of
// "name.unreadable", "name.unreadable.2", ".3", ..., so that no file kept earlier is ever replaced. Answers
// the name it took, or nullopt when it could not be moved (it is then where it was).
std::optional<std::string> KeepFileAside(const std::string& file);

// Removes the temporary files that writes killed in the middle left in a folder: those whose writing
// process is gone, or that are older than any save takes. Returns how many went.
int RemoveStaleTemporaryFiles(std::string_view folder);

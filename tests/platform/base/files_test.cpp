#include "platform/base/files.h"

#include "tests/support/file_size_limit.h"
#include "tests/support/temp_folder.h"

#include <filesystem>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

TEST(Files, CopyHonoursFailIfExists)
{
    TempFolder dir;
    dir.Write("a.txt", "new");
    dir.Write("b.txt", "old");
    EXPECT_FALSE(CopyFileTo(dir / "a.txt", dir / "b.txt", true));
    EXPECT_EQ(dir.Read("b.txt"), "old");
    EXPECT_TRUE(CopyFileTo(dir / "a.txt", dir / "b.txt", false));
    EXPECT_EQ(dir.Read("b.txt"), "new");
    EXPECT_FALSE(CopyFileTo(dir / "missing", dir / "c.txt", false));
}

// A copy that fails half way (a full disk) leaves no part of itself: neither a target nor a temporary.
TEST(Files, ACopyIsWholeOrNotThere)
{
    for (bool failIfExists : { true, false }) {
        TempFolder dir;
        dir.Write("data.dll", std::string(20000, 'x'));
        {
            FileSizeLimit limit(4096);
            EXPECT_FALSE(CopyFileTo(dir / "data.dll", dir / "data.mdb", failIfExists));
        }
        EXPECT_FALSE(std::filesystem::exists(dir / "data.mdb"));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
        EXPECT_TRUE(CopyFileTo(dir / "data.dll", dir / "data.mdb", failIfExists));
        EXPECT_EQ(dir.Read("data.mdb"), std::string(20000, 'x'));
    }
}

TEST(Files, FoldersAreMadeAndRemoved)
{
    TempFolder dir;
    EXPECT_TRUE(CreateFolders(dir.path() + "\\x\\y"));
    EXPECT_TRUE(FolderExists(dir.path() + "\\X\\Y"));
    EXPECT_FALSE(CreateFolder(dir.path() + "\\x"));
    EXPECT_FALSE(RemoveFolder(dir.path() + "\\x")); // not empty
    EXPECT_FALSE(DeleteFileAt(dir.path() + "\\x\\y")); // a folder is no file
    EXPECT_TRUE(RemoveFolderTree(dir.path() + "\\x"));
    EXPECT_FALSE(FileExists(dir.path() + "\\x"));
}

TEST(Files, FindEntriesMatchesWildcardsWithoutCase)
{
    TempFolder dir;
    dir.Write("db/1001.DLL", "");
    dir.Write("db/1002.dll", "");
    dir.Write("db/main.txt", "");
    dir.Write("db/share/p.dll", "");

    std::vector<FolderEntry> found = FindEntries(dir.path() + "\\db\\*.dll");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].name, "1001.DLL");
    EXPECT_EQ(found[1].name, "1002.dll");
    std::vector<FolderEntry> all = FindEntries(dir.path() + "\\db\\*");
    ASSERT_EQ(all.size(), 4u);
    EXPECT_TRUE(all[3].isFolder);
    EXPECT_TRUE(FindEntries(dir.path() + "\\nowhere\\*").empty());

    EXPECT_TRUE(MatchesWildcard("mv20150428-090503.txt", "mv*.TXT"));
    EXPECT_TRUE(MatchesWildcard("a.b", "?.?"));
    EXPECT_FALSE(MatchesWildcard("ab.c", "?.c"));
}

// Learner data (synced) and regenerated pages (not synced) are both replaced whole, never half written.
TEST(Files, WholeFileWritesReplaceAtomically)
{
    for (auto write : { WriteWholeFile, WriteRegeneratedFile }) {
        TempFolder dir;
        dir.Write(".tm.st", "old");
        EXPECT_TRUE(write(dir / ".tm.st", std::string("new\0bytes", 9)));
        EXPECT_EQ(ReadWholeFile(dir / ".tm.st"), std::string("new\0bytes", 9));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1); // no temporary left
        EXPECT_FALSE(write(dir / "no/such/folder/f", "x"));
        EXPECT_FALSE(ReadWholeFile(dir / "missing"));
    }
}

// A regenerated page that already holds the bytes to write is left in place (the same file, not a copy
// renamed over it); any other content replaces it whole, the empty page and a full disk included.
TEST(Files, ARegeneratedFileIsReplacedOnlyWhenItsBytesDiffer)
{
    auto inode = [](const std::string& path) {
        struct stat info { };
        return ::stat(path.c_str(), &info) == 0 ? info.st_ino : ino_t(0);
    };
    const struct {
        std::string old;
        std::string page;
        bool kept;
    } cases[] = {
        { "<p>step</p>", "<p>step</p>", true },
        { std::string("a\0b", 3), std::string("a\0b", 3), true },
        { "", "", true },
        { "<p>step</p>", "<p>stop</p>", false }, // the same size
        { "<p>step</p>", "<p>step</p>\r\n", false },
        { "<p>step</p>", "<p>step", false },
        { "<p>step</p>", "", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        TempFolder dir;
        dir.Write(".help1.htm", c.old);
        ino_t before = inode(dir / ".help1.htm");
        EXPECT_TRUE(WriteRegeneratedFile(dir / ".help1.htm", c.page));
        EXPECT_EQ(ReadWholeFile(dir / ".help1.htm"), c.page);
        EXPECT_EQ(inode(dir / ".help1.htm") == before, c.kept);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
    }
    TempFolder dir;
    dir.Write(".help1.htm", "<p>step</p>");
    FileSizeLimit full(4);
    EXPECT_TRUE(WriteRegeneratedFile(dir / ".help1.htm", "<p>step</p>"));
    EXPECT_FALSE(WriteRegeneratedFile(dir / ".help1.htm", "<p>stop</p>"));
    EXPECT_EQ(ReadWholeFile(dir / ".help1.htm"), "<p>step</p>");
}

// What a save killed in the middle leaves: "name.tmp<pid>". At start, those of writers that are gone, or
// that are older than any save, go; a live writer's fresh file and every other name stay.
TEST(Files, StaleTemporaryFilesAreRemoved)
{
    pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);
    std::string gone = std::to_string(child);
    std::string live = std::to_string(::getppid());
    TempFolder dir;
    const struct {
        std::string name;
        bool old;
        bool stays;
    } cases[] = {
        { "cfg.ini.tmp" + gone, false, false },
        { ".tm.st.tmp" + live, false, true },
        { ".video.st.tmp" + live, true, false },
        { "notes.tmp", false, true },
        { "x.tmp12ab", false, true },
        { ".tmp" + gone, false, true },
    };
    for (const auto& c : cases) {
        dir.Write(c.name, "half a save");
        if (c.old)
            std::filesystem::last_write_time(
                dir / c.name, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    }
    std::filesystem::create_directories(dir / ("folder.tmp" + gone));
    EXPECT_EQ(RemoveStaleTemporaryFiles(dir.path()), 2);
    for (const auto& c : cases)
        EXPECT_EQ(std::filesystem::exists(dir / c.name), c.stays) << c.name;
    EXPECT_TRUE(std::filesystem::exists(dir / ("folder.tmp" + gone)));
}

TEST(Files, AFolderInTheFilesPlaceReadsAsNothing)
{
    TempFolder dir;
    std::filesystem::create_directories(dir / "resource/.tm.st");
    EXPECT_FALSE(ReadWholeFile(dir / "resource/.tm.st"));
}

// Lines added to a file go in whole or not at all. A last line an earlier write left cut (a power cut in
// the middle of it: part of a line, or the zeros a file system shows for bytes it never got) is taken off
// before them; a write the disk cuts short is taken back, and a file made for lines it never got goes
// again: the file holds whole lines whatever happens.
TEST(Files, AppendedLinesGoInWholeAfterTheWholeLinesOfTheFile)
{
    const std::string line = "<kmid:1><tmid:1001><fmindex:2><method:1>\r\n";
    const struct {
        const char* name;
        std::optional<std::string> before; // none: no file
        std::optional<rlim_t> room; // a full disk with this many bytes of file
        bool appended;
        std::optional<std::string> after; // none: no file
    } cases[] = {
        { "a new file", std::nullopt, std::nullopt, true, line },
        { "after whole lines", "a\r\nb\r\n", std::nullopt, true, "a\r\nb\r\n" + line },
        { "after a cut line", "a\r\nb\r\n<kmid:1><tm", std::nullopt, true, "a\r\nb\r\n" + line },
        { "after zeros", "a\r\n" + std::string(7, '\0'), std::nullopt, true, "a\r\n" + line },
        { "in place of a cut line alone", "<kmid:1><tmid:10", std::nullopt, true, line },
        { "a full disk cuts the write short", "a\r\n", 10, false, "a\r\n" },
        { "a full disk, after a cut line", "a\r\nb", 10, false, "a\r\n" },
        { "a new file on a full disk", std::nullopt, 10, false, std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        if (c.before)
            dir.Write("tm1001method.dat", *c.before);
        LineAppender log;
        {
            std::optional<FileSizeLimit> full;
            if (c.room)
                full.emplace(*c.room);
            EXPECT_EQ(log.Append(dir / "tm1001method.dat", line), c.appended);
        }
        ASSERT_EQ(std::filesystem::exists(dir / "tm1001method.dat"), c.after.has_value());
        if (c.after) {
            EXPECT_EQ(dir.Read("tm1001method.dat"), *c.after);
        }
        // With room, the lines go in after what is there.
        EXPECT_TRUE(log.Append(dir / "tm1001method.dat", line));
        EXPECT_EQ(dir.Read("tm1001method.dat"), c.after.value_or("") + line);
    }
}

// The file last added to stays open; lines for it still reach the file the path names when that file was
// removed or replaced in the meantime, and lines for another file go to that one.
TEST(Files, AppendedLinesReachTheFileThePathNamesNow)
{
    TempFolder dir;
    LineAppender log;
    EXPECT_TRUE(log.Append(dir / "a.dat", "1\n"));
    EXPECT_TRUE(log.Append(dir / "b.dat", "2\n"));
    EXPECT_TRUE(log.Append(dir / "a.dat", "3\n"));
    std::filesystem::remove(dir / "a.dat");
    EXPECT_TRUE(log.Append(dir / "a.dat", "4\n"));
    dir.Write("a.dat", "5\n");
    EXPECT_TRUE(log.Append(dir / "a.dat", "6\n"));
    log.Close();
    EXPECT_EQ(dir.Read("a.dat"), "5\n6\n");
    EXPECT_EQ(dir.Read("b.dat"), "2\n");
    std::filesystem::create_directories(dir / "c.dat");
    EXPECT_FALSE(log.Append(dir / "c.dat", "7\n"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "c.dat"));
}

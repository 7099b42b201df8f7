#include "platform/base/files.h"

#include "tests/support/temp_folder.h"

#include <filesystem>

#include <gtest/gtest.h>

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

TEST(Files, WholeFileWritesReplaceAtomically)
{
    TempFolder dir;
    dir.Write(".tm.st", "old");
    EXPECT_TRUE(WriteWholeFile(dir / ".tm.st", std::string("new\0bytes", 9)));
    EXPECT_EQ(ReadWholeFile(dir / ".tm.st"), std::string("new\0bytes", 9));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1); // no temporary left
    EXPECT_FALSE(WriteWholeFile(dir / "no/such/folder/f", "x"));
    EXPECT_FALSE(ReadWholeFile(dir / "missing"));
}

TEST(Files, AFolderInTheFilesPlaceReadsAsNothing)
{
    TempFolder dir;
    std::filesystem::create_directories(dir / "resource/.tm.st");
    EXPECT_FALSE(ReadWholeFile(dir / "resource/.tm.st"));
}

/*
 * Checks DeleteFolder and CopyFolder against real directory trees built in a TempFolder, comparing
 * both the returned flag and what is then on the disk.
 */
#include "data/folders.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

TEST(DeleteFolderTest, RemovesTheWholeTree)
{
    TempFolder dir;
    dir.Write("tree/a.txt", "a");
    dir.Write("tree/sub/b.txt", "b");
    dir.Write("tree/sub/deeper/c", "c");
    // A folder without entries must go too, not only those reached through a file.
    fs::create_directories(dir / "tree/empty");
    EXPECT_TRUE(DeleteFolder((dir / "tree").c_str()));
    EXPECT_FALSE(fs::exists(dir / "tree"));
    // The tree is gone by now, so a repeated delete reports failure.
    EXPECT_FALSE(DeleteFolder((dir / "tree").c_str()));
    EXPECT_FALSE(DeleteFolder(""));
}

TEST(CopyFolderTest, CopiesTheTreeAndStopsAtAnExistingFileWhenAsked)
{
    TempFolder dir;
    dir.Write("src/a.txt", "A");
    dir.Write("src/src/b.txt", "B"); // a nested folder that repeats the source's name
    EXPECT_TRUE(CopyFolder((dir / "src").c_str(), (dir / "dst").c_str(), TRUE));
    EXPECT_EQ(dir.Read("dst/a.txt"), "A");
    EXPECT_EQ(dir.Read("dst/src/b.txt"), "B");

    // The new content shows whether a second copy overwrote the target: with TRUE it fails and "A"
    // stays, with FALSE "changed" arrives.
    dir.Write("src/a.txt", "changed");
    EXPECT_FALSE(CopyFolder((dir / "src").c_str(), (dir / "dst").c_str(), TRUE));
    EXPECT_EQ(dir.Read("dst/a.txt"), "A");
    EXPECT_TRUE(CopyFolder((dir / "src").c_str(), (dir / "dst").c_str(), FALSE));
    EXPECT_EQ(dir.Read("dst/a.txt"), "changed");
}

TEST(CopyFolderTest, AnEmptyOrMissingSourceGivesTheTargetFolder)
{
    TempFolder dir;
    fs::create_directories(dir / "empty");
    EXPECT_TRUE(CopyFolder((dir / "empty").c_str(), (dir / "one").c_str(), TRUE));
    EXPECT_TRUE(fs::is_directory(dir / "one"));
    // A missing source still succeeds and creates the target, while an empty source path fails and
    // creates nothing.
    EXPECT_TRUE(CopyFolder((dir / "missing").c_str(), (dir / "two").c_str(), TRUE));
    EXPECT_TRUE(fs::is_directory(dir / "two"));
    EXPECT_FALSE(CopyFolder("", (dir / "three").c_str(), TRUE));
    EXPECT_FALSE(fs::exists(dir / "three"));
}

TEST(CopyFolderTest, TakesWindowsPaths)
{
    TempFolder dir;
    dir.Write("Src/Sub/x.txt", "x");
    // The path differs from the disk in separators, in case (src for Src) and by a trailing
    // backslash.
    EXPECT_TRUE(CopyFolder((dir.path() + "\\src\\").c_str(), (dir.path() + "\\out").c_str(), TRUE));
    EXPECT_EQ(dir.Read("out/Sub/x.txt"), "x");
}

} // namespace

/*
 * Checks path handling on text alone and against a real temporary folder. Backslashes and slashes
 * both count as separators, and lookups that differ only in case must yield the spelling on disk.
 */
#include "platform/base/path.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

TEST(Path, WindowsSeparatorsBecomeSlashes)
{
    // Runs of separators of either kind collapse to one slash, so the doubled backslash before
    // ".tm.st" leaves a single one.
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        { "db\\main.dll", "db/main.dll" },
        { "/opt/x\\resource\\\\.tm.st", "/opt/x/resource/.tm.st" },
        { "a//b", "a/b" },
        { "", "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToPosixPath(c.in), c.out) << c.in;
}

TEST(Path, MissingCaseIsFoundWithoutRegardToCase)
{
    TempFolder dir;
    dir.Write("Update/Version.TXT", "1");
    dir.Write("db/share/pack.dll", "2");

    EXPECT_EQ(ResolvePath(dir.path() + "\\update\\version.txt"), dir / "Update/Version.TXT");
    EXPECT_EQ(ResolvePath(dir.path() + "\\DB\\Share\\PACK.dll"), dir / "db/share/pack.dll");
    // A file about to be created keeps its own spelling under the folder that was found.
    EXPECT_EQ(ResolvePath(dir.path() + "\\UPDATE\\new\\File.txt"), dir / "Update/new/File.txt");
    // A trailing separator survives resolving, as a slash.
    EXPECT_EQ(ResolvePath(dir.path() + "\\update\\"), dir / "Update/");
}

TEST(Path, JoiningAndSplitting)
{
    EXPECT_EQ(JoinPath("C:\\prog", "resource"), "C:\\prog\\resource");
    // A folder already ending in a separator gets no second one.
    EXPECT_EQ(JoinPath("C:\\prog\\", "x"), "C:\\prog\\x");
    EXPECT_EQ(ParentFolder("/a/b\\c.txt"), "/a/b");
    EXPECT_EQ(FileNameOf("/a/b\\c.txt"), "c.txt");
    // Without a separator there is no parent, so the result is empty.
    EXPECT_EQ(ParentFolder("c.txt"), "");
    EXPECT_FALSE(ExecutableFolder().empty());
}

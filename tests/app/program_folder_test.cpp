#include "app/program_folder.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include <pwd.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the scope, and puts back what was there.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value)
        : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedVariable() { m_old ? ::setenv(m_name, m_old->c_str(), 1) : ::unsetenv(m_name); }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

class UserProgramFolderTest : public ::testing::Test {
protected:
    // A course as the build makes it, with the executable beside it.
    void WriteCourse()
    {
        course.Write("db/main.dll", "catalogue 1");
        course.Write("db/1001.dll", "question 1");
        course.Write("cfg.ini", "[Settings]\r\nUseDB=0\r\n");
        course.Write("resource/style.css", "body {}");
        course.Write("studio", "executable");
    }
    // Makes a course file newer than every copy made so far.
    void Renew(const std::string& name, const std::string& bytes)
    {
        course.Write(name, bytes);
        fs::last_write_time(course / name, fs::file_time_type::clock::now() + std::chrono::hours(1));
    }
    bool Refresh()
    {
        std::string error;
        bool done = RefreshFromCourse(course.path(), user / "studio", "studio", error);
        EXPECT_TRUE(done) << error;
        return done;
    }

    TempFolder course;
    TempFolder user;
};

TEST_F(UserProgramFolderTest, TheCourseIsBesideABuiltExecutableOrInTheInstalledShareFolder)
{
    TempFolder prefix;
    prefix.Write("bin/studio", "executable");
    EXPECT_EQ(CourseFolder(prefix / "bin"), "");
    prefix.Write("share/studio/db/main.dll", "catalogue");
    EXPECT_EQ(CourseFolder(prefix / "bin"), prefix / "share/studio");
    prefix.Write("bin/db/main.dll", "catalogue");
    EXPECT_EQ(CourseFolder(prefix / "bin"), prefix / "bin");
}

// Without HOME the home is the user's own, as the password database names it: never a folder every user may
// write in (/tmp).
TEST_F(UserProgramFolderTest, TheFolderIsUnderTheUsersDataFolder)
{
    const passwd* user = ::getpwuid(::getuid());
    ASSERT_NE(user, nullptr);
    const std::string ownHome = user->pw_dir;
    const struct {
        const char* data;
        const char* home;
        std::string expected;
    } cases[] = {
        { "/srv/data", "/home/u", "/srv/data/studio" },
        { nullptr, "/home/u", "/home/u/.local/share/studio" },
        { "", "/home/u", "/home/u/.local/share/studio" },
        { "relative/data", "/home/u", "/home/u/.local/share/studio" },
        { nullptr, nullptr, ownHome + "/.local/share/studio" },
        { nullptr, "", ownHome + "/.local/share/studio" },
        { "", "relative/home", ownHome + "/.local/share/studio" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.data ? c.data : "(unset)") + ", " + (c.home ? c.home : "(unset)"));
        ScopedVariable data("XDG_DATA_HOME", c.data);
        ScopedVariable home("HOME", c.home);
        EXPECT_EQ(UserProgramFolder(), c.expected);
    }
}

TEST_F(UserProgramFolderTest, TheFirstStartCopiesTheCourseAndANewerCourseLeavesTheLearnersFilesAlone)
{
    WriteCourse();
    ASSERT_TRUE(Refresh());
    for (const char* name : { "db/main.dll", "db/1001.dll", "cfg.ini", "resource/style.css" })
        EXPECT_EQ(user.Read(std::string("studio/") + name), course.Read(name)) << name;
    EXPECT_FALSE(fs::exists(user / "studio/studio"));

    // The learner's progress and settings, then a newer course.
    user.Write("studio/resource/.tm.st", "<tmid:1001><status:1>\r\n");
    user.Write("studio/cfg.ini", "[Settings]\r\nUseDB=0\r\nAutoTurnNext=1\r\n");
    user.Write("studio/resource/mv20261212-101010.txt", "log");
    Renew("db/main.dll", "catalogue 2");
    Renew("cfg.ini", "[Settings]\r\nUseDB=1\r\n");
    course.Write("db/1002.dll", "question 2");
    ASSERT_TRUE(Refresh());
    EXPECT_EQ(user.Read("studio/db/main.dll"), "catalogue 2");
    EXPECT_EQ(user.Read("studio/db/1002.dll"), "question 2");
    EXPECT_EQ(user.Read("studio/resource/.tm.st"), "<tmid:1001><status:1>\r\n");
    EXPECT_EQ(user.Read("studio/cfg.ini"), "[Settings]\r\nUseDB=0\r\nAutoTurnNext=1\r\n");
    EXPECT_EQ(user.Read("studio/resource/mv20261212-101010.txt"), "log");

    // A copy the learner's program changed is not replaced by an older course file.
    user.Write("studio/resource/style.css", "body { margin: 0 }");
    fs::last_write_time(user / "studio/resource/style.css", fs::file_time_type::clock::now() + std::chrono::hours(2));
    ASSERT_TRUE(Refresh());
    EXPECT_EQ(user.Read("studio/resource/style.css"), "body { margin: 0 }");
    EXPECT_FALSE(fs::exists(user / "studio/db/main.dll.part"));
}

// The read-only parts the learner's program folder lost (the learner folder with the pages' assets, the
// catalogue) come back from the course at the next start, and the folder is complete again.
TEST_F(UserProgramFolderTest, PartsTheFolderLostAreRestoredFromTheCourse)
{
    WriteCourse();
    ASSERT_TRUE(Refresh());
    EXPECT_TRUE(MissingProgramParts(user / "studio").empty());
    fs::remove_all(user / "studio/resource");
    fs::remove(user / "studio/db/main.dll");
    EXPECT_EQ(MissingProgramParts(user / "studio"),
        (std::vector<std::string> { "“resource”文件夹", "课程目录“db\\main.dll”" }));
    ASSERT_TRUE(Refresh());
    EXPECT_TRUE(MissingProgramParts(user / "studio").empty());
    EXPECT_EQ(user.Read("studio/resource/style.css"), course.Read("resource/style.css"));
    EXPECT_EQ(user.Read("studio/db/main.dll"), course.Read("db/main.dll"));
}

// A folder of the course is part of it even when it holds no file: the answer of a real-file question may
// be an empty folder (1005's "练习" under KEY) and its material folder may be empty, and the practice page
// opens both.
TEST_F(UserProgramFolderTest, TheCoursesEmptyFoldersAreMadeToo)
{
    WriteCourse();
    fs::create_directories(course / "db/1005/KEY/练习");
    fs::create_directories(course / "db/1005/SRC");
    ASSERT_TRUE(Refresh());
    for (const char* made : { "studio/db/1005/KEY/练习", "studio/db/1005/SRC" })
        EXPECT_TRUE(fs::is_directory(user / made)) << made;
    // A second start finds them there and leaves what the learner put in them.
    user.Write("studio/db/1005/SRC/own.txt", "mine");
    ASSERT_TRUE(Refresh());
    EXPECT_EQ(user.Read("studio/db/1005/SRC/own.txt"), "mine");
}

// The reason names the file that stands where a folder should be (the folder itself, the user's data folder
// above it, a folder of the course inside it), else gives the system's reason.
TEST_F(UserProgramFolderTest, AFolderThatCannotBeMadeIsReportedWithItsCause)
{
    WriteCourse();
    const struct {
        const char* file; // in the user's folder
        const char* folder; // the program folder made
        const char* told;
    } cases[] = {
        { "studio", "studio", "“{}/studio”是文件，不是文件夹" },
        { "data", "data/studio", "“{}/data”是文件，不是文件夹" },
        { "own/studio/db", "own/studio", "“{}/own/studio/db”是文件，不是文件夹" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        user.Write(c.file, "a file in the way");
        std::string error;
        EXPECT_FALSE(RefreshFromCourse(course.path(), user / c.folder, "studio", error));
        std::string told = c.told;
        told.replace(told.find("{}"), 2, user.path());
        EXPECT_EQ(error, told);
        EXPECT_EQ(user.Read(c.file), "a file in the way");
    }
    // Another cause: the system's words for it, after the path.
    const std::string tooLong = user / (std::string(300, 'a') + "/studio");
    std::string error;
    EXPECT_FALSE(RefreshFromCourse(course.path(), tooLong, "studio", error));
    EXPECT_EQ(error, "“" + tooLong + "”：" + std::make_error_code(std::errc::filename_too_long).message());
}

} // namespace

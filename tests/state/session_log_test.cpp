#include "state/session_log.h"

#include "tests/state/program_folder_fixture.h"

#include "platform/base/local_time.h"
#include "tests/support/file_size_limit.h"

#include <ctime>

using SessionLog = ProgramFolderTest;

TEST_F(SessionLog, SessionIdIsTheLocalStartTime)
{
    std::tm start {};
    start.tm_year = 2015 - 1900;
    start.tm_mon = 3;
    start.tm_mday = 28;
    start.tm_hour = 9;
    start.tm_min = 5;
    start.tm_sec = 3;
    start.tm_isdst = -1;
    EXPECT_EQ(MakeSessionId(std::mktime(&start)), "mv20150428-090503");
}

TEST_F(SessionLog, EachLineEndsInOneCrLf)
{
    BindSessionLog("mv20150428-090503");
    WriteLog("X");
    WriteLog(nullptr);
    WriteLog("中文");
    EXPECT_EQ(m_dir.Read("resource/mv20150428-090503.txt"), "X\r\n\xD6\xD0\xCE\xC4\r\n");
    EXPECT_EQ(SessionLogPath(), g_appPath + "\\resource\\mv20150428-090503.txt");
}

TEST_F(SessionLog, NullTextStillCreatesTheFile)
{
    BindSessionLog("mv1");
    WriteLog(nullptr);
    EXPECT_TRUE(std::filesystem::exists(m_dir / "resource/mv1.txt"));
    EXPECT_EQ(m_dir.Read("resource/mv1.txt"), "");
}

TEST_F(SessionLog, EarlyLinesWaitForTheSession)
{
    StartLog("CStudioApp::CStudioApp exited ok!");
    WriteLog("early");
    EXPECT_TRUE(std::filesystem::is_empty(m_dir / "resource"));
    BindSessionLog("mv2");
    WriteLog("late");
    EXPECT_EQ(m_dir.Read("resource/mv2.txt"), "CStudioApp::CStudioApp exited ok!\r\nearly\r\nlate\r\n");
}

TEST_F(SessionLog, StartLogEmptiesAndANewSessionStartsANewFile)
{
    BindSessionLog("mv3");
    WriteLog("old");
    StartLog("fresh");
    EXPECT_EQ(m_dir.Read("resource/mv3.txt"), "fresh\r\n");
    BindSessionLog("mv4");
    WriteLog("next");
    EXPECT_EQ(m_dir.Read("resource/mv3.txt"), "fresh\r\n");
    EXPECT_EQ(m_dir.Read("resource/mv4.txt"), "next\r\n");
}

TEST_F(SessionLog, AnUnwritableLogLosesTheLineQuietly)
{
    std::filesystem::remove(m_dir / "resource");
    BindSessionLog("mv5");
    WriteLog("lost");
    EXPECT_FALSE(std::filesystem::exists(m_dir / "resource"));
}

TEST_F(SessionLog, LongLinesAreWrittenWhole)
{
    BindSessionLog("mv6");
    std::string text(5000, 'q');
    WriteLog(text.c_str());
    EXPECT_EQ(m_dir.Read("resource/mv6.txt"), text + "\r\n");
}

// A full disk takes a part of a line at most: that part is taken back, so the log holds whole lines, and a
// part left by a writer that could not take it back (killed in the middle) ends at the next line's start.
TEST_F(SessionLog, ALineTheDiskCannotTakeWholeLeavesNoPartAndTheNextLineStartsOnItsOwn)
{
    BindSessionLog("mv7");
    WriteLog("first");
    {
        // Room for ten more bytes: the long line is cut there, the short one fits.
        FileSizeLimit limit(std::filesystem::file_size(m_dir / "resource/mv7.txt") + 10);
        WriteLog(std::string(40, 'x').c_str());
        WriteLog("short");
    }
    WriteLog("after");
    EXPECT_EQ(m_dir.Read("resource/mv7.txt"), "first\r\nshort\r\nafter\r\n");

    m_dir.Write("resource/mv8.txt", "first\r\ncut in the mid");
    BindSessionLog("mv8");
    WriteLog("next");
    EXPECT_EQ(m_dir.Read("resource/mv8.txt"), "first\r\ncut in the mid\r\nnext\r\n");
}

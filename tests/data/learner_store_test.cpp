#include "data/globals.h"
#include "data/record_statements.h"
#include "tests/data/learner_fixture.h"
#include "tests/support/file_size_limit.h"

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>

#include <sys/resource.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

class LearnerStore : public LearnerFolderTest {
protected:
    // The learner state the records carry, one line a record. Video times are kept in the database only.
    static std::string LearnerState(bool withVideoTimes)
    {
        std::string state;
        char line[256];
        for (CTM* tm : g_tmList) {
            std::snprintf(line, sizeof line, "tm %d status %d favourite %d/%d error %d/%d\n", tm->m_nId, tm->m_status,
                tm->m_bFavorite, tm->m_favStatus, tm->m_bError, tm->m_errStatus);
            state += line;
        }
        for (auto& video : g_pCurKM->m_videos) {
            std::snprintf(line, sizeof line, "video %s %d-%d status %d", video->m_strFileName.GetString(),
                video->m_nStartPos, video->m_nEndPos, video->m_nStatus);
            state += line;
            if (withVideoTimes)
                state += " used " + std::to_string(video->m_nTimeUsed) + " at " + std::to_string(video->m_tLastChange);
            state += "\n";
        }
        for (auto& paper : g_pCurKM->m_tests) {
            std::snprintf(line, sizeof line, "paper %d at %lld used %d score %d\n", paper->m_nId,
                (long long)paper->m_tLastChange, paper->m_nTimeUsed, paper->m_nScore);
            state += line;
        }
        return state;
    }

    // What the video player does when the learner stops watching.
    static void Watch(CVideo* video, int start, int end, int status, int used, std::int64_t at)
    {
        video->m_nStartPos = start;
        video->m_nEndPos = end;
        video->m_nStatus = status;
        video->m_nTimeUsed = used;
        video->m_tLastChange = at;
        video->m_bChanged = 1;
    }

    // What the exam scoring does with a result it stores.
    static void HandIn(CTest* paper, int at, int used, int score)
    {
        paper->m_tLastChange = at;
        paper->m_nTimeUsed = used;
        paper->m_nScore = score;
        ExecuteSQL(SqlStatement(
            kSqlInsertExamResult, kLearnerUserId, paper->m_nKmId, paper->m_nId, std::to_string(at), used, score));
        Globals::saveTestStatus();
    }

    static void LearnSomething(bool withVideoTimes)
    {
        Question(1001)->m_status = 1;
        Question(1001)->m_bChanged = 1;
        Question(1002)->m_bFavorite = 1;
        Question(1003)->m_bFavorite = 1;
        Question(1003)->m_favStatus = 1;
        Question(1004)->m_bError = 1;
        Question(1004)->m_errStatus = 1;
        Watch(Video(0), 10, 50, 2, withVideoTimes ? 40 : 0, withVideoTimes ? 1430100000 : 0);
        Watch(Video(1), 0, 60, 1, withVideoTimes ? 60 : 0, withVideoTimes ? 1430100100 : 0);
        HandIn(Paper(0), 1430200000, 600, 85);
    }

    void ReopenIfDatabase(bool database)
    {
        if (!database)
            return;
        g_pConnection.reset();
        OpenDatabase();
    }

    // The message of a save that could not write the named files of the learner folder.
    std::string UnwritableMessage(const std::vector<std::string>& names) const
    {
        std::string paths;
        for (const std::string& name : names)
            paths += (paths.empty() ? "" : "、") + LearnerPath(name);
        CString text;
        text.Format(kUnwritableFilesMessage, paths.c_str());
        return text.str();
    }

    std::vector<std::string> LearnerFolder() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_dir / "resource"))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

const char* const kTMStatusWritten = "<tmid:1001><status:1>\r\n<tmid:1002><status:0>\r\n<tmid:1003><status:0>\r\n"
                                     "<tmid:1004><status:0>\r\n";
const char* const kFavoritesWritten = "<tmid:1002><status:0>\r\n<tmid:1003><status:1>\r\n";
const char* const kErrorsWritten = "<tmid:1004><status:1>\r\n";
const char* const kVideoStatusWritten = "<filename:第一课.wmv><startpos:10><endpos:50><status:2>\r\n"
                                        "<filename:it's.wmv><startpos:0><endpos:60><status:1>\r\n";
const char* const kTestStatusWritten = "<id:1><lastchange:1430200000><timeused:600><score:85>\r\n"
                                       "<id:2><lastchange:0><timeused:-1><score:-1>\r\n";

class LearnerRoundTrip : public LearnerStore, public ::testing::WithParamInterface<bool> { };

TEST_P(LearnerRoundTrip, TheStateComesBackInTheNextRun)
{
    bool database = GetParam();
    if (database)
        OpenDatabase();
    LoadLearnerState(); // a first start: nothing stored yet
    LearnSomething(database);
    std::string learnt = LearnerState(database);
    SaveLearnerState();

    // Status files in file mode; the favourites and wrong questions stay files in database mode too.
    const struct {
        const char* name;
        const char* fileMode;
        const char* databaseMode;
    } files[] = {
        { ".tm.st", kTMStatusWritten, "" },
        { ".favorite.dat", kFavoritesWritten, kFavoritesWritten },
        { ".error.dat", kErrorsWritten, kErrorsWritten },
        { ".video.st", kVideoStatusWritten, "" },
        { ".test.st", kTestStatusWritten, "" },
    };
    for (const auto& file : files)
        EXPECT_EQ(LearnerFile(file.name), Gbk(database ? file.databaseMode : file.fileMode)) << file.name;
    if (database) {
        EXPECT_EQ(Rows("select f_id, f_status from tb_st_tm"),
            (std::vector<std::string> { "1001|1", "1002|0", "1003|0", "1004|0" }));
        EXPECT_EQ(Rows("select f_filename, f_zjid, f_lastchange, f_timeused from tb_st_video"),
            (std::vector<std::string> { "第一课.wmv|1|1430100000|40", "it's.wmv|2|1430100100|60" }));
    }

    Restart();
    ReopenIfDatabase(database);
    EXPECT_NE(LearnerState(database), learnt);
    LoadLearnerState();
    EXPECT_EQ(LearnerState(database), learnt);
}

INSTANTIATE_TEST_SUITE_P(Modes, LearnerRoundTrip, ::testing::Values(false, true),
    [](const auto& info) { return info.param ? "Database" : "Files"; });

struct FileCase {
    const char* name;
    const char* file;
    std::string content; // UTF-8, written as GBK
    std::function<void()> check;
};

const FileCase kFileCases[] = {
    { "the later of two lines wins", ".tm.st", "<tmid:1001><status:1>\r\n<tmid:1001><status:0>\r\n",
        [] {
            EXPECT_EQ(Question(1001)->m_status, 0);
            EXPECT_EQ(Question(1001)->m_bStored, 1);
        } },
    { "tags in any order", ".tm.st", "<status:1><tmid:1002>\r\n", [] { EXPECT_EQ(Question(1002)->m_status, 1); } },
    { "a line read whole however long", ".tm.st", "<tmid:1004>" + std::string(5000, ' ') + "<status:1>\r\n",
        [] { EXPECT_EQ(Question(1004)->m_status, 1); } },
    { "the last line without its end", ".tm.st", "<tmid:1003><status:1>",
        [] { EXPECT_EQ(Question(1003)->m_status, 1); } },
    { "a question line without status", ".tm.st", "<tmid:1003>\r\n", [] { EXPECT_EQ(Question(1003)->m_bStored, 0); } },
    { "a favourite without status", ".favorite.dat", "<tmid:1003>\r\n",
        [] { EXPECT_EQ(Question(1003)->m_bFavorite, 0); } },
    { "a wrong question without status", ".error.dat", "<tmid:1003>\r\n",
        [] { EXPECT_EQ(Question(1003)->m_bError, 0); } },
    { "bare ids of the older favourites", ".favorite.dat", "1003\r\n\r\nabc\r\n<tmid:1001><status:1>\r\n",
        [] {
            EXPECT_EQ(Question(1003)->m_bFavorite, 1);
            EXPECT_EQ(Question(1003)->m_favStatus, 0);
            EXPECT_EQ(Question(1001)->m_favStatus, 1);
            EXPECT_EQ(Question(1002)->m_bFavorite + Question(1004)->m_bFavorite, 0);
        } },
    { "an empty or unclosed status reads as 0", ".error.dat", "<tmid:1001><status:>\r\n<tmid:1002><status:1",
        [] {
            EXPECT_EQ(Question(1001)->m_bError + Question(1002)->m_bError, 2);
            EXPECT_EQ(Question(1001)->m_errStatus + Question(1002)->m_errStatus, 0);
        } },
    { "a padded video name, reading up to the first missing tag", ".video.st",
        "<filename:  第一课.wmv ><startpos:7><status:3>\r\n",
        [] {
            EXPECT_EQ(Video(0)->m_nStartPos, 7);
            EXPECT_EQ(Video(0)->m_nEndPos + Video(0)->m_nStatus, 0);
        } },
    { "video names match with their case", ".video.st", "<filename:IT'S.wmv><startpos:7><endpos:9><status:3>\r\n",
        [] { EXPECT_EQ(Video(1)->m_nStartPos, 0); } },
    { "a paper result up to the first missing tag", ".test.st", "<id:2><lastchange:-5><timeused:30>\r\n",
        [] {
            EXPECT_EQ(Paper(1)->m_tLastChange, -5);
            EXPECT_EQ(Paper(1)->m_nTimeUsed, 30);
            EXPECT_EQ(Paper(1)->m_nScore, -1);
        } },
};

TEST_F(LearnerStore, StatusFileLinesAreReadAsTheyCome)
{
    for (const FileCase& c : kFileCases) {
        SCOPED_TRACE(c.name);
        Restart();
        WriteLearnerFile(c.file, Gbk(c.content));
        LoadLearnerState();
        c.check();
        std::filesystem::remove(LearnerPath(c.file));
    }
}

// Lines for records the catalogue lacks are written back after the records' own lines; lines that lack a
// tag they need are not.
TEST_F(LearnerStore, LinesOfUnknownRecordsAreKept)
{
    const struct {
        const char* file;
        const char* stored;
        const char* saved;
    } cases[] = {
        { ".tm.st", "<tmid:2001><status:1>\r\n<tmid:1001>\r\n<tmid:1002><status:1>\r\n",
            "<tmid:1001><status:0>\r\n<tmid:1002><status:1>\r\n<tmid:1003><status:0>\r\n<tmid:1004><status:0>\r\n"
            "<tmid:2001><status:1>\r\n" },
        { ".favorite.dat", "2001\r\n<tmid:1002><status:1>\r\n", "<tmid:1002><status:1>\r\n2001\r\n" },
        { ".error.dat", "<tmid:2001><status:0>\r\n", "<tmid:2001><status:0>\r\n" },
        { ".video.st",
            "<filename:其他.wmv><startpos:1><endpos:2><status:1>\r\n<filename:第一课.wmv><startpos:7>"
            "<endpos:9><status:3>\r\n",
            "<filename:第一课.wmv><startpos:7><endpos:9><status:3>\r\n<filename:it's.wmv><startpos:0><endpos:0>"
            "<status:0>\r\n<filename:其他.wmv><startpos:1><endpos:2><status:1>\r\n" },
        { ".test.st", "<id:9><lastchange:5><timeused:6><score:7>\r\n",
            "<id:1><lastchange:0><timeused:-1><score:-1>\r\n<id:2><lastchange:0><timeused:-1><score:-1>\r\n"
            "<id:9><lastchange:5><timeused:6><score:7>\r\n" },
    };
    for (const auto& c : cases)
        WriteLearnerFile(c.file, Gbk(c.stored));
    LoadLearnerState();
    SaveLearnerState();
    for (const auto& c : cases)
        EXPECT_EQ(LearnerFile(c.file), Gbk(c.saved)) << c.file;
}

// Load, save, load, save: the second save writes every status file as the first did, a catalogue video
// name with blanks around it included.
TEST_F(LearnerStore, StatusFilesComeBackAsTheySaved)
{
    std::string padded = kCatalogue;
    padded.replace(padded.find("第一课.wmv"), std::string("第一课.wmv").size(), "  第一课.wmv ");
    auto run = [&](const std::function<void()>& meanwhile) {
        FreeCourseRecords();
        ForgetLearnerState();
        LoadCatalogue(padded);
        LoadLearnerState();
        meanwhile();
        SaveLearnerState();
    };
    run([] {
        Watch(Video(0), 3, 8, 1, 0, 0);
        Question(1002)->m_status = 1;
        Question(1003)->m_bFavorite = 1;
    });
    const char* const names[] = { ".tm.st", ".favorite.dat", ".error.dat", ".video.st", ".test.st" };
    std::vector<std::string> first;
    for (const char* name : names)
        first.push_back(LearnerFile(name));
    EXPECT_EQ(first[3],
        Gbk("<filename:  第一课.wmv ><startpos:3><endpos:8><status:1>\r\n"
            "<filename:it's.wmv><startpos:0><endpos:0><status:0>\r\n"));
    run([] {});
    for (size_t i = 0; i < std::size(names); ++i)
        EXPECT_EQ(LearnerFile(names[i]), first[i]) << names[i];
}

TEST_F(LearnerStore, WhatWasNotLoadedIsNeverSaved)
{
    const char* const names[] = { ".tm.st", ".favorite.dat", ".error.dat", ".video.st", ".test.st" };
    const struct {
        const char* name;
        std::function<void()> run; // what the run did before its exit
    } cases[] = {
        { "the run ended before the loads", [] {} },
        { "the catalogue did not load",
            [this] {
                FreeCourseRecords();
                std::filesystem::remove(m_dir / "db/main.dll");
                Globals::LoadKMFromXML();
                LoadLearnerState();
            } },
        // As if reading failed for a while: folders stand in their place during the loads.
        { "the learner files could not be read",
            [this, &names] {
                for (const char* name : names) {
                    std::filesystem::remove(LearnerPath(name));
                    std::filesystem::create_directories(LearnerPath(name));
                }
                LoadLearnerState();
                for (const char* name : names) {
                    std::filesystem::remove(LearnerPath(name));
                    WriteLearnerFile(name, std::string("stored ") + name + "\r\n");
                }
                LearnSomething(false);
            } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        for (const char* name : names)
            WriteLearnerFile(name, std::string("stored ") + name + "\r\n");
        c.run();
        SaveLearnerState();
        for (const char* name : names)
            EXPECT_EQ(LearnerFile(name), std::string("stored ") + name + "\r\n") << name;
    }
}

TEST_F(LearnerStore, AnInterruptedWriteLeavesTheOldFileWhole)
{
    LoadLearnerState();
    SaveLearnerState();
    std::vector<std::string> folder = LearnerFolder();
    std::string stored = LearnerFile(".tm.st");
    ASSERT_EQ(stored,
        Gbk("<tmid:1001><status:0>\r\n<tmid:1002><status:0>\r\n<tmid:1003><status:0>\r\n"
            "<tmid:1004><status:0>\r\n"));

    for (CTM* tm : g_tmList)
        tm->m_status = 1;
    {
        FileSizeLimit limit(30);
        Globals::saveTMStatus();
    }
    EXPECT_EQ(LearnerFile(".tm.st"), stored);
    EXPECT_EQ(LearnerFolder(), folder); // no temporary file left behind
    Globals::saveTMStatus();
    EXPECT_NE(LearnerFile(".tm.st"), stored);
}

// A save that cannot write (a full disk) tells the learner once, in one message naming every file that
// failed, and every stored file keeps its bytes. Saves that fail again on the same files are not told
// again; once a file was written, its next failure is.
TEST_F(LearnerStore, ASaveThatFailsIsToldOnceNamingItsFilesAndTheStoredFilesStay)
{
    LoadLearnerState();
    Question(1001)->m_bFavorite = 1;
    Question(1002)->m_bError = 1;
    SaveLearnerState();
    ASSERT_EQ(Messages(), std::vector<std::string> {});
    const char* const names[] = { ".tm.st", ".favorite.dat", ".error.dat", ".video.st", ".test.st" };
    std::vector<std::string> stored;
    for (const char* name : names)
        stored.push_back(LearnerFile(name));

    for (CTM* tm : g_tmList)
        tm->m_status = 1;
    Watch(Video(0), 3, 8, 1, 20, 1700000000);
    auto saveOnAFullDisk = [] {
        FileSizeLimit limit(30); // the favourites and the wrong questions fit, the rest does not
        SaveLearnerState();
    };
    saveOnAFullDisk();
    const std::string told = UnwritableMessage({ ".tm.st", ".video.st", ".test.st" });
    EXPECT_EQ(Messages(), std::vector<std::string> { told });
    for (size_t i = 0; i < std::size(names); ++i)
        EXPECT_EQ(LearnerFile(names[i]), stored[i]) << names[i];

    saveOnAFullDisk();
    EXPECT_EQ(Messages(), std::vector<std::string> { told });

    Globals::saveTMStatus();
    saveOnAFullDisk();
    EXPECT_EQ(Messages(), (std::vector<std::string> { told, UnwritableMessage({ ".tm.st" }) }));
}

// A status file that is there but cannot be read (a folder in its place) is told once, naming it; its part
// is never saved over it, and the other parts load and save as ever.
TEST_F(LearnerStore, AStatusFileThatCannotBeReadIsToldAndNotSavedOver)
{
    BindSessionLog("mvtest");
    std::filesystem::create_directories(m_dir / "resource/.tm.st");
    WriteLearnerFile(".favorite.dat", "<tmid:1002><status:1>\r\n");
    LoadLearnerState();
    EXPECT_FALSE(IsLearnerPartLoaded(LearnerPart::TMStatus));
    EXPECT_TRUE(IsLearnerPartLoaded(LearnerPart::Favorites));
    EXPECT_EQ(Question(1002)->m_bFavorite, 1);
    CString told;
    told.Format(kUnreadableFileMessage, LearnerPath(".tm.st").c_str());
    EXPECT_EQ(Messages(), std::vector<std::string> { told.str() });
    Question(1001)->m_status = 1;
    Question(1003)->m_bFavorite = 1;
    SaveLearnerState();
    EXPECT_TRUE(std::filesystem::is_directory(m_dir / "resource/.tm.st"));
    EXPECT_EQ(LearnerFile(".favorite.dat"), "<tmid:1002><status:1>\r\n<tmid:1003><status:0>\r\n");
    Globals::loadTMStatus();
    EXPECT_EQ(Messages(), std::vector<std::string> { told.str() }); // told once in the session
    EXPECT_NE(SessionLog().find(told.str()), std::string::npos);
}

// ---- Database mode.

TEST_F(LearnerStore, TheFirstExitInsertsEveryQuestionAndLaterOnesUpdateTheChangedOnes)
{
    OpenDatabase();
    LoadLearnerState();
    Question(1001)->m_status = 1;
    SaveLearnerState();
    SaveLearnerState(); // a second save in one run adds no rows
    EXPECT_EQ(Rows("select f_userid, f_kmid, f_zjid, f_zsdid, f_id, f_status from tb_st_tm"),
        (std::vector<std::string> {
            "default|1|1|1|1001|1", "default|1|1|1|1002|0", "default|1|2|2|1003|0", "default|1|2|2|1004|0" }));

    ExecuteSQL("update tb_st_tm set f_status = 5 where f_id = 1002"); // to see which rows the next exit writes
    Restart();
    ReopenIfDatabase(true);
    LoadLearnerState();
    EXPECT_EQ(Question(1002)->m_status, 5);
    Question(1002)->m_status = 0; // changed without the flag: not written
    Question(1003)->m_status = 1;
    Question(1003)->m_bChanged = 1;
    SaveLearnerState();
    EXPECT_EQ(Rows("select f_id, f_status from tb_st_tm"),
        (std::vector<std::string> { "1001|1", "1002|5", "1003|1", "1004|0" }));
}

// The commits in data.mdb's write-ahead log: the frames of the log's present generation (their salt is
// the header's) that end a transaction (they give the database's size after it), and that salt.
std::pair<std::uint64_t, int> CommitsInLog(const std::string& folder)
{
    std::ifstream in(folder + "/data.mdb-wal", std::ios::binary);
    auto word = [](const unsigned char* at) {
        return std::uint32_t(at[0]) << 24 | std::uint32_t(at[1]) << 16 | std::uint32_t(at[2]) << 8 | at[3];
    };
    unsigned char header[32];
    if (!in.read(reinterpret_cast<char*>(header), sizeof header))
        return { 0, 0 };
    std::uint64_t salt = std::uint64_t(word(header + 16)) << 32 | word(header + 20);
    std::vector<char> page(word(header + 8));
    int commits = 0;
    unsigned char frame[24];
    while (
        in.read(reinterpret_cast<char*>(frame), sizeof frame) && in.read(page.data(), std::streamsize(page.size()))) {
        if ((std::uint64_t(word(frame + 8)) << 32 | word(frame + 12)) != salt)
            break;
        commits += word(frame + 4) != 0;
    }
    return { salt, commits };
}

// How many write transactions the record database of folder committed while run ran. A log begun anew
// (after a checkpoint) holds only commits made since.
int TransactionsDuring(const std::string& folder, const std::function<void()>& run)
{
    auto [saltBefore, before] = CommitsInLog(folder);
    run();
    auto [saltAfter, after] = CommitsInLog(folder);
    return saltAfter == saltBefore ? after - before : after;
}

TEST_F(LearnerStore, InDatabaseModeTheStatusTablesAreSavedInOneTransaction)
{
    OpenDatabase();
    LoadLearnerState();
    Question(1001)->m_status = 1;
    Watch(Video(0), 3, 8, 1, 20, 1700000000);
    EXPECT_EQ(TransactionsDuring(m_dir.path(), [] { SaveLearnerState(); }), 1);
    EXPECT_EQ(Rows("select f_id, f_status from tb_st_tm where f_status = 1"), std::vector<std::string> { "1001|1" });
    EXPECT_EQ(Rows("select f_startpos, f_endpos from tb_st_video"), std::vector<std::string> { "3|8" });
}

// A save that cannot write to the database (a full disk) stores nothing and is told; the questions and
// videos it held still count as unsaved, so that the next save that can write stores all of them, first
// rows and changes alike.
TEST_F(LearnerStore, ASaveThatCannotWriteTheDatabaseIsWrittenWholeByTheNextOne)
{
    OpenDatabase();
    LoadLearnerState();
    SaveLearnerState(); // the questions' first rows
    Question(1001)->m_status = 1;
    Question(1001)->m_bChanged = 1;
    Watch(Video(0), 3, 8, 1, 20, 1700000000);
    ExecuteSQL("delete from tb_st_tm where f_id = 1004");
    Question(1004)->m_bStored = 0; // a question new to the database: its row is added
    Question(1004)->m_status = 1;
    {
        FileSizeLimit limit(1); // no rollback journal can be written
        SaveLearnerState();
    }
    ASSERT_FALSE(Messages().empty());
    EXPECT_NE(Messages()[0].find(m_dir / "data.mdb"), std::string::npos) << Messages()[0];
    EXPECT_EQ(Rows("select f_id, f_status from tb_st_tm"), (std::vector<std::string> { "1001|0", "1002|0", "1003|0" }));
    EXPECT_EQ(Rows("select f_startpos, f_endpos from tb_st_video"), std::vector<std::string> {});

    SaveLearnerState();
    EXPECT_EQ(Rows("select f_id, f_status from tb_st_tm"),
        (std::vector<std::string> { "1001|1", "1002|0", "1003|0", "1004|1" }));
    EXPECT_EQ(Rows("select f_startpos, f_endpos from tb_st_video"), std::vector<std::string> { "3|8" });
}

// A save the full disk refused leaves the state waiting, with the rows of what the learner did: the timer
// of unstored records saves it again, and stores the question's mark with its rows once there is room,
// without another save of the learner's. In file mode the status files wait the same way.
TEST_F(LearnerStore, TheTimerStoresAQuestionsMarkWithItsRowsOnceTheDiskHasRoom)
{
    for (bool database : { false, true }) {
        SCOPED_TRACE(database ? "database" : "files");
        Restart();
        std::filesystem::remove(m_dir / "data.mdb");
        std::filesystem::remove(m_dir / "resource/.tm.st");
        if (database)
            OpenDatabase();
        LoadLearnerState();
        SaveLearnerState(); // the questions' first rows
        Messages().clear();
        {
            FileSizeLimit full(1);
            StoreRecordRow(kSqlInsertMethodKnown, { kLearnerUserId, 1, 1001, 1, 1 });
            Question(1001)->m_status = 1;
            Question(1001)->m_bChanged = 1;
            SaveLearnerState();
            StoreWaitingRecords();
        }
        EXPECT_EQ(Messages().size(), 1u); // told once, the timer's tries not again
        const std::string stored = "<tmid:1001><status:1>\r\n";
        EXPECT_EQ(LearnerFile(".tm.st").find(stored), std::string::npos);
        StoreWaitingRecords();
        if (database) {
            EXPECT_EQ(Rows("select f_status from tb_st_tm where f_id = 1001"), std::vector<std::string> { "1" });
            EXPECT_EQ(Rows("select f_fmindex, f_method from tb_st_tmmethod"), std::vector<std::string> { "1|1" });
            EXPECT_FALSE(HasUnstoredRecordRows());
            // Stored, nothing waits: the timer writes nothing more.
            EXPECT_EQ(TransactionsDuring(m_dir.path(), [] { StoreWaitingRecords(); }), 0);
        } else {
            EXPECT_NE(LearnerFile(".tm.st").find(stored), std::string::npos);
            std::filesystem::remove(m_dir / "resource/.tm.st");
            StoreWaitingRecords();
            EXPECT_FALSE(std::filesystem::exists(m_dir / "resource/.tm.st"));
        }
        EXPECT_EQ(Messages().size(), 1u);
        g_pConnection.reset();
    }
}

// A commit goes to the database's write-ahead log; the main window's timer brings it into data.mdb, so
// that a copy of the file alone holds it.
TEST_F(LearnerStore, TheTimerBringsWhatWasCommittedIntoTheDatabaseFile)
{
    OpenDatabase();
    ASSERT_TRUE(StoreRecordRow(kSqlInsertMethodKnown, { kLearnerUserId, 1, 1001, 1, 1 }));
    auto rowsInTheFileAlone = [this] {
        TempFolder copy;
        std::filesystem::copy_file(m_dir / "data.mdb", copy / "data.mdb");
        DbConnection db;
        db.Open(copy / "data.mdb", false);
        return db.OpenRecordset("select f_id from tb_st_tmmethod")->GetRecordCount();
    };
    EXPECT_EQ(rowsInTheFileAlone(), 0);
    StoreWaitingRecords();
    EXPECT_EQ(rowsInTheFileAlone(), 1);
    // The timer finds nothing new to bring: no commit, the log as it was.
    EXPECT_EQ(TransactionsDuring(m_dir.path(), [] { StoreWaitingRecords(); }), 0);
}

TEST_F(LearnerStore, RandomPapersAreBuiltFromTheirRows)
{
    OpenDatabase();
    const int rows[][4]
        = { { 1, 7, 1, 1001 }, { 1, 7, 2, 1004 }, { 1, 1, 3, 1003 }, { 2, 9, 1, 1001 }, { 1, 8, 1, 4711 } };
    for (const auto& r : rows)
        ExecuteSQL(SqlStatement(kSqlInsertRandomItem, r[0], r[1], r[2], r[3]));
    Globals::loadRandomTests();

    std::vector<std::string> papers;
    for (auto& paper : g_pCurKM->m_tests) {
        std::string text = std::to_string(paper->m_nId) + " kind " + std::to_string(paper->m_nKind) + ":";
        for (auto& item : paper->m_items)
            text += " " + std::to_string(item->m_nIndex) + "=" + std::to_string(item->m_nTmId)
                + (item->m_pTM == Question(item->m_nTmId) && item->m_pTM ? "" : "?");
        papers.push_back(text);
    }
    EXPECT_EQ(papers,
        (std::vector<std::string> {
            "1 kind 0: 1=1001 2=1002 3=1003", "2 kind 0: 1=1003", "7 kind 1: 1=1001 2=1004", "8 kind 1: 1=4711?" }));
}

TEST_F(LearnerStore, TheExamHistoryListsResultsOldestFirstWithTheirWrongQuestions)
{
    OpenDatabase();
    const int results[][4] = { { 1, 1, 200, 70 }, { 1, 1, 100, 60 }, { 1, 2, 150, 90 }, { 2, 1, 120, 10 } };
    for (const auto& r : results)
        ExecuteSQL(SqlStatement(kSqlInsertExamResult, kLearnerUserId, r[0], r[1], std::to_string(r[2]), 600, r[3]));
    const int errors[][3]
        = { { 1, 1001, 100 }, { 1, 1002, 100 }, { 1, 1003, 200 }, { 1, 1004, 300 }, { 2, 1001, 150 } };
    for (const auto& e : errors)
        ExecuteSQL(SqlStatement(kSqlInsertExamError, kLearnerUserId, 1, e[0], e[1], std::to_string(e[2])));
    for (int i = 0; i < 45; ++i) // more wrong questions than an attempt keeps
        ExecuteSQL(SqlStatement(kSqlInsertExamError, kLearnerUserId, 1, 1, 5000 + i, "200"));
    LoadLearnerState();

    std::vector<std::string> history;
    for (auto& paper : g_pCurKM->m_tests) {
        for (auto& record : paper->m_records) {
            std::string text = std::to_string(record->m_nTestId) + "@" + std::to_string(record->m_tLastChange) + " "
                + std::to_string(record->m_nScore) + " wrong " + std::to_string(record->m_nErrorCount) + ":";
            for (int i = 0; i < std::min(record->m_nErrorCount, 3); ++i)
                text += " " + std::to_string(record->m_errorIds[size_t(i)]);
            history.push_back(text);
        }
    }
    EXPECT_EQ(history,
        (std::vector<std::string> {
            "1@100 60 wrong 2: 1001 1002", "1@200 70 wrong 40: 1003 5000 5001", "2@150 90 wrong 1: 1001" }));
    // The paper's last result is the row the engine returned last.
    EXPECT_EQ(Paper(0)->m_nScore, 60);
    EXPECT_EQ(Paper(0)->m_tLastChange, 100);
}

// ---- Clearing the error book.

class ErrorBookClear : public LearnerStore {
protected:
    // Questions 1001 and 1002 in the book, a line kept for a question the catalogue lacks, and in database
    // mode an attempt of paper 1 (at 100) that got 1002 wrong.
    void FillTheBook(bool database)
    {
        WriteLearnerFile(".error.dat", "<tmid:1001><status:1>\r\n<tmid:1002><status:0>\r\n<tmid:4711><status:0>\r\n");
        if (database) {
            OpenDatabase();
            ExecuteSQL(SqlStatement(kSqlInsertExamResult, kLearnerUserId, 1, 1, "100", 600, 50));
            ExecuteSQL(SqlStatement(kSqlInsertExamError, kLearnerUserId, 1, 1, 1002, "100"));
        }
        LoadLearnerState();
    }

    static std::string Book()
    {
        std::string book;
        for (CTM* tm : g_tmList) {
            if (tm->m_bError)
                book += std::to_string(tm->m_nId) + "/" + std::to_string(tm->m_errStatus) + " ";
        }
        return book;
    }

    static int NewestWrongCount() { return Paper(0)->m_records.back()->m_nErrorCount; }
};

// The clear takes the listed questions out of the file, with the lines of unknown questions; in database
// mode the attempts' wrong questions go too, and no note of the clear is left once its file is written.
// After a restart the book is as the clear left it.
TEST_F(ErrorBookClear, TheFileAndTheRowsAreClearedTogether)
{
    for (bool database : { false, true }) {
        SCOPED_TRACE(database ? "database mode" : "file mode");
        Restart();
        g_pConnection.reset();
        std::filesystem::remove(m_dir / "data.mdb");
        FillTheBook(database);
        ASSERT_EQ(Book(), "1001/1 1002/0 ");
        EXPECT_TRUE(ClearErrorBookMarks({ Question(1001) }));
        EXPECT_EQ(LearnerFile(".error.dat"), "<tmid:1002><status:0>\r\n");
        if (database) {
            EXPECT_EQ(NewestWrongCount(), 0);
            EXPECT_EQ(Rows("select count(*) from tb_testerror"), std::vector<std::string> { "0" });
            EXPECT_EQ(Rows(kSqlSelectErrorClear), std::vector<std::string> {});
        }
        Restart();
        LoadLearnerState();
        EXPECT_EQ(Book(), "1002/0 ");
        if (database) {
            EXPECT_EQ(NewestWrongCount(), 0);
        }
    }
}

// A program killed after the rows and the note were committed and before the file was renamed into place
// leaves the old file: the next start reads the note, takes the noted questions out of the book, drops the
// unknown lines and writes the file, so that the clear is whole.
TEST_F(ErrorBookClear, AStartFinishesAClearWhoseFileWasNotWritten)
{
    FillTheBook(true);
    {
        RecordTransaction transaction;
        ExecuteSQL(kSqlDeleteExamErrors);
        ExecuteSQL(SqlStatement(kSqlInsertErrorClear, 0));
        ExecuteSQL(SqlStatement(kSqlInsertErrorClear, 1001));
    }
    Restart();
    LoadLearnerState();
    EXPECT_EQ(Book(), "1002/0 ");
    EXPECT_EQ(NewestWrongCount(), 0);
    EXPECT_EQ(LearnerFile(".error.dat"), "<tmid:1002><status:0>\r\n");
    EXPECT_EQ(Rows(kSqlSelectErrorClear), std::vector<std::string> {});
}

// When the rows cannot be cleared, nothing of the clear is stored or kept: the book, its file and the
// attempts' wrong questions stay as they were, and the caller is told.
TEST_F(ErrorBookClear, ARowThatCannotBeWrittenLeavesTheBookAsItWas)
{
    FillTheBook(true);
    std::string before = LearnerFile(".error.dat");
    ExecuteSQL("create trigger refuse before insert on tb_errorclear begin select raise(abort, 'refused'); end");
    EXPECT_FALSE(ClearErrorBookMarks({ Question(1001), Question(1002) }));
    EXPECT_EQ(Book(), "1001/1 1002/0 ");
    EXPECT_EQ(NewestWrongCount(), 1);
    EXPECT_EQ(LearnerFile(".error.dat"), before);
    EXPECT_EQ(Rows("select f_tmid from tb_testerror"), std::vector<std::string> { "1002" });
    EXPECT_FALSE(Messages().empty());
}

// tb_st_tm becomes a view whose reading fails while its inserts land in a table of their own.
TEST_F(LearnerStore, AStatusTableThatCannotBeReadShowsItsErrorAndIsNotWritten)
{
    OpenDatabase();
    ExecuteSQL("drop table tb_st_tm");
    ASSERT_TRUE(ExecuteSQL(
        "create table tb_st_tm_rows(f_userid TEXT,f_kmid INTEGER,f_zjid INTEGER,f_zsdid INTEGER,f_id INTEGER,"
        "f_status INTEGER);"
        "create view tb_st_tm as select * from tb_st_tm_rows where abs(-9223372036854775807 - 1) > 0;"
        "create trigger tb_st_tm_insert instead of insert on tb_st_tm begin insert into tb_st_tm_rows "
        "values(new.f_userid,new.f_kmid,new.f_zjid,new.f_zsdid,new.f_id,new.f_status); end;"));
    LoadLearnerState();
    EXPECT_FALSE(IsLearnerPartLoaded(LearnerPart::TMStatus));
    EXPECT_TRUE(IsLearnerPartLoaded(LearnerPart::VideoStatus));
    CString told;
    // The engine's own text ("integer overflow") goes to the log only.
    told.Format(kDatabaseReadFailedMessage, (m_dir / "data.mdb").c_str(), "其中的数据不合要求");
    EXPECT_EQ(Messages(), std::vector<std::string> { told.str() });
    SaveLearnerState();
    EXPECT_EQ(Rows("select count(*) from tb_st_tm_rows"), std::vector<std::string> { "0" });
    EXPECT_TRUE(ExecuteSQL(SqlStatement(kSqlInsertTMStatus, kLearnerUserId, 1, 1, 1, 1001, 1)));
    EXPECT_EQ(Rows("select count(*) from tb_st_tm_rows"), std::vector<std::string> { "1" });
}

} // namespace

/*
 * Checks how a learner's state is taken over from an older installation whose folder is named in
 * cfg.ini. TakeOverOlderInstallation copies the learner files that are missing here, and where a
 * file is missing in both places it reads the old database instead. The fixture writes the
 * settings and the old folder, and passes in an opener that serves rows from memory, so no real
 * Access file is needed. The tests then look at the files, the question list and the papers. The
 * settings and old files must be in place before the call.
 */
#include "data/older_installation.h"
#include "data/record_statements.h"
#include "platform/base/local_time.h"
#include "tests/data/learner_fixture.h"

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

namespace {

class OlderInstallation : public LearnerFolderTest {
protected:
    void SetUp() override
    {
        LearnerFolderTest::SetUp();
        NameOldFolder(true);
    }

    void NameOldFolder(bool named)
    {
        // The / joins the path before + adds the text around it. Without a name the file is
        // written empty, which also wipes the name set by SetUp.
        m_dir.Write("cfg.ini", named ? "[Settings]\r\nOldInstallFolder=" + m_dir / "old" + "\r\n" : "");
    }

    // The old installation's database as its reader hands the rows of tb_st_tm (subject, id, status) and
    // of tb_st_test (subject, id, last change, time used, score; "" for NULL) in. Its file is only there.
    void WriteOldDatabase(
        std::vector<std::array<const char*, 3>> statuses, std::vector<std::array<const char*, 5>> results)
    {
        m_dir.Write("old/oprecord.mdb", "an Access file");
        // Tables are made only by the rows pushed below, so an empty list leaves its table out
        // altogether.
        m_tables.clear();
        for (const auto& s : statuses)
            m_tables["tb_st_tm"].push_back(Row({ "f_kmid", "f_id", "f_status" }, s));
        for (const auto& r : results)
            m_tables["tb_st_test"].push_back(Row({ "f_kmid", "f_id", "f_lastchange", "f_timeused", "f_score" }, r));
    }

    // The reader of those rows, noting the path it was opened on.
    OldDatabaseOpener HandedIn()
    {
        // The lambda keeps a pointer to the fixture and must not outlive it. The rows are copied
        // when the opener is called, not when it is made.
        return [this](const std::string& path) -> std::unique_ptr<TableReader> {
            m_openedAt = path;
            return std::make_unique<HandedRows>(m_tables);
        };
    }

    // N is taken from the values; the braced column names play no part in that. Give as many names
    // as values, or the remaining names are null pointers.
    template <size_t N> static TableRow Row(std::array<const char*, N> columns, std::array<const char*, N> values)
    {
        TableRow row;
        for (size_t i = 0; i < N; ++i) {
            // A NULL is passed on as a column absent from the row: with "" for f_score the row has
            // no f_score key at all.
            if (*values[i])
                row[columns[i]] = values[i];
        }
        return row;
    }

    struct HandedRows : TableReader {
        // In the initialiser the inner name is the parameter, which hides the member, so the copy
        // is moved into place.
        explicit HandedRows(std::map<std::string, std::vector<TableRow>> tables)
            : tables(std::move(tables))
        {
        }
        bool ReadTable(const std::string& table, const std::function<void(const TableRow&)>& each) override
        {
            auto found = tables.find(table);
            // A table that was given no rows counts as one that cannot be read. The last test
            // relies on this: it has no results, yet its statuses must still arrive.
            if (found == tables.end())
                return false;
            for (const TableRow& row : found->second)
                each(row);
            return true;
        }
        std::map<std::string, std::vector<TableRow>> tables;
    };

    std::map<std::string, std::vector<TableRow>> m_tables;
    // Stays empty until the opener is called, so it also shows whether the database was opened.
    std::string m_openedAt;

    std::string TMStates() const
    {
        std::string text;
        // Each question gives id:status, then E when marked wrong and S when stored; 1002:0E is a
        // wrong answer not yet stored.
        for (CTM* tm : g_tmList) {
            text += (text.empty() ? "" : " ") + std::to_string(tm->m_nId) + ":" + std::to_string(tm->m_status)
                + (tm->m_bError ? "E" : "") + (tm->m_bStored ? "S" : "");
        }
        return text;
    }
};

using Files = std::map<std::string, std::string>; // learner file name -> content

TEST_F(OlderInstallation, LearnerFilesAreCopiedAndNeverOverwritten)
{
    const Files old { { ".favorite.dat", "old fav" }, { ".error.dat", "old err" }, { ".tm.st", "old tm" },
        { ".test.st", "old test" } };
    const struct {
        const char* name;
        bool named;
        Files present;
        Files expected;
    } cases[] = {
        { "no older installation named", false, {}, {} },
        { "every missing file copied", true, {}, old },
        { "present files win", true, { { ".favorite.dat", "mine" }, { ".tm.st", "my tm" } },
            { { ".favorite.dat", "mine" }, { ".error.dat", "old err" }, { ".tm.st", "my tm" },
                { ".test.st", "old test" } } },
    };
    for (const auto& [name, content] : old)
        m_dir.Write("old/pf_blue/" + name, content);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Files copied or written by the case before would otherwise count as present and win in
        // this one.
        for (const auto& [name, content] : old)
            std::filesystem::remove(LearnerPath(name));
        for (const auto& [name, content] : c.present)
            WriteLearnerFile(name, content);
        NameOldFolder(c.named);
        TakeOverOlderInstallation();
        Files found;
        // Only the four known names are looked up, and a missing one is left out of the map, so a
        // file that should not exist shows up as a difference.
        for (const auto& [name, content] : old) {
            if (std::filesystem::exists(LearnerPath(name)))
                found[name] = LearnerFile(name);
        }
        EXPECT_EQ(found, c.expected);
    }
}

TEST_F(OlderInstallation, TheOldDatabaseIsReadWhereItsFileIsMissing)
{
    // Status 2 and status 1 both become 1, and -1 becomes 0 with the wrong mark. Question 9999 is
    // not in the list, and 1004 comes under subject 2, so neither changes a state. The last change
    // may be a written time or plain seconds.
    WriteOldDatabase({ { "1", "1001", "2" }, { "1", "1002", "-1" }, { "1", "1003", "1" }, { "1", "9999", "1" },
                         { "2", "1004", "1" } },
        { { "1", "1", "2015-04-28 14:13:20", "600", "85" }, { "1", "2", "1430100000", "300", "" },
            { "1", "7", "1", "1", "1" } });
    TakeOverOlderInstallation(HandedIn());
    EXPECT_EQ(m_openedAt, m_dir / "old/oprecord.mdb");
    // No S anywhere: the states are in memory but not marked as stored.
    EXPECT_EQ(TMStates(), "1001:1 1002:0E 1003:1 1004:0");
    EXPECT_EQ(FormatLocalTime(Paper(0)->m_tLastChange), "2015-04-28 14:13:20");
    EXPECT_EQ(Paper(0)->m_nTimeUsed, 600);
    EXPECT_EQ(Paper(0)->m_nScore, 85);
    // Paper(1) holds the row with id 2, as the index counts from 0. Its empty score arrives as no
    // column and leaves -1.
    EXPECT_EQ(Paper(1)->m_tLastChange, 1430100000);
    EXPECT_EQ(Paper(1)->m_nTimeUsed, 300);
    EXPECT_EQ(Paper(1)->m_nScore, -1);
    // Reading the database only fills memory; no status file is written at this point.
    EXPECT_FALSE(std::filesystem::exists(LearnerPath(".tm.st")));
}

TEST_F(OlderInstallation, AFileOfTheOldInstallationWinsOverItsDatabase)
{
    // Both tables have something to offer, yet each is blocked by a file: the statuses by one in
    // the old folder, the results by one the learner already has.
    WriteOldDatabase({ { "1", "1001", "2" } }, { { "1", "1", "1430200000", "600", "85" } });
    m_dir.Write("old/pf_blue/.tm.st", "<tmid:1002><status:1>\r\n");
    WriteLearnerFile(".test.st", "<id:1><lastchange:5><timeused:6><score:7>\r\n");
    TakeOverOlderInstallation(HandedIn());
    // 1001 would be 1 had the database been read. 1002 is still 0 because the file is copied but
    // not loaded by this call.
    EXPECT_EQ(TMStates(), "1001:0 1002:0 1003:0 1004:0");
    EXPECT_EQ(Paper(0)->m_nScore, -1);
    EXPECT_EQ(LearnerFile(".tm.st"), "<tmid:1002><status:1>\r\n");
}

TEST_F(OlderInstallation, AnOldDatabaseThatIsNoAccessFileIsPassedOver)
{
    // A Jet name at the very start of a short file, plain filler, and an SQLite heading padded to
    // 4096 bytes. No opener is passed, so the default one has to turn them down.
    for (const std::string& bytes : { std::string("Standard Jet DB") + std::string(2000, '\0'), std::string(4096, 'x'),
             std::string("SQLite format 3") + std::string(4081, '\0') }) {
        m_dir.Write("old/oprecord.mdb", bytes);
        TakeOverOlderInstallation();
        EXPECT_EQ(TMStates(), "1001:0 1002:0 1003:0 1004:0");
        EXPECT_EQ(Paper(0)->m_nScore, -1);
        EXPECT_TRUE(Messages().empty());
        // The old file must come through byte for byte, whatever was made of it.
        EXPECT_EQ(m_dir.Read("old/oprecord.mdb"), bytes);
    }
}

// The status taken over belongs to no row of this installation's database yet, so the first exit inserts
// it there.
TEST_F(OlderInstallation, TakenOverStatusReachesTheCurrentStore)
{
    WriteOldDatabase({ { "1", "1001", "2" }, { "1", "1002", "-1" } }, {});
    TakeOverOlderInstallation(HandedIn());
    OpenDatabase();
    // Loading from the new, still empty database must not reset the states just taken over.
    LoadLearnerState();
    SaveLearnerState();
    // All four questions get a row, the untouched 1003 and 1004 too. The wrong mark of 1002 does
    // not show in f_status, which is 0; it is kept in .error.dat.
    EXPECT_EQ(Rows("select f_id, f_status from tb_st_tm"),
        (std::vector<std::string> { "1001|1", "1002|0", "1003|0", "1004|0" }));
    EXPECT_EQ(LearnerFile(".error.dat"), "<tmid:1002><status:0>\r\n");
}

} // namespace

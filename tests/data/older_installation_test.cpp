#include "data/older_installation.h"
#include "data/record_statements.h"
#include "tests/data/learner_fixture.h"

#include <filesystem>
#include <map>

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
        m_dir.Write("cfg.ini", named ? "[Settings]\r\nOldInstallFolder=" + m_dir / "old" + "\r\n" : "");
    }

    // The old installation's database with rows (subject, id, status) of tb_st_tm and (subject, id, last
    // change, time used, score; -1 for NULL) of tb_st_test.
    void WriteOldDatabase(std::vector<std::array<int, 3>> statuses, std::vector<std::array<int, 5>> results)
    {
        std::filesystem::create_directories(m_dir / "old");
        DbConnection old;
        old.Open(m_dir / "old/oprecord.mdb", true);
        EnsureRecordSchema(old);
        for (const auto& s : statuses)
            old.Execute(SqlStatement(kSqlInsertTMStatus, kLearnerUserId, s[0], 1, 1, s[1], s[2]));
        for (const auto& r : results) {
            old.Execute("insert into tb_st_test(f_userid,f_kmid,f_id,f_lastchange,f_timeused,f_score) "
                        "values('default',?,?,?,?,?)",
                { r[0], r[1], r[2], r[3], r[4] < 0 ? DbValue() : DbValue(r[4]) });
        }
    }

    std::string TMStates() const
    {
        std::string text;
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
        for (const auto& [name, content] : old)
            std::filesystem::remove(LearnerPath(name));
        for (const auto& [name, content] : c.present)
            WriteLearnerFile(name, content);
        NameOldFolder(c.named);
        TakeOverOlderInstallation();
        Files found;
        for (const auto& [name, content] : old) {
            if (std::filesystem::exists(LearnerPath(name)))
                found[name] = LearnerFile(name);
        }
        EXPECT_EQ(found, c.expected);
    }
}

TEST_F(OlderInstallation, TheOldDatabaseIsReadWhereItsFileIsMissing)
{
    WriteOldDatabase({ { 1, 1001, 2 }, { 1, 1002, -1 }, { 1, 1003, 1 }, { 1, 9999, 1 }, { 2, 1004, 1 } },
        { { 1, 1, 1430200000, 600, 85 }, { 1, 2, 1430100000, 300, -1 }, { 1, 7, 1, 1, 1 } });
    TakeOverOlderInstallation();
    EXPECT_EQ(TMStates(), "1001:1 1002:0E 1003:1 1004:0");
    EXPECT_EQ(Paper(0)->m_tLastChange, 1430200000);
    EXPECT_EQ(Paper(0)->m_nTimeUsed, 600);
    EXPECT_EQ(Paper(0)->m_nScore, 85);
    EXPECT_EQ(Paper(1)->m_nTimeUsed, 300);
    EXPECT_EQ(Paper(1)->m_nScore, -1);
    EXPECT_FALSE(std::filesystem::exists(LearnerPath(".tm.st")));
}

TEST_F(OlderInstallation, AFileOfTheOldInstallationWinsOverItsDatabase)
{
    WriteOldDatabase({ { 1, 1001, 2 } }, { { 1, 1, 1430200000, 600, 85 } });
    m_dir.Write("old/pf_blue/.tm.st", "<tmid:1002><status:1>\r\n");
    WriteLearnerFile(".test.st", "<id:1><lastchange:5><timeused:6><score:7>\r\n");
    TakeOverOlderInstallation();
    EXPECT_EQ(TMStates(), "1001:0 1002:0 1003:0 1004:0");
    EXPECT_EQ(Paper(0)->m_nScore, -1);
    EXPECT_EQ(LearnerFile(".tm.st"), "<tmid:1002><status:1>\r\n");
}

TEST_F(OlderInstallation, AnOldDatabaseThatDoesNotOpenIsPassedOver)
{
    m_dir.Write("old/oprecord.mdb", "Standard Jet DB" + std::string(2000, '\0'));
    TakeOverOlderInstallation();
    EXPECT_EQ(TMStates(), "1001:0 1002:0 1003:0 1004:0");
    EXPECT_TRUE(Messages().empty());
}

// The status taken over belongs to no row of this installation's database yet, so the first exit inserts
// it there.
TEST_F(OlderInstallation, TakenOverStatusReachesTheCurrentStore)
{
    WriteOldDatabase({ { 1, 1001, 2 }, { 1, 1002, -1 } }, {});
    TakeOverOlderInstallation();
    OpenDatabase();
    LoadLearnerState();
    SaveLearnerState();
    EXPECT_EQ(Rows("select f_id, f_status from tb_st_tm"),
        (std::vector<std::string> { "1001|1", "1002|0", "1003|0", "1004|0" }));
    EXPECT_EQ(LearnerFile(".error.dat"), "<tmid:1002><status:0>\r\n");
}

} // namespace

/*
 * Runs a DbConnection against a real database file and checks what comes back through record sets,
 * DbValue conversions and DbError. The fixture opens a new file holding one table, t, in a
 * temporary folder, so tests built on it share no rows. Execute changes the data and OpenRecordset
 * reads it back; failures are expected as DbError, which carries both the engine's message and a
 * Chinese reason. The last test does without the fixture because it needs an Open that fails.
 */
#include "platform/db/db_connection.h"

#include "platform/db/db_error.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>

class Database : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Passing true lets Open make a file that is not there yet; with false a missing file is
        // refused, as the last test checks.
        m_db.Open(m_dir / "data.mdb", true);
        m_db.Execute("create table t(f_id INTEGER, f_name TEXT, f_data BLOB, f_start REAL)");
    }

    // Declared before m_db so that the connection is destroyed first, while the folder object
    // still exists.
    TempFolder m_dir;
    DbConnection m_db;
};

TEST_F(Database, RowsAreWalkedFromBofToEof)
{
    auto empty = m_db.OpenRecordset("SELECT * FROM t");
    EXPECT_TRUE(empty->IsBOF());
    EXPECT_TRUE(empty->IsEOF());

    // Several statements in one text, the last with a trailing ";\r\n" as some statements are written.
    m_db.Execute("insert into t(f_id,f_name) values (1,'a'); insert into t(f_id) values (2);\r\n");
    auto rows = m_db.OpenRecordset("SELECT * FROM t order by f_id");
    ASSERT_FALSE(rows->IsBOF());
    rows->MoveFirst();
    // Column names match whatever their case: the table declares f_id.
    EXPECT_EQ(rows->GetCollect("F_ID").AsInt32(), 1);
    EXPECT_EQ(rows->GetCollect("f_name").AsText(), "a");
    rows->MoveNext();
    EXPECT_TRUE(rows->GetCollect("f_name").IsNull());
    rows->MoveNext();
    EXPECT_TRUE(rows->IsEOF());
    EXPECT_THROW(rows->GetCollect("f_id"), DbError);
}

TEST_F(Database, TextWithQuotesNeverBreaksAStatement)
{
    // The single quote would end a plain literal and let the rest run as SQL. The text goes in
    // once through SqlText and once as a bound value, and the count of 2 below shows that both
    // stored the same text.
    CString name("it's \"quoted\"'; drop table t; --");
    m_db.Execute("insert into t(f_id,f_name) values (1," + SqlText(name) + ")");
    m_db.Execute("insert into t(f_id,f_name) values (?,?)", { 2, name });
    auto rows = m_db.OpenRecordset("select f_name from t where f_name = ?", { name });
    EXPECT_EQ(rows->GetRecordCount(), 2);
    rows->MoveFirst();
    EXPECT_EQ(rows->GetCollect("f_name").AsText(), name);
}

TEST_F(Database, BytesAndNumbersKeepTheirKinds)
{
    DbValue::Bytes handle { 0x78, 0x56, 0x34, 0x12 };
    m_db.Execute("insert into t(f_id,f_data,f_start) values(0,?,?)", { handle, 42135.5 });
    // count(*) makes this an aggregate query, so it gives one row; as t holds one row, the other
    // columns come from it.
    auto rows = m_db.OpenRecordset("select f_data, f_start, f_start - 1 as diff, count(*) as total from t");
    rows->MoveFirst();
    EXPECT_EQ(rows->GetCollect("f_data").AsBytes(), handle);
    EXPECT_DOUBLE_EQ(rows->GetCollect("diff").AsDouble(), 42134.5);
    EXPECT_EQ(rows->GetCollect("total").AsInt32(), 1);
    EXPECT_EQ(DbValue(std::int64_t(0x1FFFFFFFFLL)).AsInt32(), -1); // kept to 32 bits as the readers take it
    EXPECT_EQ(DbValue("12abc").AsInt32(), 12);
    EXPECT_EQ(DbValue().AsText(), "");
}

TEST_F(Database, FailuresCarryTheEnginesMessage)
{
    try {
        m_db.Execute("insert into nowhere values(1)");
        FAIL() << "no error raised";
    } catch (const DbError& e) {
        EXPECT_NE(e.ErrorMessage().Find("nowhere"), -1);
    }
    EXPECT_THROW(m_db.OpenRecordset("select nothing from t"), DbError);
    m_db.Execute("insert into t(f_id) values(3)"); // the connection goes on after a failure

    m_db.Close();
    EXPECT_THROW(m_db.Execute("insert into t(f_id) values(4)"), DbError);
}

// The learner reads why a statement failed in Chinese; the engine's own text is not shown.
TEST_F(Database, AFailureSaysWhyInChinese)
{
    const struct {
        const char* name;
        const char* setup;
        const char* reason;
    } cases[] = {
        { "read-only", "pragma query_only = 1", "文件或它所在的文件夹只读，或没有写入权限" },
        { "full", "pragma max_page_count = 2", "磁盘已满" },
        { "other", "", "其中的数据不合要求" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the read-only case, which would otherwise make the "full" insert fail for the
        // wrong reason.
        m_db.Execute("pragma query_only = 0");
        if (*c.setup)
            m_db.Execute(c.setup);
        try {
            // The long insert builds 20000 characters, more than the two-page cap leaves room for.
            // The "other" case names a missing table and so fails before anything is written,
            // whatever cap is still set.
            if (*c.setup)
                m_db.Execute("insert into t(f_name) values(printf('%.*c', 20000, 'x'))");
            else
                m_db.Execute("insert into nowhere values(1)");
            FAIL() << "no error raised";
        } catch (const DbError& e) {
            EXPECT_STREQ(e.Reason(), c.reason) << e.ErrorMessage().GetString();
        }
    }
}

// A statement whose values are bound to its marks is prepared once and kept: it runs again with other
// values, after a failure, after the table it writes was made anew, and beside more statements than are kept.
TEST_F(Database, AStatementKeptPreparedRunsAgainWhateverCameBefore)
{
    const char* insert = "insert into t(f_id,f_name) values(?,?)";
    m_db.Execute("create unique index one_id on t(f_id)");
    m_db.Execute(insert, { 1, "a" });
    try {
        m_db.Execute(insert, { 1, "again" });
        FAIL() << "no error raised";
    } catch (const DbError& e) {
        EXPECT_STREQ(e.Reason(), "其中的数据不合要求") << e.ErrorMessage().GetString();
    }
    m_db.Execute(insert, { 2, "b" });
    m_db.Execute("insert into t(f_id) values(3)");
    // Dropping the table also drops its unique index, and the kept insert must now work against
    // the new table.
    m_db.Execute("drop table t; create table t(f_id INTEGER, f_name TEXT)");
    m_db.Execute(insert, { 4, "d" });
    // The number inside the quotes makes 40 different statement texts. Round 1 repeats those texts
    // with new ids, 140 to 179 after 100 to 139.
    for (int round = 0; round < 2; ++round)
        for (int n = 0; n < 40; ++n)
            m_db.Execute(CString("insert into t(f_id,f_name) values(?,'") + CString(std::to_string(n).c_str()) + "')",
                { 100 + 40 * round + n });
    // 80 rows from the loop and the one with id 4 make 81. The comparison yields 1 or 0, so its
    // sum counts the matches.
    auto rows = m_db.OpenRecordset("select count(*) as total, sum(f_id = 4) as fours from t");
    rows->MoveFirst();
    EXPECT_EQ(rows->GetCollect("total").AsInt32(), 81);
    EXPECT_EQ(rows->GetCollect("fours").AsInt32(), 1);
}

TEST(DatabaseOpen, RefusesWhatIsNoDatabase)
{
    TempFolder dir;
    DbConnection db;
    EXPECT_THROW(db.Open(dir / "missing.mdb", false), DbError);
    EXPECT_FALSE(db.IsOpen());
    // SQLite reads a file's header only when it first needs it, so Open has to touch the content
    // to refuse this file.
    dir.Write("junk.mdb", std::string(2048, 'x'));
    EXPECT_THROW(db.Open(dir / "junk.mdb", false), DbError);
    EXPECT_FALSE(db.IsOpen());
}

#include "data/data_messages.h"
#include "data/globals.h"
#include "data/record_statements.h"
#include "platform/db/db_error.h"
#include "tests/data/learner_fixture.h"
#include "tests/support/file_size_limit.h"

#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

namespace {

const char* const kSession = "mv20150428-090503";
const char* const kStart = "2015-04-28 09:05:03"; // 42122.378507 days after 1899-12-30
const char* const kEnd = "2015-04-28 10:17:03"; // 42122.428507
const char* const kUser = kLearnerUserId;

// A statement and the values bound to its marks.
struct Statement {
    Statement(CString text)
        : sql(std::move(text))
    {
    }
    Statement(const char* text)
        : sql(text)
    {
    }
    Statement(const char* text, std::vector<DbValue> values)
        : sql(text)
        , params(std::move(values))
    {
    }
    CString sql;
    std::vector<DbValue> params;
};

struct StatementCase {
    const char* name;
    std::vector<Statement> statements; // run in order on a fresh database
    CString readBack;
    std::vector<std::string> rows;
};

std::vector<StatementCase> StatementCases()
{
    CString attempt = CString("op") + kStart;
    return {
        { "session row", { SqlStatement(kSqlInsertLogin, kSession, 1, kUser, kStart, kEnd, 1) },
            "select * from tb_op_login", { "mv20150428-090503|1|default|42122.378507|42122.428507|1" } },
        { "practice row",
            { SqlStatement(kSqlInsertPractice, kUser, kSession, attempt, 1, 2, 3, 1001, kStart, kEnd, 1, -1) },
            "select * from tb_op_tm",
            { "default|mv20150428-090503|op2015-04-28 09:05:03|1|2|3|1001|42122.378507|42122.428507|1|-1" } },
        { "method done", { Statement(kSqlInsertMethodDone, { kUser, kSession, attempt, 1001, 2, 1 }) },
            "select * from tb_op_tm_detail", { "default|mv20150428-090503|op2015-04-28 09:05:03|1001|2|1" } },
        { "method known, read back by question",
            { Statement(kSqlInsertMethodKnown, { kUser, 1, 1001, 2, 1 }),
                Statement(kSqlInsertMethodKnown, { kUser, 1, 1002, 1, 1 }) },
            SqlStatement(kSqlSelectMethods, 1001), { "2|1" } },
        { "exam row", { SqlStatement(kSqlInsertExam, kSession, kStart, 1000, kUser, 3, kStart, kEnd, 85, 1) },
            "select * from tb_op_test",
            { "mv20150428-090503|test2015-04-28 09:05:03|1000|default|3|42122.378507|42122.428507|85|1" } },
        { "exam results, oldest first",
            { SqlStatement(kSqlInsertExamResult, kUser, 1, 2, "1430200000", 600, 70),
                SqlStatement(kSqlInsertExamResult, kUser, 1, 2, "1430100000", 500, 60) },
            kSqlSelectExamHistory, { "default|1|2|1430100000|500|60", "default|1|2|1430200000|600|70" } },
        { "exam errors, oldest first",
            { SqlStatement(kSqlInsertExamError, kUser, 1, 2, 1003, "1430200000"),
                SqlStatement(kSqlInsertExamError, kUser, 1, 2, 1004, "1430100000") },
            kSqlSelectExamErrors, { "default|1|2|1004|1430100000", "default|1|2|1003|1430200000" } },
        { "wrong-question book cleared",
            { SqlStatement(kSqlInsertExamError, kUser, 1, 2, 1003, "1430200000"), kSqlDeleteExamErrors },
            kSqlSelectExamErrors, {} },
        { "question status inserted", { SqlStatement(kSqlInsertTMStatus, kUser, 1, 2, 3, 1001, 1) }, kSqlSelectTMStatus,
            { "default|1|2|3|1001|1" } },
        { "question status updated by subject, id and user",
            { SqlStatement(kSqlInsertTMStatus, kUser, 1, 2, 3, 1001, 0),
                SqlStatement(kSqlInsertTMStatus, kUser, 2, 2, 3, 1001, 0),
                SqlStatement(kSqlUpdateTMStatus, 1, 1, 1001, kUser) },
            kSqlSelectTMStatus, { "default|1|2|3|1001|1", "default|2|2|3|1001|0" } },
        { "video row replaced by file name, quotes and all",
            { SqlStatement(kSqlInsertVideoStatus, kUser, 1, 1, 0, "it's.wmv", "1430100000", 5, 0, 30, 1),
                SqlStatement(kSqlInsertVideoStatus, kUser, 1, 1, 0, "第一课.wmv", "1430100000", 5, 0, 30, 1),
                SqlStatement(kSqlDeleteVideoStatus, "it's.wmv"),
                SqlStatement(kSqlInsertVideoStatus, kUser, 1, 1, 0, "it's.wmv", "1430200000", 9, 10, 60, 2) },
            kSqlSelectVideoStatus,
            { "default|1|1|0|第一课.wmv|1430100000|5|0|30|1", "default|1|1|0|it's.wmv|1430200000|9|10|60|2" } },
        { "random items, one paper deleted",
            { SqlStatement(kSqlInsertRandomItem, 1, 7, 1, 1001), SqlStatement(kSqlInsertRandomItem, 1, 7, 2, 1002),
                SqlStatement(kSqlInsertRandomItem, 1, 8, 1, 1003), SqlStatement(kSqlDeleteRandomPaper, 1, 7) },
            kSqlSelectRandomItems, { "1|8|1|1003|1" } },
        { "updater version replaced",
            { SqlStatement(kSqlInsertUpdaterVersion, 20150101), kSqlDeleteUpdaterVersion,
                SqlStatement(kSqlInsertUpdaterVersion, 20150422) },
            "select * from tb_localversion", { "autoupdate.exe||20150422" } },
        { "running window withdrawn", { kSqlDeleteRunningWindow }, kSqlSelectRunningWindow, {} },
    };
}

class RecordStatements : public ::testing::Test {
protected:
    void TearDown() override { g_pConnection.reset(); }
};

TEST_F(RecordStatements, EveryStatementRunsOnAFreshDatabaseAndIsReadBack)
{
    for (const StatementCase& c : StatementCases()) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        g_pConnection = std::make_unique<DbConnection>();
        g_pConnection->Open(dir / "data.mdb", true);
        EnsureRecordSchema(*g_pConnection);
        for (const Statement& statement : c.statements)
            EXPECT_TRUE(ExecuteSQL(statement.sql, statement.params)) << statement.sql.GetString();
        EXPECT_EQ(Rows(c.readBack), c.rows);
    }
}

TEST_F(RecordStatements, TheRunningWindowRowHoldsFourBytes)
{
    TempFolder dir;
    g_pConnection = std::make_unique<DbConnection>();
    g_pConnection->Open(dir / "data.mdb", true);
    EnsureRecordSchema(*g_pConnection);
    EXPECT_TRUE(ExecuteSQL(kSqlInsertRunningWindow, { DbValue::Bytes { 0x78, 0x56, 0x34, 0x12 } }));
    EXPECT_EQ(Rows(kSqlSelectRunningWindow), std::vector<std::string> { "0|78563412" });
}

// The learning analysis sums f_end - f_start as days.
TEST_F(RecordStatements, AnalysisQueriesCountDays)
{
    TempFolder dir;
    g_pConnection = std::make_unique<DbConnection>();
    g_pConnection->Open(dir / "data.mdb", true);
    EnsureRecordSchema(*g_pConnection);
    struct Span {
        const char* start;
        const char* end;
    };
    const Span hour { "2015-04-28 09:05:03", "2015-04-28 10:05:03" };
    const Span halfHour { "2015-04-28 10:05:03", "2015-04-28 10:35:03" };
    const Span nextDay { "2015-04-29 08:00:00", "2015-04-29 09:30:00" };
    for (const Span& s : { hour, halfHour, nextDay })
        ExecuteSQL(SqlStatement(kSqlInsertLogin, kSession, 1, kUser, s.start, s.end, 1));
    ExecuteSQL(SqlStatement(kSqlInsertPractice, kUser, kSession, "op1", 1, 1, 1, 1001, hour.start, hour.end, 1, 2));
    ExecuteSQL(
        SqlStatement(kSqlInsertPractice, kUser, kSession, "op2", 1, 1, 1, 1002, halfHour.start, halfHour.end, 1, 1));
    ExecuteSQL(SqlStatement(kSqlInsertPractice, kUser, kSession, "op3", 1, 2, 2, 1003, hour.start, hour.end, 1, 1));
    ExecuteSQL(SqlStatement(kSqlInsertPractice, kUser, kSession, "xx", 1, 2, 2, 1004, hour.start, hour.end, 1, 1));
    ExecuteSQL(
        SqlStatement(kSqlInsertExam, kSession, nextDay.start, 1000, kUser, 2, nextDay.start, nextDay.end, 90, 1));

    const struct {
        CString query;
        std::vector<std::string> rows;
    } cases[] = {
        { SqlStatement(kSqlPracticeDaysByChapter), { "1|0.062500", "2|0.041667" } },
        { SqlStatement(kSqlExamDaysByPaper), { "2|0.062500" } },
        { kSqlSessionDays, { "3|0.125000" } },
        { kSqlSessionSpan, { "42122.378507|42123.333333|0.954826" } },
        { kSqlVideoDaysByChapter, {} },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Rows(c.query), c.rows) << c.query.GetString();
}

// ---- Opening data.mdb.

class RecordDatabaseOpen : public LearnerFolderTest {
protected:
    // What the learner is told when data.mdb is kept aside as name.
    std::string KeptAsideMessage(const char* name) const
    {
        CString text;
        text.Format(kDatabaseKeptAsideMessage, (m_dir / "data.mdb").c_str(), (m_dir / name).c_str());
        return text.str();
    }

    // A small SQLite file with one tb_st_tm row of the given status.
    void WriteDatabase(const std::string& relative, int status)
    {
        std::filesystem::create_directories(std::filesystem::path(m_dir / relative).parent_path());
        DbConnection db;
        db.Open(m_dir / relative, true);
        db.Execute("create table tb_st_tm(f_userid TEXT,f_kmid INTEGER,f_zjid INTEGER,f_zsdid INTEGER,f_id INTEGER,"
                   "f_status INTEGER)");
        db.Execute(SqlStatement(kSqlInsertTMStatus, kUser, 1, 1, 1, 1001, status));
    }
};

TEST_F(RecordDatabaseOpen, AMissingDatabaseIsMadeWithEveryTable)
{
    OpenDatabase();
    EXPECT_TRUE(std::filesystem::exists(m_dir / "data.mdb"));
    EXPECT_EQ(Rows("select name from sqlite_master where type = 'table' order by name"),
        (std::vector<std::string> { "tb_errorclear", "tb_localversion", "tb_op_login", "tb_op_test", "tb_op_tm",
            "tb_op_tm_detail", "tb_op_video", "tb_randomtest", "tb_rawdata", "tb_st_examattempt", "tb_st_test",
            "tb_st_tm", "tb_st_tmmethod", "tb_st_video", "tb_testerror" }));
}

TEST_F(RecordDatabaseOpen, TheTemplateIsCopiedOnlyWhenTheDatabaseIsMissing)
{
    const struct {
        const char* name;
        bool withDatabase;
        bool withTemplate;
        std::vector<std::string> rows;
    } cases[] = {
        { "template copied", false, true, { "2" } },
        { "database kept", true, true, { "1" } },
        { "database without template", true, false, { "1" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(m_dir / "data.mdb");
        std::filesystem::remove_all(m_dir / "db/data.dll");
        if (c.withDatabase)
            WriteDatabase("data.mdb", 1);
        if (c.withTemplate)
            WriteDatabase("db/data.dll", 2);
        OpenDatabase();
        EXPECT_EQ(Rows("select f_status from tb_st_tm"), c.rows);
        EXPECT_EQ(Rows("select count(*) from tb_st_video"), std::vector<std::string> { "0" }); // schema completed
        g_pConnection.reset();
    }
}

TEST_F(RecordDatabaseOpen, WhatCannotBeOpenedLeavesFileMode)
{
    const struct {
        const char* name;
        std::function<void(TempFolder&)> prepare;
    } cases[] = {
        { "a folder in its place", [](TempFolder& dir) { std::filesystem::create_directories(dir / "data.mdb"); } },
        // Damaged, but of this program's kind: it stays as it is for the learner to recover.
        { "a damaged database",
            [](TempFolder& dir) {
                dir.Write("data.mdb", std::string("SQLite format 3\0", 16) + std::string(4096, 'x'));
            } },
    };
    BindSessionLog("mvtest");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(m_dir / "data.mdb");
        std::filesystem::remove_all(m_dir / "db/data.dll");
        c.prepare(m_dir);
        Globals::OpenConnection();
        EXPECT_FALSE(g_pConnection);
        // The line names the file that could not be opened.
        EXPECT_NE(SessionLog().find("打开题库data.mdb失败：" + (m_dir / "data.mdb") + "（"), std::string::npos);
        EXPECT_EQ(SessionLog().find("oprecord"), std::string::npos);
        EXPECT_EQ(Messages(), std::vector<std::string> { kDatabaseUnreadableMessage }); // told once
        Messages().clear();
        EXPECT_FALSE(std::filesystem::exists(m_dir / "data.mdb.unreadable"));
        std::filesystem::remove(m_dir / "resource/mvtest.txt");
    }
}

TEST_F(RecordDatabaseOpen, AnAccessTemplateIsNotCopiedAndAWrongDatabaseIsKeptAsideAndMadeAfresh)
{
    const std::string access = std::string("\0\x01\0\0Standard Jet DB\0", 20) + std::string(2028, '\0');
    const struct {
        const char* name;
        const char* database; // nullptr: none
        const char* keptAside; // what data.mdb.unreadable holds afterwards; nullptr: none
    } cases[] = {
        { "an Access template and no database", nullptr, nullptr },
        { "the Access template copied by an earlier start", "access", "access" },
        { "other bytes", "xxxx", "xxxx" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(m_dir / "data.mdb");
        std::filesystem::remove(m_dir / "data.mdb.unreadable");
        m_dir.Write("db/data.dll", access);
        if (c.database)
            m_dir.Write("data.mdb", std::string(c.database) == "access" ? access : c.database);
        Globals::OpenConnection();
        ASSERT_TRUE(g_pConnection);
        EXPECT_TRUE(IsRecordDatabaseFile(m_dir / "data.mdb"));
        EXPECT_EQ(Rows("select count(*) from tb_st_tm"), std::vector<std::string> { "0" });
        if (c.keptAside) {
            std::string expected = std::string(c.keptAside) == "access" ? access : c.keptAside;
            EXPECT_EQ(m_dir.Read("data.mdb.unreadable"), expected);
            EXPECT_EQ(Messages(), std::vector<std::string> { KeptAsideMessage("data.mdb.unreadable") });
        } else {
            EXPECT_FALSE(std::filesystem::exists(m_dir / "data.mdb.unreadable"));
            EXPECT_EQ(Messages(), std::vector<std::string> {});
        }
        EXPECT_EQ(m_dir.Read("db/data.dll"), access);
        g_pConnection.reset();
        Messages().clear();
    }
}

// Each wrong "data.mdb" of later starts is kept beside the earlier ones under the next number, and the
// learner and the session log are told where it went.
TEST_F(RecordDatabaseOpen, AWrongDatabaseNeverReplacesOneKeptAsideBefore)
{
    BindSessionLog("mvtest");
    const char* const keptAs[] = { "data.mdb.unreadable", "data.mdb.unreadable.2", "data.mdb.unreadable.3" };
    for (const char* name : keptAs) {
        SCOPED_TRACE(name);
        m_dir.Write("data.mdb", std::string("wrong bytes of ") + name);
        Globals::OpenConnection();
        ASSERT_TRUE(g_pConnection);
        EXPECT_EQ(Messages(), std::vector<std::string> { KeptAsideMessage(name) });
        EXPECT_NE(SessionLog().find(KeptAsideMessage(name)), std::string::npos);
        g_pConnection.reset();
        Messages().clear();
    }
    for (const char* name : keptAs)
        EXPECT_EQ(m_dir.Read(name), std::string("wrong bytes of ") + name);
    EXPECT_TRUE(IsRecordDatabaseFile(m_dir / "data.mdb"));
}

// The close plays the write-ahead log into data.mdb and leaves it a file of its own, which any reader opens
// with no log beside it. A log an earlier data.mdb left (a kill, then the file removed) belongs to no file
// there: it is kept aside when the database is made afresh.
TEST_F(RecordDatabaseOpen, TheCloseLeavesAFileOfItsOwnAndALogLeftByAnotherFileIsKeptAside)
{
    auto modeAndMethods = [this] {
        DbConnection db;
        db.Open(m_dir / "data.mdb", false);
        CString mode = db.OpenRecordset("pragma journal_mode")->GetCollect("journal_mode").AsText();
        int methods = db.OpenRecordset("select count(*) as n from tb_st_tmmethod")->GetCollect("n").AsInt32();
        return std::pair { mode.str(), methods };
    };
    OpenDatabase();
    ASSERT_TRUE(StoreRecordRow(kSqlInsertMethodKnown, { kUser, 1, 1001, 1, 1 }));
    Globals::CloseConnection();
    g_pConnection.reset();
    EXPECT_FALSE(std::filesystem::exists(m_dir / "data.mdb-wal"));
    EXPECT_EQ(modeAndMethods(), std::pair(std::string("delete"), 1));

    // A session killed with a row in its log; then its data.mdb is removed, and the next start copies the
    // course's template.
    OpenDatabase();
    ASSERT_TRUE(StoreRecordRow(kSqlInsertMethodKnown, { kUser, 1, 1001, 2, 1 }));
    std::string killedLog = m_dir.Read("data.mdb-wal");
    g_pConnection.reset();
    std::filesystem::remove(m_dir / "data.mdb");
    m_dir.Write("data.mdb-wal", killedLog);
    WriteDatabase("db/data.dll", 2);
    OpenDatabase();
    EXPECT_EQ(Rows("pragma integrity_check"), std::vector<std::string> { "ok" });
    EXPECT_EQ(Rows("select f_status from tb_st_tm"), std::vector<std::string> { "2" });
    EXPECT_EQ(m_dir.Read("data.mdb-wal.unreadable"), killedLog);
}

// A statement that cannot be written (a full disk) is told once naming data.mdb, and logged each time; a
// statement that is written again lets the next failure be told.
TEST_F(RecordDatabaseOpen, AWriteThatFailsIsToldOnceUntilTheDatabaseIsWrittenAgain)
{
    OpenDatabase();
    const std::string full = std::string("学习记录保存失败：无法写入 ") + (m_dir / "data.mdb");
    auto fillTheDisk = [this] {
        // Rows of a kilobyte each, until the database cannot grow past the limit.
        FileSizeLimit limit(std::filesystem::file_size(m_dir / "data.mdb") + 4096);
        for (int i = 0; i < 64; ++i) {
            if (!ExecuteSQL(
                    SqlStatement("insert into tb_rawdata(f_id,f_data) values(%d,'%s')", i, std::string(1024, 'x'))))
                return i;
        }
        return -1;
    };
    int failedAt = fillTheDisk();
    ASSERT_GE(failedAt, 0) << "the database never outgrew its limit";
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].rfind(full, 0), 0u) << Messages()[0];
    fillTheDisk();
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(ExecuteSQL("delete from tb_rawdata"));
    fillTheDisk();
    EXPECT_EQ(Messages().size(), 2u);
}

TEST_F(RecordDatabaseOpen, StatementsDoNothingInFileModeAndFailQuietly)
{
    EXPECT_FALSE(ExecuteSQL(SqlStatement(kSqlInsertTMStatus, kUser, 1, 1, 1, 1001, 1)));
    EXPECT_FALSE(std::filesystem::exists(m_dir / "data.mdb"));

    OpenDatabase();
    EXPECT_FALSE(ExecuteSQL("insert into tb_nowhere values(1)"));
    EXPECT_TRUE(ExecuteSQL(SqlStatement(kSqlInsertTMStatus, kUser, 1, 1, 1, 1001, 1)));
    EXPECT_EQ(Rows("select count(*) from tb_st_tm"), std::vector<std::string> { "1" });

    // Closed at exit, the connection stays: later statements fail instead of taking the file branch.
    Globals::CloseConnection();
    EXPECT_TRUE(InDatabaseMode());
    EXPECT_FALSE(ExecuteSQL(SqlStatement(kSqlInsertTMStatus, kUser, 1, 1, 1, 1002, 1)));
}

// A statement that fails inside a transaction fails all of it: the statements after it are not run, the
// ones before it are rolled back, what waited for the commit never runs, and the caller is told. The next
// transaction stands on its own.
TEST_F(RecordDatabaseOpen, AFailedStatementRollsItsTransactionBack)
{
    OpenDatabase();
    ExecuteSQL("create trigger refuse before insert on tb_rawdata when new.f_id = 13 "
               "begin select raise(abort, 'refused'); end");
    auto insert = [](int id) { return ExecuteSQL(SqlStatement("insert into tb_rawdata(f_id) values(%d)", id)); };
    bool stored = false;
    {
        RecordTransaction outer;
        EXPECT_TRUE(insert(1));
        WhenStored([&stored] { stored = true; });
        {
            RecordTransaction inner;
            EXPECT_FALSE(insert(13));
            EXPECT_FALSE(inner.Commit());
        }
        EXPECT_FALSE(insert(2));
        EXPECT_FALSE(outer.Commit());
    }
    EXPECT_FALSE(stored);
    EXPECT_EQ(Rows("select f_id from tb_rawdata"), std::vector<std::string> {});
    EXPECT_EQ(Messages().size(), 1u);

    RecordTransaction next;
    EXPECT_TRUE(insert(3));
    WhenStored([&stored] { stored = true; });
    EXPECT_TRUE(next.Commit());
    EXPECT_TRUE(stored);
    EXPECT_EQ(Rows("select f_id from tb_rawdata"), std::vector<std::string> { "3" });
}

// A row of what the learner did that the database refuses for what it holds (a constraint, a column that
// is not there, a value too many) can never be stored: it is logged with its reason and its statement, told
// once, and dropped, alone or in a transaction with others, and every row after it is stored. Kept, it
// would fail each later transaction and hold every row up until the exit told them all lost.
TEST_F(RecordDatabaseOpen, ARowTheDatabaseRefusesIsToldOnceAndDroppedAndTheRowsAfterItAreStored)
{
    const struct {
        const char* name;
        CString refused;
    } cases[] = {
        { "a constraint", "insert into tb_rawdata(f_id) values(13)" },
        { "a column that is not there", "insert into tb_rawdata(f_nowhere) values(13)" },
        { "a value too many", "insert into tb_rawdata(f_id) values(13, 14)" },
    };
    BindSessionLog("mvtest");
    OpenDatabase();
    ExecuteSQL("create trigger refuse before insert on tb_rawdata when new.f_id = 13 "
               "begin select raise(abort, 'refused'); end");
    CString told;
    told.Format(kStatementRefusedMessage, (m_dir / "data.mdb").c_str(), "其中的数据不合要求");
    auto store = [](int id) { return StoreRecordRow(SqlStatement("insert into tb_rawdata(f_id) values(%d)", id)); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExecuteSQL("delete from tb_rawdata");
        EXPECT_TRUE(store(1));
        EXPECT_FALSE(StoreRecordRow(c.refused));
        EXPECT_FALSE(HasUnstoredRecordRows());
        EXPECT_TRUE(store(2));
        {
            RecordTransaction transaction;
            EXPECT_TRUE(store(3));
            EXPECT_FALSE(StoreRecordRow(c.refused));
            EXPECT_TRUE(store(4));
            EXPECT_TRUE(transaction.Commit());
        }
        EXPECT_FALSE(HasUnstoredRecordRows());
        EXPECT_EQ(Rows("select f_id from tb_rawdata"), (std::vector<std::string> { "1", "2", "3", "4" }));
        // Each refusal is in the log with the statement, to be mended by hand.
        std::string log = SessionLog();
        size_t first = log.find(c.refused.str());
        ASSERT_NE(first, std::string::npos) << log;
        EXPECT_NE(log.find(c.refused.str(), first + 1), std::string::npos) << log;
    }
    EXPECT_EQ(Messages(), std::vector<std::string> { told.str() }); // once, not as a full disk
    EXPECT_NE(SessionLog().find(told.str()), std::string::npos);
    Globals::CloseConnection();
    EXPECT_EQ(Messages().size(), 1u); // nothing told lost at the exit
}

// Rows kept for a full disk go with the next transaction. When that transaction is a save one of whose own
// statements is refused for good, the save is undone whole, but the kept rows are not to blame: they are
// stored on their own at once.
TEST_F(RecordDatabaseOpen, RowsKeptForAFullDiskAreStoredThoughTheSaveTheyWentWithIsRefused)
{
    OpenDatabase();
    auto store = [](int id) { return StoreRecordRow(SqlStatement("insert into tb_rawdata(f_id) values(%d)", id)); };
    {
        FileSizeLimit full(1); // no rollback journal can be written
        EXPECT_FALSE(store(1));
        EXPECT_FALSE(store(2));
    }
    EXPECT_TRUE(HasUnstoredRecordRows());
    ExecuteSQL("create trigger refuse before insert on tb_st_tm begin select raise(abort, 'refused'); end");
    {
        RecordTransaction save;
        EXPECT_TRUE(ExecuteSQL("delete from tb_st_tm"));
        EXPECT_FALSE(ExecuteSQL(SqlStatement(kSqlInsertTMStatus, kUser, 1, 1, 1, 1001, 1)));
        EXPECT_FALSE(save.Commit());
    }
    EXPECT_FALSE(HasUnstoredRecordRows());
    EXPECT_EQ(Rows("select f_id from tb_rawdata"), (std::vector<std::string> { "1", "2" }));
}

// Another program holds data.mdb with a write lock. A row of what the learner did waits the busy timeout,
// then the learner is asked, once, whether to try again (not told the disk is full): after a yes the row is
// stored as soon as the lock is gone; after a no it is kept, the learner is not asked again, and the next
// transaction once the lock is gone stores it, once, ahead of its own statements.
class BusyDatabase : public RecordDatabaseOpen {
protected:
    void SetUp() override
    {
        RecordDatabaseOpen::SetUp();
        Asked().clear();
        SetDataQuestionHandler([](const char* text) {
            Asked().push_back(text);
            if (Answer())
                Release();
            return Answer();
        });
    }
    void TearDown() override
    {
        SetDataQuestionHandler(nullptr);
        Release();
        RecordDatabaseOpen::TearDown();
    }

    void Hold()
    {
        Holder() = std::make_unique<DbConnection>();
        Holder()->Open(m_dir / "data.mdb", false);
        Holder()->Execute("begin immediate; insert into tb_rawdata(f_id) values(0)");
    }
    static void Release()
    {
        if (Holder())
            Holder()->Execute("commit");
        Holder().reset();
    }
    static bool StoreRow(int id) { return StoreRecordRow(SqlStatement("insert into tb_rawdata(f_id) values(%d)", id)); }

    static std::vector<std::string>& Asked()
    {
        static std::vector<std::string> asked;
        return asked;
    }
    static bool& Answer()
    {
        static bool answer = false;
        return answer;
    }
    static std::unique_ptr<DbConnection>& Holder()
    {
        static std::unique_ptr<DbConnection> holder;
        return holder;
    }
};

TEST_F(BusyDatabase, TheLearnerIsAskedOnceAndTheRowIsStoredWhenTheLockGoes)
{
    OpenDatabase();
    CString busy;
    busy.Format(kFileBusyMessage, (m_dir / "data.mdb").c_str());
    for (bool retry : { true, false }) {
        SCOPED_TRACE(retry ? "tried again" : "put off");
        ExecuteSQL("delete from tb_rawdata");
        Asked().clear();
        Messages().clear();
        Answer() = retry;
        Hold();
        EXPECT_EQ(StoreRow(1), retry);
        if (!retry) {
            EXPECT_TRUE(HasUnstoredRecordRows());
            EXPECT_FALSE(StoreRow(2)); // asked no more while the lock stays
            Release();
            RecordTransaction next;
            EXPECT_TRUE(ExecuteSQL("insert into tb_rawdata(f_id) values(3)"));
            EXPECT_TRUE(next.Commit());
        }
        EXPECT_EQ(Asked(), std::vector<std::string> { busy.str() });
        EXPECT_EQ(Messages(), std::vector<std::string> {});
        EXPECT_FALSE(HasUnstoredRecordRows());
        const std::vector<std::string> stored
            = retry ? std::vector<std::string> { "0", "1" } : std::vector<std::string> { "0", "1", "2", "3" };
        EXPECT_EQ(Rows("select f_id from tb_rawdata"), stored);
    }
}

// A transaction holds the database's write lock from its start: another program that comes to write
// between the start and the transaction's first write finds the database busy, and the transaction's rows
// go in one after the other, none of them waiting for that program or asking the learner. Begun without the
// lock, the other program would take it there, and every row after would wait and then ask.
TEST_F(BusyDatabase, AnotherProgramFindsTheDatabaseBusyFromATransactionsStartOn)
{
    OpenDatabase();
    Answer() = false;
    bool otherWrote = false;
    {
        RecordTransaction transaction;
        Holder() = std::make_unique<DbConnection>();
        Holder()->Open(m_dir / "data.mdb", false);
        Holder()->SetBusyTimeout(0);
        try {
            Holder()->Execute("begin immediate; insert into tb_rawdata(f_id) values(0)");
            otherWrote = true;
        } catch (const DbError& error) {
            EXPECT_TRUE(error.IsBusy()) << error.ErrorMessage().GetString();
            Holder().reset();
        }
        EXPECT_TRUE(StoreRow(1));
        EXPECT_TRUE(StoreRow(2));
        EXPECT_TRUE(transaction.Commit());
    }
    EXPECT_FALSE(otherWrote) << "another program took the lock inside the transaction";
    EXPECT_EQ(Asked(), std::vector<std::string> {});
    EXPECT_EQ(Rows("select f_id from tb_rawdata"), (std::vector<std::string> { "1", "2" }));
}

// What a save could not store because another program held the database waits, with the rows of what the
// learner did, and the timer of unstored records stores all of it together once the lock is gone: the
// question's mark too, not only its method rows.
TEST_F(BusyDatabase, TheTimerStoresTheQuestionsMarkWithItsRowsOnceTheLockIsGone)
{
    OpenDatabase();
    g_pConnection->SetBusyTimeout(100); // the lock is not waited for long
    LoadLearnerState();
    SaveLearnerState(); // the questions' first rows
    Answer() = false;
    Hold();
    EXPECT_FALSE(StoreRecordRow(kSqlInsertMethodKnown, { kUser, 1, 1001, 1, 1 }));
    Question(1001)->m_status = 1;
    Question(1001)->m_bChanged = 1;
    SaveLearnerState();
    StoreWaitingRecords(); // still held: nothing more, and nobody asked again
    EXPECT_EQ(Asked().size(), 1u);
    Release();
    EXPECT_EQ(Rows("select f_status from tb_st_tm where f_id = 1001"), std::vector<std::string> { "0" });
    StoreWaitingRecords();
    EXPECT_EQ(Rows("select f_status from tb_st_tm where f_id = 1001"), std::vector<std::string> { "1" });
    EXPECT_EQ(Rows("select f_fmindex, f_method from tb_st_tmmethod"), std::vector<std::string> { "1|1" });
    EXPECT_FALSE(HasUnstoredRecordRows());
    EXPECT_EQ(Messages(), std::vector<std::string> {});
}

// The session row is replaced by a delete and an insert: when the insert fails, the row stays.
TEST_F(RecordDatabaseOpen, ASessionRowThatCannotBeWrittenAgainKeepsTheOldOne)
{
    OpenDatabase();
    std::int64_t start = 1430183103;
    RecordSession("mv-a", start, start + 60);
    ExecuteSQL("create trigger refuse before insert on tb_op_login begin select raise(abort, 'refused'); end");
    RecordSession("mv-a", start, start + 3600);
    EXPECT_EQ(Rows("select f_sessionid, round(f_end - f_start, 6) from tb_op_login"),
        std::vector<std::string> { "mv-a|0.000694" });
}

TEST_F(RecordDatabaseOpen, TheSessionRowNeedsASubject)
{
    OpenDatabase();
    std::int64_t start = 1430183103; // some local time; only the difference is checked
    RecordSession("mv-a", start, start + 3600);
    CKM* subject = g_pCurKM;
    g_pCurKM = nullptr;
    RecordSession("mv-b", start, start + 60);
    g_pCurKM = subject;
    EXPECT_EQ(Rows("select f_sessionid, f_kmid, f_userid, f_jifen, round(f_end - f_start, 6) from tb_op_login"),
        std::vector<std::string> { "mv-a|1|default|1|0.041667" });
}

} // namespace

#include "data/record_database.h"

#include "data/data_messages.h"
#include "data/globals.h"
#include "data/km.h"
#include "data/record_statements.h"
#include "platform/base/files.h"
#include "platform/base/local_time.h"
#include "platform/base/path.h"
#include "platform/db/db_error.h"
#include "state/globals.h"
#include "state/session_log.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

std::unique_ptr<DbConnection> g_pConnection;

namespace {

// Every table the program writes or reads. Columns are in the order of the program's inserts.
constexpr const char kSchema[] = R"(
create table if not exists tb_op_login(f_sessionid TEXT,f_kmid INTEGER,f_userid TEXT,f_start REAL,f_end REAL,
    f_jifen INTEGER);
create table if not exists tb_op_tm(f_userid TEXT,f_sessionid TEXT,f_opid TEXT,f_kmid INTEGER,f_zjid INTEGER,
    f_zsdid INTEGER,f_id INTEGER,f_start REAL,f_end REAL,f_jifen INTEGER,f_result INTEGER);
create table if not exists tb_op_tm_detail(f_userid TEXT,f_sessionid TEXT,f_opid TEXT,f_id INTEGER,
    f_fmindex INTEGER,f_method INTEGER);
create table if not exists tb_op_test(f_sessionid TEXT,f_opid TEXT,f_kmid INTEGER,f_userid TEXT,f_id INTEGER,
    f_start REAL,f_end REAL,f_score INTEGER,f_jifen INTEGER);
create table if not exists tb_op_video(f_sessionid TEXT,f_zjid INTEGER,f_filename TEXT,f_start REAL,f_end REAL,
    f_result INTEGER);
create table if not exists tb_st_tm(f_userid TEXT,f_kmid INTEGER,f_zjid INTEGER,f_zsdid INTEGER,f_id INTEGER,
    f_status INTEGER);
create table if not exists tb_st_tmmethod(f_userid TEXT,f_kmid INTEGER,f_id INTEGER,f_fmindex INTEGER,
    f_method INTEGER);
create table if not exists tb_st_test(f_userid TEXT,f_kmid INTEGER,f_id INTEGER,f_lastchange INTEGER,
    f_timeused INTEGER,f_score INTEGER);
create table if not exists tb_testerror(f_userid TEXT,f_kmid INTEGER,f_id INTEGER,f_tmid INTEGER,
    f_lastchange INTEGER);
create table if not exists tb_st_video(f_userid TEXT,f_kmid INTEGER,f_zjid INTEGER,f_zsdid INTEGER,f_filename TEXT,
    f_lastchange INTEGER,f_timeused INTEGER,f_startpos INTEGER,f_endpos INTEGER,f_status INTEGER);
create table if not exists tb_randomtest(f_kmid INTEGER,f_testid INTEGER,f_tmindex INTEGER,f_tmid INTEGER,
    f_jifen INTEGER);
create table if not exists tb_localversion(f_filename TEXT,f_path TEXT,f_version INTEGER);
create table if not exists tb_rawdata(f_id INTEGER,f_data BLOB);
create table if not exists tb_st_examattempt(f_userid TEXT,f_data TEXT);
create table if not exists tb_errorclear(f_tmid INTEGER);
)";

// The tables whose f_start and f_end are written as local-time texts.
constexpr const char* kDatedTables[] = { "tb_op_login", "tb_op_tm", "tb_op_test", "tb_op_video" };

// A date text becomes days since 1899-12-30 (Julian day 2415018.5); a number or a text that is no date
// stays as it was written.
CString DateTrigger(const char* table)
{
    CString trigger;
    trigger.Format("create trigger if not exists %s_days after insert on %s begin update %s set "
                   "f_start = case when typeof(f_start) = 'text' then coalesce(julianday(f_start) - 2415018.5, "
                   "f_start) else f_start end, "
                   "f_end = case when typeof(f_end) = 'text' then coalesce(julianday(f_end) - 2415018.5, f_end) "
                   "else f_end end where rowid = new.rowid; end;",
        table, table, table);
    return trigger;
}

// A row of what the learner did (see StoreRecordRow).
struct RecordRow {
    CString sql;
    std::vector<DbValue> params;
};
// The rows no transaction could store yet, in the order they were made.
std::vector<RecordRow> g_keptRows;
// The rows the open transaction is to store: those kept from before, then its own.
std::vector<RecordRow> g_transactionRows;

// Moves a file that is no database of ours out of the way under a free name, and says so.
void KeepAside(const std::string& file)
{
    if (std::optional<std::string> aside = KeepFileAside(file)) {
        CString text;
        text.Format(kDatabaseKeptAsideMessage, file.c_str(), aside->c_str());
        WriteLog(text);
        ShowDataMessage(text);
        return;
    }
    // Left where it is: the open below fails on it, and the session keeps its progress in the files.
    WriteLog(CString("无法改名保留学习记录数据库：") + file.c_str());
}

} // namespace

CString RecordDatabasePath() { return g_appPath + "\\data.mdb"; }

bool IsRecordDatabaseFile(const std::string& path)
{
    constexpr std::string_view kHeader { "SQLite format 3\0", 16 };
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    char head[16] {};
    in.read(head, sizeof head);
    // An empty file is a database not yet written.
    return in.gcount() == 0 || std::string_view(head, size_t(in.gcount())) == kHeader;
}

void EnsureRecordSchema(DbConnection& db)
{
    db.Execute(kSchema);
    for (const char* table : kDatedTables)
        db.Execute(DateTrigger(table));
}

namespace {

// A statement as the log shows it: its values written in the place of its marks.
CString WithValues(const CString& sql, const std::vector<DbValue>& params)
{
    CString text;
    size_t next = 0;
    for (const char* c = sql.GetString(); *c; ++c) {
        if (*c != '?' || next == params.size()) {
            text += *c;
            continue;
        }
        const DbValue& value = params[next++];
        text += value.IsNull() ? CString("null") : value.IsText() ? SqlText(value.AsText()) : value.AsText();
    }
    return text;
}

// A commit costs one write where the database keeps a write-ahead log: what the learner does is appended
// to data.mdb-wal, and brought to the disk with data.mdb by SyncRecordDatabase (the main window's 5 s
// timer) and at the close, as the method logs are. A kill keeps every commit (it is in the log file); a
// power cut may take the last seconds' commits, never the file's sense. A database that cannot take the
// log (another program holds it, a folder that takes no new files) keeps its journal, whose every commit
// goes to the disk at once.
void WriteAheadWhereItCan(DbConnection& db)
{
    try {
        std::unique_ptr<DbRecordset> mode = db.OpenRecordset("pragma journal_mode = wal");
        if (!mode->IsEOF() && mode->GetCollect("journal_mode").AsText().CompareNoCase("wal") == 0)
            db.Execute("pragma synchronous = normal");
    } catch (const DbError& error) {
        WriteLog(error.ErrorMessage());
    }
}

// The close leaves data.mdb a file of its own again, its log played into it: a file that keeps its log
// mode needs a folder that takes new files even to be read. Another program that has it open keeps it in
// that mode, and the log is played in by the last to close it.
void LeaveTheWriteAheadLog(DbConnection& db)
{
    db.SetBusyTimeout(0);
    try {
        db.Execute("pragma journal_mode = delete");
    } catch (const DbError& error) {
        if (!error.IsBusy()) // the other program is no news
            WriteLog(error.ErrorMessage());
    }
}

// A write-ahead log belongs to the database it was written beside: one an earlier data.mdb left (the file
// gone, or kept aside) would be played into the one made now, and break it. The log is kept aside too,
// under a free name; its index, which holds nothing of its own, goes.
void SetAsideAnOrphanedLog(const std::string& file)
{
    std::error_code ec;
    std::filesystem::remove(file + "-shm", ec);
    std::string log = file + "-wal";
    if (!std::filesystem::exists(log, ec))
        return;
    std::optional<std::string> aside = KeepFileAside(log);
    if (!aside)
        std::filesystem::remove(log, ec);
    std::string fate = aside ? "已改名保留为 " + *aside : std::string("无法改名，已删除");
    WriteLog(CString("学习记录数据库旁的日志文件不属于它：") + log.c_str() + "，" + fate.c_str());
}

// A commit since the database was last brought to the disk.
bool g_unsyncedCommits = false;

} // namespace

void Globals::OpenConnection()
{
    CString path = RecordDatabasePath();
    std::string file = ResolvePath(path.view());
    if (!FileExists(path.view())) {
        SetAsideAnOrphanedLog(file);
        // The course's template is taken only when it is a database of this program's kind: the courses
        // ship an Access file there, and a fresh schema serves in its place.
        std::string model = ResolvePath((g_appPath + "\\db\\data.dll").view());
        if (IsRecordDatabaseFile(model))
            CopyFileTo(model, file, true);
    } else if (std::error_code ec; std::filesystem::is_regular_file(file, ec) && !IsRecordDatabaseFile(file)) {
        // A wrong "data.mdb" (an earlier start copied an Access template) would keep database mode off for
        // good: it is kept beside under another name, and a fresh one is made.
        KeepAside(file);
        SetAsideAnOrphanedLog(file);
    }
    auto connection = std::make_unique<DbConnection>();
    g_keptRows.clear();
    g_transactionRows.clear();
    try {
        connection->Open(file, true);
        EnsureRecordSchema(*connection);
        WriteAheadWhereItCan(*connection);
        g_unsyncedCommits = false;
        g_pConnection = std::move(connection);
    } catch (const DbError& error) {
        g_pConnection.reset();
        // The log names the file that could not be opened, as the learner finds it, and what went wrong.
        WriteLog(CString("打开题库data.mdb失败：") + file.c_str() + "（" + error.ErrorMessage() + "）");
        ShowDataMessage(kDatabaseUnreadableMessage);
    }
}

void Globals::CloseConnection()
{
    if (!g_pConnection)
        return;
    // What could never be stored goes with the program: the learner is told so, once.
    if (!g_keptRows.empty()) {
        for (const RecordRow& row : g_keptRows)
            WriteLog(CString("未能保存的学习记录：") + WithValues(row.sql, row.params));
        g_keptRows.clear();
        CString text;
        text.Format(kRecordsLostMessage, g_pConnection->Path().c_str());
        WriteLog(text);
        ShowDataMessage(text);
    }
    if (g_pConnection->IsOpen())
        LeaveTheWriteAheadLog(*g_pConnection);
    g_pConnection->Close();
}

namespace {

// Transactions nest: only the outermost one begins and commits.
int g_transactionDepth = 0;
// An outermost transaction is open: its statements are stored at its end, or not at all.
bool g_transactionBegun = false;
// Its begin ran: the database holds the transaction, and its end commits or rolls it back.
bool g_transactionHeld = false;
// A statement of the open transaction failed, or the transaction could not begin: the rest is not run, and
// the transaction rolls back.
bool g_transactionFailed = false;
// The statement that failed it was refused for what it holds: the file could take the transaction's rows.
bool g_transactionRefused = false;
// What runs when the open transaction commits.
std::vector<std::function<void()>> g_whenCommitted;

// What became of a statement.
enum class Outcome {
    Ran,
    // The database could not take it now (another program holds it, the disk is full, the file cannot be
    // written): it may later.
    Unwritten,
    // The database refused the statement itself (a value of the wrong kind, a constraint): it never will.
    Refused,
};

// Runs one statement. stores: a statement whose success puts data in the file (outside a transaction, or a
// commit), after which a later failure of the file is told again. A database another program holds busy
// is waited for (the connection's busy timeout), then the learner is asked whether to try again.
Outcome RunStatement(const CString& sql, const std::vector<DbValue>& params, bool stores)
{
    for (;;) {
        try {
            g_pConnection->Execute(sql, params);
            if (stores) {
                g_unsyncedCommits = true;
                NoteFileWritten(g_pConnection->Path());
            }
            return Outcome::Ran;
        } catch (const DbError& error) {
            // After the exit closed the connection, statements fail by design.
            if (!g_pConnection->IsOpen())
                return Outcome::Unwritten;
            WriteLog(error.ErrorMessage());
            if (!error.MaySucceedLater()) {
                TellRefusedStatement(g_pConnection->Path(), error.Reason(), WithValues(sql, params).GetString());
                return Outcome::Refused;
            }
            if (!error.IsBusy()) {
                TellUnwritableFile(g_pConnection->Path());
                return Outcome::Unwritten;
            }
            if (!AskToRetryBusyFile(g_pConnection->Path()))
                return Outcome::Unwritten;
        }
    }
}

// Undoes the open transaction. The engine may have undone it already (a full disk), so a rollback that
// finds none is no news to the learner.
void RollBack()
{
    try {
        g_pConnection->Execute("rollback");
    } catch (const DbError& error) {
        WriteLog(error.ErrorMessage());
    }
}

// Runs a row of what the learner did in the open transaction, whose end stores it or keeps it for the next
// transaction. A row the database refuses for what it holds is dropped (told and logged): kept, it would
// fail every later transaction and hold up every row after it. True when it ran.
bool RunRecordRow(RecordRow row)
{
    if (g_transactionFailed) {
        g_transactionRows.push_back(std::move(row));
        return false;
    }
    Outcome outcome = RunStatement(row.sql, row.params, false);
    if (outcome == Outcome::Refused)
        return false;
    if (outcome == Outcome::Unwritten)
        g_transactionFailed = true;
    g_transactionRows.push_back(std::move(row));
    return outcome == Outcome::Ran;
}

} // namespace

bool ExecuteSQL(const CString& sql, const std::vector<DbValue>& params)
{
    if (!g_pConnection)
        return false;
    if (g_transactionBegun && g_transactionFailed)
        return false;
    Outcome outcome = RunStatement(sql, params, !g_transactionBegun);
    if (outcome != Outcome::Ran && g_transactionBegun) {
        g_transactionFailed = true;
        g_transactionRefused = outcome == Outcome::Refused;
    }
    return outcome == Outcome::Ran;
}

bool StoreRecordRow(const CString& sql, const std::vector<DbValue>& params)
{
    if (!g_pConnection || !g_pConnection->IsOpen())
        return false;
    RecordTransaction transaction;
    bool ran = RunRecordRow({ sql, params });
    return transaction.Commit() && ran;
}

bool HasUnstoredRecordRows() { return !g_keptRows.empty() || !g_transactionRows.empty(); }

bool StoreUnstoredRecordRows()
{
    if (g_keptRows.empty() || g_transactionDepth != 0 || !g_pConnection || !g_pConnection->IsOpen())
        return g_keptRows.empty();
    bool stored = false;
    WithoutWaitingForTheDatabase([&stored] { stored = RecordTransaction().Commit(); });
    return stored;
}

void WithoutWaitingForTheDatabase(const std::function<void()>& store)
{
    if (g_pConnection)
        g_pConnection->SetBusyTimeout(0);
    store();
    if (g_pConnection)
        g_pConnection->SetBusyTimeout(DbConnection::kDefaultBusyTimeout);
}

bool InRecordTransaction() { return g_transactionDepth != 0; }

void SyncRecordDatabase()
{
    if (!g_unsyncedCommits || g_transactionDepth != 0 || !g_pConnection || !g_pConnection->IsOpen())
        return;
    // A checkpoint brings the log to the disk, then copies it into data.mdb. It waits for no one: while
    // another program reads, it may copy nothing (nor bring the log to the disk), and the next one tries
    // again. A database that keeps a journal answers that nothing is logged (-1).
    try {
        std::unique_ptr<DbRecordset> done = g_pConnection->OpenRecordset("pragma wal_checkpoint(passive)");
        if (!done->IsEOF() && done->GetCollect("busy").AsInt32() == 0
            && done->GetCollect("checkpointed").AsInt32() == done->GetCollect("log").AsInt32())
            g_unsyncedCommits = false;
    } catch (const DbError& error) {
        WriteLog(error.ErrorMessage());
    }
}

bool WalkRecords(DbConnection& db, const CString& query, const std::function<void(const DbRecordset&)>& apply)
{
    try {
        std::unique_ptr<DbRecordset> rows = db.OpenRecordset(query);
        if (rows->IsBOF())
            return true;
        for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext())
            apply(*rows);
        rows->Close();
        return true;
    } catch (const DbError& error) {
        WriteLog(error.ErrorMessage());
        CString text;
        text.Format(kDatabaseReadFailedMessage, db.Path().c_str(), error.Reason());
        ShowDataMessage(text);
        return false;
    }
}

std::optional<int> IntField(const DbRecordset& row, const char* column)
{
    DbValue value = row.GetCollect(column);
    if (value.IsNull())
        return std::nullopt;
    return value.AsInt32();
}

RecordTransaction::RecordTransaction()
{
    if (g_transactionDepth++ != 0 || !g_pConnection || !g_pConnection->IsOpen())
        return;
    m_begun = true;
    g_transactionBegun = true;
    g_transactionRefused = false;
    // The write lock is taken at the begin: a database another program holds is found busy here, where
    // waiting and trying again is sound, not half way through the statements.
    g_transactionHeld = RunStatement("begin immediate", {}, false) == Outcome::Ran;
    g_transactionFailed = !g_transactionHeld;
    // What earlier transactions could not store goes first, in the order it was made.
    g_transactionRows.clear();
    for (RecordRow& row : std::exchange(g_keptRows, {}))
        RunRecordRow(std::move(row));
}

RecordTransaction::~RecordTransaction() { Commit(); }

bool RecordTransaction::Commit()
{
    if (m_ended)
        return m_begun ? m_stored : !g_transactionFailed;
    m_ended = true;
    --g_transactionDepth;
    if (!m_begun)
        return !(g_transactionBegun && g_transactionFailed);
    g_transactionBegun = false;
    std::vector<std::function<void()>> committed = std::exchange(g_whenCommitted, {});
    std::vector<RecordRow> rows = std::exchange(g_transactionRows, {});
    // A commit that fails (a full disk) leaves the transaction open: it is rolled back too, so that later
    // statements do not land in it, and nothing of it counts as stored. Its rows are kept for the next one.
    if (g_transactionFailed || RunStatement("commit", {}, true) != Outcome::Ran) {
        bool refused = g_transactionFailed && g_transactionRefused;
        g_transactionFailed = true;
        if (std::exchange(g_transactionHeld, false))
            RollBack();
        g_keptRows.insert(
            g_keptRows.begin(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
        // A statement of the transaction was refused for good: the rows are not to blame, and are stored on
        // their own at once, or a save that never succeeds would hold them up.
        if (refused && !g_keptRows.empty())
            RecordTransaction().Commit();
        return m_stored = false;
    }
    g_transactionHeld = false;
    for (const auto& done : committed)
        done();
    return m_stored = true;
}

void WhenStored(std::function<void()> done)
{
    if (g_transactionBegun)
        g_whenCommitted.push_back(std::move(done));
    else
        done();
}

CString sql_detail::DoubleQuotes(const char* text)
{
    CString doubled(text);
    doubled.Replace("'", "''");
    return doubled;
}

void RecordSession(const CString& sessionId, std::int64_t startTime, std::int64_t endTime)
{
    if (!g_pCurKM)
        return;
    // One row a session: the row the figures read while the session ran gives way to the whole session.
    RecordTransaction transaction;
    ExecuteSQL(SqlStatement(kSqlDeleteLogin, sessionId));
    ExecuteSQL(SqlStatement(kSqlInsertLogin, sessionId, g_pCurKM->m_nId, kLearnerUserId, FormatLocalTime(startTime),
        FormatLocalTime(endTime), 1));
}

void RecordRunningSession()
{
    if (g_sessionStart > 0)
        RecordSession(g_sessionId, g_sessionStart, CurrentTime());
}

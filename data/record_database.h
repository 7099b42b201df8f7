#pragma once
// The record database "data.mdb" of the program folder: the second learner store, used for the whole
// session when the settings ask for it and it opens. It is an SQLite file; a missing one is made with the
// tables below (from the course's template "db\data.dll" when there is one). The date columns f_start and
// f_end hold days since 1899-12-30: a trigger turns the "yyyy-mm-dd hh:mm:ss" text of an insert into that
// number, so that f_end - f_start is a number of days.

#include "platform/base/cstring.h"
#include "platform/db/db_connection.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

// The shared connection: empty in file mode. Closing it at exit keeps the object, so statements run after
// that fail (and are ignored) instead of taking the file branch.
extern std::unique_ptr<DbConnection> g_pConnection;

// The user id of every learner row.
inline constexpr const char kLearnerUserId[] = "default";

inline bool InDatabaseMode() { return g_pConnection != nullptr; }

// g_appPath\data.mdb
CString RecordDatabasePath();

// What the learner is told when data.mdb is there but cannot be opened: the session goes on in file mode,
// and the database file is left as it is.
inline constexpr const char* kDatabaseUnreadableMessage
    = "学习记录数据库（data.mdb）无法打开。本次的学习进度将保存在学习记录文件夹的文件中，data.mdb 保持原样。";
// What the learner is told when data.mdb is no database of this program's kind and is kept aside: the
// file's path, then the name it now has.
inline constexpr const char* kDatabaseKeptAsideMessage
    = "学习记录数据库 %s 不是本程序的数据库文件，已改名为 %s 保留，并新建了一个学习记录数据库。";
// What the learner is told when a query of the record database fails: the file's path and the reason.
inline constexpr const char* kDatabaseReadFailedMessage = "学习记录数据库 %s 读取失败：%s";
// Whether the file at a POSIX path is a record database of this program's kind (an SQLite file, or an
// empty one); false for an Access file, other bytes or no file.
bool IsRecordDatabaseFile(const std::string& path);

// Makes every table and date trigger the program uses that the database lacks. Raises DbError.
void EnsureRecordSchema(DbConnection& db);

// Runs one statement when the database is open; nothing in file mode. A failure is logged and told as
// a write failure of the database (once, see data_messages.h); the answer tells whether the statement ran.
bool ExecuteSQL(const CString& sql, const std::vector<DbValue>& params = {});

// Stores a row of what the learner did (a practice attempt, a method performed, a paper handed in) in a
// transaction of its own, or in the open one. A row that cannot be stored now (a full disk, the database
// held by another program, a file that cannot be written) is kept in memory and stored ahead of the next
// transaction's own statements, so that it is written once the disk has room or the database is free
// again; a row still kept when the connection closes is told as lost. A row the database refuses for what
// it holds (a value of the wrong kind, a constraint) never will be stored: it is logged with the reason,
// told once and dropped, and the rows after it are stored. True when the row is stored (or, inside a
// transaction, ran).
bool StoreRecordRow(const CString& sql, const std::vector<DbValue>& params = {});
// Whether rows wait to be stored.
bool HasUnstoredRecordRows();
// Stores the rows that wait, now, without waiting for a database another program holds (it stays as it is,
// and the learner, told once already, is not asked again). True when none waits any more.
bool StoreUnstoredRecordRows();
// Runs store with no wait for a database another program holds: a statement finds it busy at once.
void WithoutWaitingForTheDatabase(const std::function<void()>& store);
// Whether a transaction is open (in file mode too): a message box shown in the middle of a save runs the
// program's timers, which must not store anything then.
bool InRecordTransaction();

// Brings what was committed since the last call to the disk (a checkpoint of the write-ahead log). For a
// database that keeps a journal, every commit went to the disk already, and this does nothing but ask.
void SyncRecordDatabase();

// Runs a query on a connection and hands each row to apply, in the order the engine returns them. A
// failure ends the walk and shows the error's message text with the database's path; the rows applied
// before it stay applied. True when every row was walked.
bool WalkRecords(DbConnection& db, const CString& query, const std::function<void(const DbRecordset&)>& apply);

// A value of a row as a 32-bit integer, or nothing when the column is NULL.
std::optional<int> IntField(const DbRecordset& row, const char* column);

// Groups the statements of a save into one transaction, so that what the learner sees as one change is
// stored whole or not at all, and a row per question does not wait for the disk once per row. Does nothing
// in file mode. A transaction made while another is open joins it: the outermost one commits. A statement
// that fails inside it fails the whole transaction: the statements after it are not run, and the end rolls
// everything back instead of committing it.
class RecordTransaction {
public:
    RecordTransaction();
    // Ends the transaction as Commit does, when Commit was not called.
    ~RecordTransaction();
    RecordTransaction(const RecordTransaction&) = delete;
    RecordTransaction& operator=(const RecordTransaction&) = delete;

    // Ends the transaction: the outermost one commits, or rolls back when a statement in it failed or the
    // commit fails. True when every statement of the transaction so far ran and, for the outermost one, is
    // stored; a joined one leaves the storing to the outermost. True in file mode, where nothing is run.
    bool Commit();

private:
    bool m_begun { false };
    bool m_ended { false };
    bool m_stored { false }; // what the outermost one's end answered
};

// Runs done once the statements run before it are stored: when the open transaction commits, or at once
// outside a transaction. A transaction that does not commit (a full disk) drops it, so that a save marks
// its records stored only when they are, and the next save writes them again.
void WhenStored(std::function<void()> done);

// A statement from its printf format, with every text value's single quotes doubled, so that a format that
// puts a text between quotes ('%s') gives a sound literal whatever the text holds. Numbers pass as they are.
namespace sql_detail {
CString DoubleQuotes(const char* text);
template <typename T> auto Escaped(const T& value)
{
    if constexpr (std::is_arithmetic_v<T>)
        return value;
    else
        return DoubleQuotes(CString(value));
}
template <typename T> auto Passed(const T& value)
{
    if constexpr (std::is_same_v<T, CString>)
        return value.GetString();
    else
        return value;
}
} // namespace sql_detail

template <typename... Args> CString SqlStatement(const char* format, const Args&... args)
{
    CString text;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
    text.Format(format, sql_detail::Passed(sql_detail::Escaped(args))...);
#pragma GCC diagnostic pop
    return text;
}

// The session row of tb_op_login, written when there is a current subject: the session id, the start and
// end of the session (seconds since 1970, written as local time). The start writes it with no length yet,
// the exit with its end: a session recorded again replaces its row.
void RecordSession(const CString& sessionId, std::int64_t startTime, std::int64_t endTime);
// The running session's row as it stands now, so that what reads the session rows counts it with the
// practice and exams it holds.
void RecordRunningSession();

/*
 * Runs SQL on one SQLite connection and throws its failures as DbError. Execute sends a single
 * statement that binds values, or one of the three transaction commands, through a small store of
 * prepared statements; other text is prepared and run piece by piece. OpenRecordset prepares
 * afresh and reads the whole result into memory, so the recordset needs no statement afterwards.
 * The kept statements belong to the connection, and Close finalizes them before it closes the
 * handle.
 */
#include "platform/db/db_connection.h"

#include "platform/db/db_error.h"

#include <sqlite3.h>

namespace {

// Owns one prepared statement.
class Statement {
public:
    // SQLite sets tail to the text after the first statement, which is how Execute walks on; NULL
    // means that nobody asks.
    Statement(sqlite3* db, const char* sql, const char** tail)
    {
        m_rc = sqlite3_prepare_v2(db, sql, -1, &m_stmt, tail);
    }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // True also for text that holds only a comment, where get() is NULL.
    bool Prepared() const { return m_rc == SQLITE_OK; }
    sqlite3_stmt* get() const { return m_stmt; }

private:
    sqlite3_stmt* m_stmt { nullptr };
    int m_rc { SQLITE_ERROR };
};

// SQLite numbers the marks from 1. SQLITE_TRANSIENT makes it copy text and bytes, so the value may
// go away after the call.
int Bind(sqlite3_stmt* stmt, int index, const DbValue& value)
{
    return std::visit(
        [&](const auto& v) -> int {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return sqlite3_bind_null(stmt, index);
            else if constexpr (std::is_same_v<T, std::int64_t>)
                return sqlite3_bind_int64(stmt, index, v);
            else if constexpr (std::is_same_v<T, double>)
                return sqlite3_bind_double(stmt, index, v);
            else if constexpr (std::is_same_v<T, CString>)
                return sqlite3_bind_text(stmt, index, v.GetString(), v.GetLength(), SQLITE_TRANSIENT);
            else
                return sqlite3_bind_blob(stmt, index, v.data(), int(v.size()), SQLITE_TRANSIENT);
        },
        value.Variant());
}

// Text and bytes are copied out, because SQLite's pointers last only until the next step or
// finalize. NULL becomes an empty DbValue.
DbValue ColumnValue(sqlite3_stmt* stmt, int column)
{
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
        return DbValue(std::int64_t(sqlite3_column_int64(stmt, column)));
    case SQLITE_FLOAT:
        return DbValue(sqlite3_column_double(stmt, column));
    case SQLITE_TEXT:
        return DbValue(CString(
            reinterpret_cast<const char*>(sqlite3_column_text(stmt, column)), sqlite3_column_bytes(stmt, column)));
    case SQLITE_BLOB: {
        auto data = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt, column));
        return DbValue(DbValue::Bytes(data, data + sqlite3_column_bytes(stmt, column)));
    }
    default:
        return DbValue();
    }
}

// Counts ";" as blank, so "commit; " has nothing after its first statement. A comment is not
// blank.
bool IsBlank(const char* text)
{
    for (; *text; ++text) {
        if (*text != ' ' && *text != '\t' && *text != '\r' && *text != '\n' && *text != ';')
            return false;
    }
    return true;
}

} // namespace

DbConnection::~DbConnection() { Close(); }

void DbConnection::Open(const std::string& path, bool create)
{
    Close();
    m_path = path;
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    int rc = sqlite3_open_v2(path.c_str(), &m_db, flags, nullptr);
    // SQLite opens a file without reading it; this first query is what finds one that is no
    // database.
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(m_db, "select count(*) from sqlite_master", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        // The message belongs to the connection, so it is taken before Close. Without a handle
        // only the code's general text is left.
        DbError error(rc, m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc));
        Close();
        throw error;
    }
    SetBusyTimeout(kDefaultBusyTimeout);
}

void DbConnection::SetBusyTimeout(int milliseconds)
{
    if (m_db)
        sqlite3_busy_timeout(m_db, milliseconds);
}

const char* DbError::Reason() const
{
    // The layer's own failures (a missing column, no current record) are told in Chinese already.
    if (m_code < 0)
        return m_message.GetString();
    // The low byte of an extended code is its primary code: 266, a failed read, gives 10,
    // SQLITE_IOERR.
    switch (m_code & 0xFF) {
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return "文件或它所在的文件夹只读，或没有写入权限";
    case SQLITE_FULL:
        return "磁盘已满";
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return "文件已损坏";
    case SQLITE_CANTOPEN:
        return "文件无法打开";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return "文件正被另一个程序使用";
    case SQLITE_IOERR:
        return "读写磁盘出错";
    default:
        return "其中的数据不合要求";
    }
}

bool DbError::IsBusy() const
{
    // The layer's own codes are negative and must not be masked: -251 & 0xFF would be 5, which is
    // SQLITE_BUSY.
    return m_code >= 0 && ((m_code & 0xFF) == SQLITE_BUSY || (m_code & 0xFF) == SQLITE_LOCKED);
}

bool DbError::MaySucceedLater() const
{
    if (m_code < 0)
        return false;
    switch (m_code & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_CANTOPEN:
    case SQLITE_PROTOCOL:
    case SQLITE_NOMEM:
    case SQLITE_SCHEMA:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return true;
    // A broken constraint, for one, ends here: the same values would fail again.
    default:
        return false;
    }
}

void DbConnection::Close()
{
    // Comes first, because sqlite3_close_v2 keeps a connection alive while it has statements that
    // are not finalized.
    ForgetStatements();
    if (m_db)
        sqlite3_close_v2(m_db);
    m_db = nullptr;
}

void DbConnection::ForgetStatements()
{
    for (auto& [sql, stmt] : m_kept)
        sqlite3_finalize(stmt);
    m_kept.clear();
}

// Returns a statement that m_kept owns, which the caller must not finalize, or NULL when the text
// is to be prepared afresh. The statement may still hold the state and values of its last run.
sqlite3_stmt* DbConnection::KeptStatement(const CString& sql, const std::vector<DbValue>& params)
{
    static constexpr const char* kTransactionWords[] = { "begin immediate", "commit", "rollback" };
    bool recurs = !params.empty();
    for (const char* word : kTransactionWords)
        recurs = recurs || sql == word;
    // Text without values is mostly not repeated, so only the three commands above are kept from
    // it.
    if (!recurs)
        return nullptr;
    for (auto& [text, stmt] : m_kept)
        if (text == sql.GetString())
            return stmt;
    const char* tail = nullptr;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(m_db, sql.GetString(), -1, SQLITE_PREPARE_PERSISTENT, &stmt, &tail) != SQLITE_OK)
        Fail();
    // Text of more than one statement runs statement by statement, each prepared afresh.
    if (!stmt || !IsBlank(tail)) {
        // Also reached with a NULL stmt, which sqlite3_finalize accepts.
        sqlite3_finalize(stmt);
        return nullptr;
    }
    // A program whose statements bind values has few of them; the bound is for one that builds its text.
    constexpr size_t kMostKept = 32;
    // At 32 the statement prepared longest ago makes room, however often it is used; a vector
    // keeps them in that order.
    if (m_kept.size() == kMostKept) {
        sqlite3_finalize(m_kept.front().second);
        m_kept.erase(m_kept.begin());
    }
    m_kept.emplace_back(sql.GetString(), stmt);
    return stmt;
}

// Reads the connection's latest error, so call it before another SQLite call on the connection
// replaces that.
void DbConnection::Fail() const
{
    if (!m_db)
        throw DbError(SQLITE_MISUSE, "数据库连接未打开。");
    throw DbError(sqlite3_extended_errcode(m_db), sqlite3_errmsg(m_db));
}

void DbConnection::Execute(const CString& sql, const std::vector<DbValue>& params)
{
    if (!m_db)
        Fail();
    if (sqlite3_stmt* kept = KeptStatement(sql, params)) {
        // An earlier run that failed while binding left its values behind. SQLite refuses to bind
        // to a statement in mid-run, so the reset comes first, and the clearing makes marks
        // without a value NULL.
        sqlite3_reset(kept);
        sqlite3_clear_bindings(kept);
        for (size_t i = 0; i < params.size(); ++i) {
            if (Bind(kept, int(i) + 1, params[i]) != SQLITE_OK)
                Fail();
        }
        int rc;
        // Rows are stepped over and dropped; the statement has to reach its end for all its work
        // to be done.
        while ((rc = sqlite3_step(kept)) == SQLITE_ROW) { }
        if (rc == SQLITE_DONE) {
            sqlite3_reset(kept);
            return;
        }
        // The error is taken before the reset, which would answer it again.
        DbError error(sqlite3_extended_errcode(m_db), sqlite3_errmsg(m_db));
        sqlite3_reset(kept);
        throw error;
    }
    // Every statement of the text runs in turn; the values bind to the "?" marks of the first.
    const char* next = sql.GetString();
    bool first = true;
    while (!IsBlank(next)) {
        // Moves next on: after "a; b" has given its first statement, next points to " b".
        Statement stmt(m_db, next, &next);
        if (!stmt.Prepared())
            Fail();
        if (!stmt.get())
            break; // only a comment was left
        for (size_t i = 0; first && i < params.size(); ++i) {
            if (Bind(stmt.get(), int(i) + 1, params[i]) != SQLITE_OK)
                Fail();
        }
        // Marks in later statements stay unbound, which SQLite reads as NULL.
        first = false;
        int rc;
        while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) { }
        if (rc != SQLITE_DONE)
            Fail();
    }
}

std::unique_ptr<DbRecordset> DbConnection::OpenRecordset(const CString& sql, const std::vector<DbValue>& params)
{
    if (!m_db)
        Fail();
    // No tail is asked for, so only the first statement of the text runs.
    Statement stmt(m_db, sql.GetString(), nullptr);
    if (!stmt.Prepared() || !stmt.get())
        Fail();
    for (size_t i = 0; i < params.size(); ++i) {
        if (Bind(stmt.get(), int(i) + 1, params[i]) != SQLITE_OK)
            Fail();
    }
    std::vector<CString> columns;
    for (int c = 0; c < sqlite3_column_count(stmt.get()); ++c)
        columns.emplace_back(sqlite3_column_name(stmt.get(), c));
    std::vector<std::vector<DbValue>> rows;
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        std::vector<DbValue>& row = rows.emplace_back();
        for (int c = 0; c < int(columns.size()); ++c)
            row.push_back(ColumnValue(stmt.get(), c));
    }
    // An error halfway throws away the rows read so far, so a caller never takes part of a result
    // for the whole.
    if (rc != SQLITE_DONE)
        Fail();
    return std::make_unique<DbRecordset>(std::move(columns), std::move(rows));
}

// Makes an SQL literal by doubling each quote inside: it's becomes 'it''s'.
CString SqlText(const CString& text)
{
    CString quoted(text);
    quoted.Replace("'", "''");
    return "'" + quoted + "'";
}

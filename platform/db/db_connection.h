#pragma once
// A connection to a record database: an SQLite file, reached the way the trainer reaches its record
// database. Statements and queries raise DbError when they fail; values may be bound to "?" marks, so
// that no statement has to be built from text it cannot trust.

#include "platform/db/db_recordset.h"
#include "platform/db/db_value.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class DbConnection {
public:
    DbConnection() = default;
    ~DbConnection();
    DbConnection(const DbConnection&) = delete;
    DbConnection& operator=(const DbConnection&) = delete;

    // Opens the database file at a POSIX path; with create, a missing file is made. Raises DbError.
    void Open(const std::string& path, bool create);
    void Close();
    bool IsOpen() const { return m_db != nullptr; }
    // How long a statement waits for a database another connection holds before it fails busy; Open sets
    // kDefaultBusyTimeout.
    void SetBusyTimeout(int milliseconds);
    static constexpr int kDefaultBusyTimeout = 2000;
    // The file given to the last Open.
    const std::string& Path() const { return m_path; }

    // Runs one or more statements that return no rows. Raises DbError.
    void Execute(const CString& sql, const std::vector<DbValue>& params = {});
    // Runs a query and returns all its rows. Raises DbError.
    std::unique_ptr<DbRecordset> OpenRecordset(const CString& sql, const std::vector<DbValue>& params = {});

private:
    [[noreturn]] void Fail() const;
    // The statement prepared for sql, kept for the next time when it is of the kind that recurs; null when
    // it is not (it is prepared afresh). Raises DbError.
    sqlite3_stmt* KeptStatement(const CString& sql, const std::vector<DbValue>& params);
    void ForgetStatements();

    sqlite3* m_db { nullptr };
    std::string m_path;
    // Statements that recur, prepared once: a statement whose values are bound to its marks, and the
    // begin and end of a transaction. A learner's click runs them; parsing each again would cost more than
    // running it.
    std::vector<std::pair<std::string, sqlite3_stmt*>> m_kept;
};

// A text value as an SQL literal between single quotes, its own quotes doubled.
CString SqlText(const CString& text);

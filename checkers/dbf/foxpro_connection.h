#pragma once
// The database connection of the table questions: a folder of free tables queried with SQL. Each table a
// query needs is read from its file into an in-memory SQLite database under its own file name, the stem as
// a schema and the extension as the table, so that a query names it as the learner's database program
// does ("SELECT * FROM WriteB.DBF order by 企业编号 asc").

#include "checkers/dbf/dbf_table.h"
#include "platform/base/cstring.h"
#include "platform/db/db_connection.h"

#include <memory>
#include <optional>
#include <vector>

// One column's value of the current record, in the forms the checks compare: the text of a character or
// memo field, the number of a numeric or float field, the date of a date or date-time field. Values of the
// other kinds, and null values, give none of them.
struct FoxProValue {
    CString text;
    std::optional<double> decimal;
    std::optional<dbf::Date> date;
};

class FoxProRecordset {
public:
    FoxProRecordset(std::unique_ptr<DbRecordset> rows, std::vector<dbf::Field> fields);

    bool IsBOF() const { return m_rows->IsBOF(); }
    bool IsEOF() const { return m_rows->IsEOF(); }
    void MoveFirst() { m_rows->MoveFirst(); }
    void MoveNext() { m_rows->MoveNext(); }

    // The value of a column of the current record, found without regard to ASCII case. Raises DbError when
    // the query has no such column.
    FoxProValue Collect(const char* column) const;

private:
    std::unique_ptr<DbRecordset> m_rows;
    std::vector<dbf::Field> m_fields; // of the tables loaded, to tell how each column was stored
};

class FoxProConnection {
public:
    // Opens a connection on a folder of tables (no trailing separator). Raises DbError.
    explicit FoxProConnection(const CString& folder);

    // Reads a table file of the folder ("WriteB.DBF"), with its memo file, for the queries that follow.
    // Raises DbError when the file cannot be read or is damaged.
    void LoadTable(const CString& fileName);
    std::unique_ptr<FoxProRecordset> OpenRecordset(const CString& sql);

private:
    CString m_folder;
    DbConnection m_db;
    std::vector<dbf::Field> m_fields;
};

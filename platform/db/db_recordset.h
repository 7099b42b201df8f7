#pragma once
// The rows a query returned, walked the way the trainer's readers walk them: BOF right after opening
// means no rows; otherwise MoveFirst, read columns by name, MoveNext until EOF. The rows are read whole
// when the query runs, so a recordset never holds the database busy.

#include "platform/db/db_value.h"

#include <vector>

class DbRecordset {
public:
    DbRecordset(std::vector<CString> columns, std::vector<std::vector<DbValue>> rows);

    bool IsBOF() const { return m_rows.empty(); }
    bool IsEOF() const { return m_position >= int(m_rows.size()); }
    void MoveFirst() { m_position = 0; }
    void MoveNext();
    void Close();

    int GetRecordCount() const { return int(m_rows.size()); }
    int GetFieldCount() const { return int(m_columns.size()); }
    const CString& GetFieldName(int index) const { return m_columns.at(size_t(index)); }

    // The current row's value of a column, found without regard to ASCII case. Raises DbError for an
    // unknown column or when there is no current row.
    DbValue GetCollect(const char* column) const;

private:
    std::vector<CString> m_columns;
    std::vector<std::vector<DbValue>> m_rows;
    int m_position { 0 };
};

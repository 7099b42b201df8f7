/*
 * Walks a cursor over rows already held in memory: MoveNext advances it, and GetCollect reads the
 * row it stands on by column name.
 */
#include "platform/db/db_recordset.h"

#include "platform/db/db_error.h"

DbRecordset::DbRecordset(std::vector<CString> columns, std::vector<std::vector<DbValue>> rows)
    : m_columns(std::move(columns))
    , m_rows(std::move(rows))
{
}

void DbRecordset::MoveNext()
{
    // Stops one past the last row, so further calls leave IsEOF true.
    if (m_position < int(m_rows.size()))
        ++m_position;
}

void DbRecordset::Close()
{
    m_rows.clear();
    m_position = 0;
}

DbValue DbRecordset::GetCollect(const char* column) const
{
    if (IsBOF() || IsEOF())
        throw DbError(-1, "没有当前记录。");
    for (size_t i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].CompareNoCase(column) == 0)
            return m_rows[size_t(m_position)][i];
    }
    throw DbError(-1, CString("找不到列 ") + column);
}

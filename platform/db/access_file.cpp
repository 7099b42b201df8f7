/*
 * Reads Access tables through libmdb and hands each row to the caller as text. OpenAccessFile
 * gives the open handle to an AccessFile, which closes it when destroyed. ReadTable binds one
 * buffer per column, and each fetch refills them.
 */
#include "platform/db/access_file.h"

#include <mdbtools.h>

#include <vector>

namespace {

class AccessFile : public TableReader {
public:
    explicit AccessFile(MdbHandle* mdb)
        : m_mdb(mdb)
    {
        mdb_set_date_fmt(m_mdb, "%Y-%m-%d %H:%M:%S");
    }
    ~AccessFile() override { mdb_close(m_mdb); }
    AccessFile(const AccessFile&) = delete;
    AccessFile& operator=(const AccessFile&) = delete;

    bool ReadTable(const std::string& name, const std::function<void(const TableRow&)>& each) override
    {
        // A copy, because libmdb takes the name as a writable char pointer.
        std::string tableName = name;
        MdbTableDef* table = mdb_read_table_by_name(m_mdb, tableName.data(), MDB_TABLE);
        if (!table)
            return false;
        mdb_read_columns(table);
        mdb_rewind_table(table);
        size_t columns = table->num_cols;
        std::vector<std::vector<char>> values(columns, std::vector<char>(MDB_BIND_SIZE));
        std::vector<int> lengths(columns);
        // libmdb numbers bound columns from 1. It keeps these addresses, so the vectors must not
        // be resized while rows are fetched.
        for (size_t i = 0; i < columns; ++i)
            mdb_bind_column(table, int(i + 1), values[i].data(), &lengths[i]);
        while (mdb_fetch_row(table)) {
            TableRow row;
            for (size_t i = 0; i < columns; ++i) {
                auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
                // Empty text has length 0 and is left out just as NULL is.
                if (lengths[i] > 0)
                    row[column->name] = std::string(values[i].data(), size_t(lengths[i]));
            }
            each(row);
        }
        mdb_free_tabledef(table);
        return true;
    }

private:
    MdbHandle* m_mdb;
};

} // namespace

std::unique_ptr<TableReader> OpenAccessFile(const std::string& path)
{
    MdbHandle* mdb = mdb_open(path.c_str(), MDB_NOFLAGS);
    if (!mdb)
        return nullptr;
    if (!mdb_read_catalog(mdb, MDB_TABLE)) {
        // No AccessFile owns the handle yet.
        mdb_close(mdb);
        return nullptr;
    }
    return std::make_unique<AccessFile>(mdb);
}

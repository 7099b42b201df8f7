#pragma once
// Reading the tables of an Access database file (the Jet ".mdb" format) through libmdb: read-only, every
// value as text (dates as "yyyy-mm-dd hh:mm:ss"). The reading side of a database that no tool here can
// write; TableReader lets a caller take rows from it or, in tests, from rows handed in.

#include <functional>
#include <map>
#include <memory>
#include <string>

// One row: column name -> value as text; a NULL value is absent.
using TableRow = std::map<std::string, std::string>;

class TableReader {
public:
    virtual ~TableReader() = default;
    // Calls each with every row of table, in file order; false when the table cannot be read.
    virtual bool ReadTable(const std::string& table, const std::function<void(const TableRow&)>& each) = 0;
};

// Opens path as an Access database; nullptr when it is no Access file or cannot be read.
std::unique_ptr<TableReader> OpenAccessFile(const std::string& path);

#pragma once
// The tests' tables, written by the checkers' own table writer, and a stand-in for the index files the
// learner's database program makes.

#include "checkers/dbf/dbf_writer.h"
#include "platform/base/gbk.h"

#include <cstdint>
#include <string>
#include <vector>

namespace test_dbf {

using FieldDef = dbf::FieldDef;
using Row = dbf::Row;
using Options = dbf::WriteOptions;

inline std::string Table(const std::vector<FieldDef>& fields, const std::vector<Row>& rows, Options options = {})
{
    return dbf::TableBytes(fields, rows, options);
}

// An index file holding only what the checks read: the tag name ending at byte 1536 and the key
// expression at byte 2048.
inline std::string IndexFile(const std::string& tag, const std::string& keyExpression, std::size_t size = 3072)
{
    std::string file(size, '\0');
    std::string key = Utf8ToGbkLossy(keyExpression);
    file.replace(1536 - tag.size(), tag.size(), tag);
    if (2048 + key.size() <= size)
        file.replace(2048, key.size(), key);
    else if (2048 < size)
        file.replace(2048, size - 2048, key.substr(0, size - 2048));
    return file;
}

} // namespace test_dbf

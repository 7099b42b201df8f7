#pragma once
// Writes small free tables (.DBF) as the learner's database program does: header, field descriptors, the
// end mark and the link area, records with their deletion marks, and the end-of-file byte. Cells are
// given as the table shows them ("LQ1600", "3580.50", "20070518", "T") and stored in the table's form.

#include "platform/base/gbk.h"

#include <cstdint>
#include <string>
#include <vector>

namespace test_dbf {

struct FieldDef {
    std::string name; // UTF-8, stored in GBK
    char type;
    int width;
    int decimals = 0;
    std::uint8_t flags = 0; // 0x02: may be null
};

struct Row {
    std::vector<std::string> cells;
    bool deleted = false;
};

struct Options {
    std::uint8_t version = 0x30;
    bool linkArea = true; // the 263 bytes after the descriptors; tables in the older format have none
    std::uint8_t codePage = 0x7A;
};

inline void Put(std::string& out, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += char((value >> (8 * i)) & 0xFF);
}

inline std::string Cell(const FieldDef& field, const std::string& text)
{
    std::string stored = Utf8ToGbkLossy(text);
    if (field.type == 'I' || field.type == 'M') { // a number, or a memo's block number
        std::string bytes;
        Put(bytes, std::uint32_t(std::stol(text.empty() ? "0" : text)), 4);
        return bytes;
    }
    stored = stored.substr(0, std::size_t(field.width));
    std::string padding(std::size_t(field.width) - stored.size(), ' ');
    return (field.type == 'N' || field.type == 'F') ? padding + stored : stored + padding;
}

inline std::string Table(const std::vector<FieldDef>& fields, const std::vector<Row>& rows, Options options = {})
{
    int recordLength = 1;
    for (const FieldDef& field : fields)
        recordLength += field.width;
    std::size_t headerLength = 32 + 32 * fields.size() + 1 + (options.linkArea ? 263 : 0);

    std::string table;
    Put(table, options.version, 1);
    table += "\x7E\x05\x12"; // last update: 2026-05-18
    Put(table, rows.size(), 4);
    Put(table, headerLength, 2);
    Put(table, std::uint32_t(recordLength), 2);
    table += std::string(16, '\0');
    Put(table, 0, 1); // table flags
    Put(table, options.codePage, 1);
    Put(table, 0, 2);
    int displacement = 1;
    for (const FieldDef& field : fields) {
        std::string name = Utf8ToGbkLossy(field.name).substr(0, 10);
        table += name + std::string(11 - name.size(), '\0');
        table += field.type;
        Put(table, std::uint32_t(displacement), 4);
        Put(table, std::uint32_t(field.width), 1);
        Put(table, std::uint32_t(field.decimals), 1);
        Put(table, field.flags, 1);
        table += std::string(13, '\0');
        displacement += field.width;
    }
    table += '\x0D';
    if (options.linkArea)
        table += std::string(263, '\0');
    for (const Row& row : rows) {
        table += row.deleted ? '*' : ' ';
        for (std::size_t i = 0; i < fields.size(); ++i)
            table += Cell(fields[i], i < row.cells.size() ? row.cells[i] : "");
    }
    table += '\x1A';
    return table;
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

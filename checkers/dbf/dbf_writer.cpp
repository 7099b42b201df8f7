/*
 * Builds a complete table file in memory as one string of bytes. TableBytes first works out the
 * record and header lengths, then appends the header, the field descriptors, the end mark, the
 * optional link area and the records, with Cell giving each field's stored form. Nothing is
 * patched afterwards, so the two lengths must agree with what the later steps append.
 */
#include "checkers/dbf/dbf_writer.h"

#include "platform/base/gbk.h"

namespace dbf {

namespace {

    // Appends the low bytes of value, least significant first, and drops higher ones: 296 in 2
    // bytes becomes 0x28 0x01.
    void Put(std::string& out, std::uint64_t value, int bytes)
    {
        for (int i = 0; i < bytes; ++i)
            out += char((value >> (8 * i)) & 0xFF);
    }

    std::string Cell(const FieldDef& field, const std::string& text)
    {
        // These cells take four bytes whatever the declared width, so such a field must be
        // declared 4 wide to match the record length. A blank cell stores 0.
        if (field.type == 'I' || field.type == 'M') { // a number, or a memo's block number
            std::string bytes;
            Put(bytes, std::uint32_t(std::stol(text.empty() ? "0" : text)), 4);
            return bytes;
        }
        // The width counts GBK bytes. Cutting first keeps the padding size below from wrapping
        // under zero.
        std::string stored = Utf8ToGbkLossy(text).substr(0, std::size_t(field.width));
        std::string padding(std::size_t(field.width) - stored.size(), ' ');
        return (field.type == 'N' || field.type == 'F') ? padding + stored : stored + padding;
    }

} // namespace

std::string TableBytes(const std::vector<FieldDef>& fields, const std::vector<Row>& rows, WriteOptions options)
{
    // Starts at 1 for the deletion mark.
    int recordLength = 1;
    for (const FieldDef& field : fields)
        recordLength += field.width;
    // Two fields with the link area give 32 + 64 + 1 + 263 = 360.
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
        // Ten bytes at most leave room for a closing NUL in the 11-byte slot.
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

} // namespace dbf

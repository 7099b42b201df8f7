/*
 * Turns a table sheet into the bytes of a database file in one pass over its lines. Field lines
 * build up the column list, row lines the records, and only when the whole sheet has been read are
 * both handed to the DBF writer. The first bad line ends the pass, its number and reason going to
 * the caller's error string if there is one.
 */
#include "tools/mkcourse/table_sheet.h"

#include "checkers/dbf/dbf_writer.h"
#include "tools/mkcourse/sheet_lines.h"

#include <vector>

namespace mkcourse {

namespace {

    bool Fail(std::string* error, int line, const std::string& reason)
    {
        if (error)
            *error = "line " + std::to_string(line) + ": " + reason;
        return false;
    }

    bool ReadField(const std::vector<std::string_view>& columns, dbf::FieldDef& field)
    {
        // The type must be exactly one character, so that taking its first character below cannot
        // read an empty column.
        if (columns.size() < 4 || columns.size() > 5 || columns[2].size() != 1)
            return false;
        field.name = std::string(columns[1]);
        field.type = columns[2][0];
        if (std::string_view("CNDL").find(field.type) == std::string_view::npos)
            return false;
        if (!ReadSheetInt(columns[3], field.width) || field.width < 1 || field.width > 254)
            return false;
        if (columns.size() == 5 && !ReadSheetInt(columns[4], field.decimals))
            return false;
        return !field.name.empty();
    }

} // namespace

std::optional<std::string> BuildTableSheet(std::string_view sheet, std::string* error)
{
    std::vector<dbf::FieldDef> fields;
    std::vector<dbf::Row> rows;
    bool read = ForEachSheetLine(sheet, [&](std::string_view line, int number) {
        std::vector<std::string_view> columns = SheetColumns(line);
        if (columns[0] == "field") {
            // Fields close at the first row, so each row is measured against the full column list.
            if (!rows.empty())
                return Fail(error, number, "a field after the first row");
            dbf::FieldDef field;
            if (!ReadField(columns, field))
                return Fail(error, number, "a field is: field <name> <C|N|D|L> <width> [decimals]");
            fields.push_back(std::move(field));
            return true;
        }
        if (columns[0] == "row") {
            // The first column is the word "row" itself: four columns are three cells and need at
            // least three fields. A shorter row is accepted as it stands.
            if (columns.size() - 1 > fields.size())
                return Fail(error, number, "more cells than fields");
            rows.push_back({ std::vector<std::string>(columns.begin() + 1, columns.end()) });
            return true;
        }
        return Fail(error, number, "a line is a field or a row");
    });
    if (!read)
        return std::nullopt;
    // Reached by a sheet without field lines; the fault belongs to no single line, hence number 0.
    if (fields.empty()) {
        Fail(error, 0, "a table needs a field");
        return std::nullopt;
    }
    return dbf::TableBytes(fields, rows);
}

} // namespace mkcourse

/*
 * Answers SQL queries on table files by copying the files into SQLite. LoadTable parses a file and
 * its memo, attaches an in-memory database for it and inserts each record through Stored, while
 * the field descriptions gather in m_fields. OpenRecordset hands the rows of a query and a copy of
 * those fields to a recordset, whose Collect needs them to turn a stored value back into text, a
 * number or a date. A table must therefore be loaded before a query that names it is opened.
 */
#include "checkers/dbf/foxpro_connection.h"

#include "platform/base/files.h"
#include "platform/base/path.h"
#include "platform/db/db_error.h"

#include <cstdlib>
#include <cstring>

namespace {

// The code the learner's database program gives for a column that a record does not have; it has no text
// of its own, so the code stands in the message.
constexpr int kItemNotFound = int(0x800A0CC1u);

// Makes an SQL identifier of any name by doubling the quotes inside it: a"b becomes "a""b".
CString Quoted(const std::string& name)
{
    CString quoted(name);
    quoted.Replace("\"", "\"\"");
    return "\"" + quoted + "\"";
}

// The span points into text without copying, so the string must outlive it.
std::span<const std::uint8_t> BytesOf(const std::string& text)
{
    return { reinterpret_cast<const std::uint8_t*>(text.data()), text.size() };
}

CString DateText(const dbf::Date& date)
{
    CString text;
    text.Format("%04d%02d%02d", date.year, date.month, date.day);
    return text;
}

// How a value is kept in SQLite: texts and dates ("YYYYMMDD", so that they sort) as text, numbers as reals.
DbValue Stored(const dbf::Value& value)
{
    switch (value.kind) {
    case dbf::Value::Kind::Null:
        return DbValue();
    case dbf::Value::Kind::Text:
        return DbValue(CString(value.text));
    case dbf::Value::Kind::Date:
        return DbValue(DateText(value.date));
    case dbf::Value::Kind::Logical:
    case dbf::Value::Kind::Integer:
        return DbValue(std::int64_t(value.number));
    // Decimal, Currency and Double values end here.
    default:
        return DbValue(value.number);
    }
}

// Undoes DateText: "20070518" gives 2007, 5 and 18. Only the length is tested, not that the
// characters are digits.
std::optional<dbf::Date> DateOf(const CString& text)
{
    if (text.GetLength() != 8)
        return std::nullopt;
    return dbf::Date { atoi(text.Left(4)), atoi(text.Mid(4, 2)), atoi(text.Mid(6, 2)) };
}

// The memo file beside a table: the same name with the extension of either family.
std::optional<std::string> MemoFileOf(const CString& tablePath)
{
    int dot = tablePath.ReverseFind('.');
    // A dot counts only after the last backslash. In "D:\a.b\T" it belongs to the folder, so the
    // whole path is the stem.
    CString stem = dot > tablePath.ReverseFind('\\') ? tablePath.Left(dot) : tablePath;
    for (const char* extension : { ".FPT", ".DBT" }) {
        if (std::optional<std::string> bytes = ReadWholeFile((stem + extension).view()))
            return bytes;
    }
    return std::nullopt;
}

// What a failed query tells the learner: a field the table does not have by name, other errors as the
// database gives them.
CString QueryErrorText(const CString& message)
{
    const char* noSuchColumn = "no such column: ";
    // Only a message that starts with this prefix is reworded; what follows the prefix is taken as
    // the field name.
    if (message.Find(noSuchColumn) == 0)
        return "查询出错：数据表中没有字段“" + message.Mid(int(std::strlen(noSuchColumn))) + "”。";
    return "查询出错：" + message;
}

} // namespace

FoxProRecordset::FoxProRecordset(std::unique_ptr<DbRecordset> rows, std::vector<dbf::Field> fields)
    : m_rows(std::move(rows))
    , m_fields(std::move(fields))
{
}

FoxProValue FoxProRecordset::Collect(const char* column) const
{
    // The column is looked up in the query's own result first, so that a missing one raises
    // kItemNotFound before anything is fetched.
    bool known = false;
    for (int i = 0; i < m_rows->GetFieldCount(); ++i)
        known = known || m_rows->GetFieldName(i).CompareNoCase(column) == 0;
    if (!known) {
        CString message;
        message.Format("Unknown error 0x%0X", unsigned(kItemNotFound));
        throw DbError(kItemNotFound, message);
    }
    DbValue stored = m_rows->GetCollect(column);
    FoxProValue value;
    if (stored.IsNull())
        return value;
    // The first field of that name, in the order the tables were loaded, decides the type. A
    // result column that matches no loaded field, such as an alias, leaves the value empty.
    for (const dbf::Field& field : m_fields) {
        if (!EqualsNoCase(field.name, column))
            continue;
        if (std::strchr("CVM", field.type) && stored.IsText())
            value.text = stored.AsText();
        else if ((field.type == 'N' || field.type == 'F') && !stored.IsText())
            value.decimal = stored.AsDouble();
        else if ((field.type == 'D' || field.type == 'T') && stored.IsText())
            value.date = DateOf(stored.AsText());
        break;
    }
    return value;
}

FoxProConnection::FoxProConnection(const CString& folder)
    : m_folder(folder)
{
    m_db.Open(":memory:", true);
}

void FoxProConnection::LoadTable(const CString& fileName)
{
    int dot = fileName.ReverseFind('.');
    // Both a stem and a dot are needed, because they supply the schema and table names; "WriteB"
    // and ".DBF" are refused.
    if (dot <= 0)
        throw DbError(-1, "无法打开数据表“" + fileName + "”。");
    CString path = JoinPath(m_folder.view(), fileName.view());
    std::optional<std::string> bytes = ReadWholeFile(path.view());
    if (!bytes)
        throw DbError(-1, "无法打开数据表“" + fileName + "”。");
    std::optional<std::string> memo = MemoFileOf(path);
    dbf::ReadResult read
        = memo ? dbf::ReadTable(BytesOf(*bytes), BytesOf(*memo)) : dbf::ReadTable(BytesOf(*bytes), std::nullopt);
    if (!read.table)
        throw DbError(-1, "数据表“" + fileName + "”已损坏：" + CString(read.error) + "。");

    // "WriteB.DBF" becomes "WriteB"."DBF", which an unquoted WriteB.DBF in a query also reaches.
    CString table
        = Quoted(std::string(fileName.Left(dot).view())) + "." + Quoted(std::string(fileName.Mid(dot + 1).view()));
    CString columns;
    CString marks;
    // Columns are declared without a type, so SQLite keeps each value in the form it was bound in.
    // The IsText tests in Collect depend on that.
    for (const dbf::Field& field : read.table->fields) {
        columns += (columns.IsEmpty() ? "" : ", ") + Quoted(field.name);
        marks += marks.IsEmpty() ? "?" : ", ?";
    }
    // SQLite refuses a schema name already in use, so a second load of the same stem on one
    // connection fails here.
    m_db.Execute("ATTACH ':memory:' AS " + Quoted(std::string(fileName.Left(dot).view())));
    m_db.Execute("CREATE TABLE " + table + " (" + columns + ")");
    for (const std::vector<dbf::Value>& record : read.table->records) {
        std::vector<DbValue> values;
        for (const dbf::Value& value : record)
            values.push_back(Stored(value));
        m_db.Execute("INSERT INTO " + table + " VALUES (" + marks + ")", values);
    }
    // Reached only when every insert succeeded. Recordsets opened earlier keep their own copy and
    // do not see these fields.
    m_fields.insert(m_fields.end(), read.table->fields.begin(), read.table->fields.end());
}

std::unique_ptr<FoxProRecordset> FoxProConnection::OpenRecordset(const CString& sql)
{
    try {
        return std::make_unique<FoxProRecordset>(m_db.OpenRecordset(sql), m_fields);
    } catch (const DbError& error) {
        // The error code is kept; only the message changes.
        throw DbError(error.Error(), QueryErrorText(error.ErrorMessage()));
    }
}

#pragma once
// Reader of dBASE-family tables (.DBF), the free tables of the database questions, with their memo files.
//
//   header (32 bytes)    version at 0, record count u32 at 4, header length u16 at 8, record length u16 at
//                        10, table flags at 28 (0x02: memo file), code page mark at 29
//   field descriptors    32 bytes each from 32 up to the byte 0x0D: name (11 bytes, up to the first NUL),
//                        type at 11, width at 16, decimals at 17, field flags at 18 (0x02: may be null)
//   records              from the header length on, record length bytes each: a deletion mark (' ' or
//                        '*'), then the fields in order, each its width wide
//   memo file (.FPT)     block size u16 big-endian at 6; a block: type u32 and length u32, big-endian, then
//                        the text. A memo field holds its block number (u32, or ASCII digits when 10 wide).
//
// Nothing in the file is trusted: a header that does not fit the file, fields wider than a record or fewer
// records than the header counts make the table damaged, and no count in the file sizes an allocation
// beyond what the file holds.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace dbf {

struct Date {
    int year { 0 };
    int month { 0 };
    int day { 0 };
};

// One field's value in a record. Character and memo fields give text (trailing blanks kept), numeric and
// float fields a number (blank reads as 0, as the database program shows it), date and date-time fields a
// date, the other kinds a number of their own kind; null where the table marks the value null or a date is
// empty.
struct Value {
    enum class Kind { Null, Text, Decimal, Date, Logical, Integer, Currency, Double };
    Kind kind { Kind::Null };
    std::string text; // Text: UTF-8
    double number { 0 }; // Decimal, Logical (0 or 1), Integer, Currency, Double
    Date date;
};

struct Field {
    std::string rawName; // the bytes of the name as stored
    std::string name; // UTF-8; a name that is not valid in the table's code page keeps '?' in its place
    char type { 0 };
    std::uint8_t width { 0 };
    std::uint8_t decimals { 0 };
    std::uint8_t flags { 0 };
    std::size_t offset { 0 }; // within a record
};

struct Table {
    std::uint8_t version { 0 };
    std::uint8_t codePageMark { 0 };
    std::vector<Field> fields; // the visible fields, without the table's hidden null-flags field
    std::vector<std::vector<Value>> records; // records not marked deleted, in file order
};

struct ReadResult {
    std::optional<Table> table;
    std::string error; // why the table could not be read, when it could not
};

// Reads a table from its bytes; memo is the memo file's bytes, nullopt when the table has none beside it.
ReadResult ReadTable(std::span<const std::uint8_t> bytes, std::optional<std::span<const std::uint8_t>> memo);

// The text of a table's bytes in its code page, as UTF-8.
std::string TextInCodePage(std::string_view bytes, std::uint8_t codePageMark);

} // namespace dbf

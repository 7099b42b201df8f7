#pragma once
// Checks that read a table's, an index's or a saved query's file directly, without a database connection.

#include "platform/base/cstring.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// One expected field of a table: the width counts for 'C' and 'N' fields, the decimals for 'N' fields.
struct DbfFieldSpec {
    const char* name; // UTF-8; compared with the stored bytes in GBK
    char type;
    std::uint8_t width { 0 };
    std::uint8_t decimals { 0 };
};

// Whether the table at tablePath begins with the four expected fields, in order. The number of fields is
// taken from the header length as the learner's database program writes it (32 bytes of header, 32 per
// field, the end mark and a 263-byte link area), so a table in the older format without that area fails.
bool CheckDbfStructure(const CString& tablePath, std::span<const DbfFieldSpec> expected);

// Whether a compound index file holds the tag name ending at byte 1536 (the end of the tag directory's
// first node, where the only tag's name ends) and the key expression at byte 2048 (the first tag's
// expression pool). tagName is ASCII, keyExpression UTF-8, compared in GBK; letter case counts.
bool ProbeIndexFile(const CString& filePath, const char* tagName, const char* keyExpression);

// Whether the first four lines of a saved query file contain the four expected lines in order, each
// line trimmed and compared without regard to ASCII case. Lines are read as the C library reads text, in
// pieces of at most 2046 bytes; a file with fewer than four lines fails.
bool ProbeQueryFile(const CString& filePath, std::span<const char* const> expectedLines);

#pragma once
// Writer of free tables (.DBF) in the form the learner's database program writes them: the header, the field
// descriptors, the end mark and the 263-byte link area, records with their deletion marks, and the
// end-of-file byte. Cells are given as the table shows them ("LQ1600", "3580.50", "20070518", "T") and
// stored in the table's form: text in GBK padded with blanks, numbers right-aligned.

#include <cstdint>
#include <string>
#include <vector>

namespace dbf {

struct FieldDef {
    std::string name; // UTF-8, stored in GBK, at most 10 bytes
    char type { 'C' };
    int width { 0 };
    int decimals { 0 };
    std::uint8_t flags { 0 }; // 0x02: may be null
};

struct Row {
    std::vector<std::string> cells; // UTF-8; missing cells are blank
    bool deleted { false };
};

struct WriteOptions {
    std::uint8_t version { 0x30 };
    bool linkArea { true }; // tables in the older format have none
    std::uint8_t codePage { 0x7A }; // the mark of the Chinese (GBK) code page
};

// The bytes of a table file holding rows under fields.
std::string TableBytes(const std::vector<FieldDef>& fields, const std::vector<Row>& rows, WriteOptions options = {});

} // namespace dbf

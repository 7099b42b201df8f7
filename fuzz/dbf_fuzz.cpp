// libFuzzer target for the table reader: any bytes, split into a table and a memo file, give a table or a
// reason, never a read outside them; a table's records each hold one value per field.

#include "checkers/dbf/dbf_table.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    // The first byte says where the memo file starts, in 1/256 parts of the rest.
    if (size == 0)
        return 0;
    std::span<const std::uint8_t> rest(data + 1, size - 1);
    std::size_t split = rest.size() * data[0] / 256;
    std::optional<std::span<const std::uint8_t>> memo;
    if (data[0] != 0)
        memo = rest.subspan(split);
    dbf::ReadResult read = dbf::ReadTable(rest.first(data[0] != 0 ? split : rest.size()), memo);
    if (read.table.has_value() == !read.error.empty())
        std::abort();
    if (read.table) {
        for (const auto& record : read.table->records) {
            if (record.size() != read.table->fields.size())
                std::abort();
        }
    }
    return 0;
}

#pragma once
// Table sheets: a database table of the course's material written as lines of text and built into a table
// file (.DBF) of the learner's database program. Columns are separated by tabs:
//
//   field <name> <type C, N, D or L> <width> [decimals]    one line a field, in the table's order
//   row <cell> <cell> ...                                   one line a record, cells as the table shows them
//
// Lines starting with '#' are comments.

#include <optional>
#include <string>
#include <string_view>

namespace mkcourse {

// The table file of a sheet, or nullopt with the reason in error (the sheet's line number in it).
std::optional<std::string> BuildTableSheet(std::string_view sheet, std::string* error);

} // namespace mkcourse
